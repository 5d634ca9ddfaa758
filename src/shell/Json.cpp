// JSON writing and reading for the scenario runner's state files.
#include "shell/Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace shell {

double Json::AsNumber() const {
    if (IsInt()) {
        return static_cast<double>(AsInt());
    }
    return std::get<double>(v_);
}

Json& Json::operator[](std::string_view key) {
    if (IsNull()) {
        v_ = Object{};
    }
    auto& members = AsObject();
    for (auto& [k, v] : members) {
        if (k == key) {
            return v;
        }
    }
    members.emplace_back(std::string(key), Json());
    return members.back().second;
}

const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) {
        return nullptr;
    }
    for (const auto& [k, v] : AsObject()) {
        if (k == key) {
            return &v;
        }
    }
    return nullptr;
}

void Json::Push(Json value) {
    if (IsNull()) {
        v_ = Array{};
    }
    AsArray().push_back(std::move(value));
}

std::string JsonQuote(std::string_view s) {
    std::string out = "\"";
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
    return out;
}

namespace {

void NewLine(std::string& out, int indent, int depth) {
    if (indent > 0) {
        out += '\n';
        out.append(static_cast<std::size_t>(indent * depth), ' ');
    }
}

std::string NumberText(double d) {
    if (!std::isfinite(d)) {
        return "null";  // JSON has no infinities
    }
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
    return std::string(buf, end);
}

}  // namespace

void Json::DumpTo(std::string& out, int indent, int depth) const {
    if (IsNull()) {
        out += "null";
    } else if (IsBool()) {
        out += AsBool() ? "true" : "false";
    } else if (IsInt()) {
        out += std::to_string(AsInt());
    } else if (IsDouble()) {
        out += NumberText(std::get<double>(v_));
    } else if (IsString()) {
        out += JsonQuote(AsString());
    } else if (IsArray()) {
        const auto& items = AsArray();
        out += '[';
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0) {
                out += ',';
            }
            NewLine(out, indent, depth + 1);
            items[i].DumpTo(out, indent, depth + 1);
        }
        if (!items.empty()) {
            NewLine(out, indent, depth);
        }
        out += ']';
    } else {
        const auto& members = AsObject();
        out += '{';
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (i > 0) {
                out += ',';
            }
            NewLine(out, indent, depth + 1);
            out += JsonQuote(members[i].first);
            out += indent > 0 ? ": " : ":";
            members[i].second.DumpTo(out, indent, depth + 1);
        }
        if (!members.empty()) {
            NewLine(out, indent, depth);
        }
        out += '}';
    }
}

std::string Json::Dump(int indent) const {
    std::string out;
    DumpTo(out, indent, 0);
    return out;
}

namespace {

class Reader {
public:
    explicit Reader(std::string_view t) : t_(t) {}

    std::optional<Json> Document() {
        auto v = Value(0);
        SkipBlanks();
        if (!v || pos_ != t_.size()) {
            return std::nullopt;
        }
        return v;
    }

private:
    static constexpr int kMaxDepth = 200;

    void SkipBlanks() {
        while (pos_ < t_.size() &&
               (t_[pos_] == ' ' || t_[pos_] == '\n' || t_[pos_] == '\r' || t_[pos_] == '\t')) {
            ++pos_;
        }
    }
    bool Eat(std::string_view word) {
        if (t_.substr(pos_, word.size()) == word) {
            pos_ += word.size();
            return true;
        }
        return false;
    }

    std::optional<Json> Value(int depth) {
        if (depth > kMaxDepth) {
            return std::nullopt;
        }
        SkipBlanks();
        if (pos_ >= t_.size()) {
            return std::nullopt;
        }
        const char c = t_[pos_];
        if (Eat("null"))
            return Json();
        if (Eat("true"))
            return Json(true);
        if (Eat("false"))
            return Json(false);
        if (c == '"') {
            auto s = String();
            if (!s)
                return std::nullopt;
            return Json(std::move(*s));
        }
        if (c == '[')
            return ArrayValue(depth);
        if (c == '{')
            return ObjectValue(depth);
        return Number();
    }

    std::optional<Json> ArrayValue(int depth) {
        ++pos_;
        Json a = Json::MakeArray();
        SkipBlanks();
        if (Eat("]"))
            return a;
        for (;;) {
            auto v = Value(depth + 1);
            if (!v)
                return std::nullopt;
            a.Push(std::move(*v));
            SkipBlanks();
            if (Eat("]"))
                return a;
            if (!Eat(","))
                return std::nullopt;
        }
    }

    std::optional<Json> ObjectValue(int depth) {
        ++pos_;
        Json o = Json::MakeObject();
        SkipBlanks();
        if (Eat("}"))
            return o;
        for (;;) {
            SkipBlanks();
            if (pos_ >= t_.size() || t_[pos_] != '"')
                return std::nullopt;
            auto key = String();
            if (!key)
                return std::nullopt;
            SkipBlanks();
            if (!Eat(":"))
                return std::nullopt;
            auto v = Value(depth + 1);
            if (!v)
                return std::nullopt;
            o.AsObject().emplace_back(std::move(*key), std::move(*v));
            SkipBlanks();
            if (Eat("}"))
                return o;
            if (!Eat(","))
                return std::nullopt;
        }
    }

    static void AppendUtf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    std::optional<unsigned> Hex4() {
        if (pos_ + 4 > t_.size())
            return std::nullopt;
        unsigned v = 0;
        auto [p, ec] = std::from_chars(t_.data() + pos_, t_.data() + pos_ + 4, v, 16);
        if (ec != std::errc() || p != t_.data() + pos_ + 4)
            return std::nullopt;
        pos_ += 4;
        return v;
    }

    std::optional<std::string> String() {
        ++pos_;  // opening quote
        std::string out;
        while (pos_ < t_.size()) {
            const char c = t_[pos_++];
            if (c == '"')
                return out;
            if (static_cast<unsigned char>(c) < 0x20)
                return std::nullopt;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= t_.size())
                return std::nullopt;
            const char e = t_[pos_++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    auto cp = Hex4();
                    if (!cp)
                        return std::nullopt;
                    unsigned code = *cp;
                    if (code >= 0xD800 && code < 0xDC00 && Eat("\\u")) {
                        auto low = Hex4();
                        if (!low || *low < 0xDC00 || *low > 0xDFFF)
                            return std::nullopt;
                        code = 0x10000 + ((code - 0xD800) << 10) + (*low - 0xDC00);
                    }
                    AppendUtf8(out, code);
                    break;
                }
                default:
                    return std::nullopt;
            }
        }
        return std::nullopt;
    }

    std::optional<Json> Number() {
        const std::size_t start = pos_;
        bool isFloat = false;
        if (pos_ < t_.size() && t_[pos_] == '-')
            ++pos_;
        while (pos_ < t_.size()) {
            const char c = t_[pos_];
            if (c >= '0' && c <= '9') {
                ++pos_;
            } else if (c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-') {
                isFloat = true;
                ++pos_;
            } else {
                break;
            }
        }
        const std::string_view text = t_.substr(start, pos_ - start);
        if (text.empty() || text == "-")
            return std::nullopt;
        if (!isFloat) {
            std::int64_t i = 0;
            auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), i);
            if (ec == std::errc() && p == text.data() + text.size())
                return Json(i);
        }
        double d = 0;
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), d);
        if (ec != std::errc() || p != text.data() + text.size())
            return std::nullopt;
        return Json(d);
    }

    std::string_view t_;
    std::size_t pos_ = 0;
};

}  // namespace

std::optional<Json> Json::Parse(std::string_view text) {
    return Reader(text).Document();
}

}  // namespace shell
