// A small JSON value (objects keep their insertion order); its text is written and read by the
// nlohmann JSON library.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace shell {

class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool b) : v_(b) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) Json(T i) : v_(static_cast<std::int64_t>(i)) {}
    Json(double d) : v_(d) {}
    Json(float f) : v_(static_cast<double>(f)) {}
    Json(std::string s) : v_(std::move(s)) {}
    Json(std::string_view s) : v_(std::string(s)) {}
    Json(const char* s) : v_(std::string(s)) {}
    Json(Array a) : v_(std::move(a)) {}
    Json(Object o) : v_(std::move(o)) {}

    static Json MakeArray() { return Json(Array{}); }
    static Json MakeObject() { return Json(Object{}); }

    bool IsNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool IsBool() const { return std::holds_alternative<bool>(v_); }
    bool IsInt() const { return std::holds_alternative<std::int64_t>(v_); }
    bool IsDouble() const { return std::holds_alternative<double>(v_); }
    bool IsNumber() const { return IsInt() || IsDouble(); }
    bool IsString() const { return std::holds_alternative<std::string>(v_); }
    bool IsArray() const { return std::holds_alternative<Array>(v_); }
    bool IsObject() const { return std::holds_alternative<Object>(v_); }
    bool IsScalar() const { return !IsArray() && !IsObject(); }

    bool AsBool() const { return std::get<bool>(v_); }
    std::int64_t AsInt() const { return std::get<std::int64_t>(v_); }
    double AsNumber() const;
    const std::string& AsString() const { return std::get<std::string>(v_); }
    const Array& AsArray() const { return std::get<Array>(v_); }
    Array& AsArray() { return std::get<Array>(v_); }
    const Object& AsObject() const { return std::get<Object>(v_); }
    Object& AsObject() { return std::get<Object>(v_); }

    // Object access: the member under key, appended as null when absent (a null value
    // becomes an empty object first).
    Json& operator[](std::string_view key);
    // The member under key, or nullptr (also when this is not an object).
    const Json* Find(std::string_view key) const;
    // Appends to an array (a null value becomes an empty array first).
    void Push(Json value);

    // Compact text when indent is 0, else one member per line indented by that many blanks.
    // Whole-numbered doubles are written without a fraction ("128"); bytes that are not UTF-8
    // become U+FFFD.
    std::string Dump(int indent = 0) const;
    // Parses a complete JSON text; nullopt when it is not valid JSON.
    static std::optional<Json> Parse(std::string_view text);

    friend bool operator==(const Json&, const Json&) = default;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> v_;
};

}  // namespace shell
