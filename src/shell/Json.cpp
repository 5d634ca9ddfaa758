// JSON text for the scenario runner's state files, through the nlohmann JSON library.
#include "shell/Json.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <tuple>
#include <utility>

namespace shell {

namespace {

using Ordered = nlohmann::ordered_json;

// Positions and phases are floats that mostly hold whole numbers: those are written as
// integers ("128", not the library's "128.0"), as long as the digits stay exact.
constexpr double kWholeLimit = 1e15;

Ordered ToLibrary(const Json& v) {
    if (v.IsNull()) {
        return nullptr;
    }
    if (v.IsBool()) {
        return v.AsBool();
    }
    if (v.IsInt()) {
        return v.AsInt();
    }
    if (v.IsDouble()) {
        const double d = v.AsNumber();
        if (std::trunc(d) == d && std::abs(d) < kWholeLimit) {
            return static_cast<std::int64_t>(d);
        }
        return d;  // the library writes infinities and NaN as null
    }
    if (v.IsString()) {
        return v.AsString();
    }
    if (v.IsArray()) {
        Ordered a = Ordered::array();
        for (const Json& item : v.AsArray()) {
            a.push_back(ToLibrary(item));
        }
        return a;
    }
    Ordered o = Ordered::object();
    for (const auto& [key, value] : v.AsObject()) {
        o.emplace(key, ToLibrary(value));  // of a repeated key the first stays, as Find reads it
    }
    return o;
}

// Builds a Json tree from the library's parse events.
class TreeBuilder final : public nlohmann::json_sax<Ordered> {
public:
    std::optional<Json> root;

    bool null() override { return Put(); }
    bool boolean(bool b) override { return Put(b); }
    bool number_integer(number_integer_t i) override { return Put(i); }
    bool number_unsigned(number_unsigned_t u) override {
        if (u > static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) {
            return Put(static_cast<double>(u));
        }
        return Put(static_cast<std::int64_t>(u));
    }
    bool number_float(number_float_t d, const string_t&) override { return Put(d); }
    bool string(string_t& s) override { return Put(std::move(s)); }
    bool binary(binary_t&) override { return false; }  // never in JSON text
    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    bool start_object(std::size_t) override { return Open(Json::Object{}); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::Array{}); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    // Deeper nesting is refused: the tree is freed and compared recursively.
    static constexpr std::size_t kMaxDepth = 200;

    // Makes a value in the innermost open container (or the root) from args; where it lives.
    template <typename... Args>
    Json* Add(Args&&... args) {
        if (open_.empty()) {
            return &root.emplace(std::forward<Args>(args)...);
        }
        Json& top = *open_.back();
        if (top.IsArray()) {
            return &top.AsArray().emplace_back(std::forward<Args>(args)...);
        }
        return &top.AsObject()
                    .emplace_back(std::piecewise_construct, std::forward_as_tuple(std::move(key_)),
                                  std::forward_as_tuple(std::forward<Args>(args)...))
                    .second;
    }
    template <typename... Args>
    bool Put(Args&&... args) {
        Add(std::forward<Args>(args)...);
        return true;
    }
    template <typename Container>
    bool Open(Container&& empty) {
        if (open_.size() > kMaxDepth) {
            return false;
        }
        // Only the innermost container grows, so the pointers to its ancestors stay valid.
        open_.push_back(Add(std::forward<Container>(empty)));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    std::vector<Json*> open_;
    std::string key_;
};

}  // namespace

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

std::string Json::Dump(int indent) const {
    return ToLibrary(*this).dump(indent > 0 ? indent : -1, ' ', false,
                                 Ordered::error_handler_t::replace);
}

std::optional<Json> Json::Parse(std::string_view text) {
    TreeBuilder builder;
    if (!Ordered::sax_parse(text.begin(), text.end(), &builder)) {
        return std::nullopt;
    }
    return std::move(builder.root);  // set: a complete text has a value
}

}  // namespace shell
