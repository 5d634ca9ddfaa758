// SPDX-License-Identifier: GPL-3.0-or-later
// State files read back in tests.
#include "support/StateJson.h"

namespace test_support {

namespace {

// Reads state files without parse exceptions and looks up members through At. A failed lookup
// returns one static null that outlives every call, so lookups can be chained: At on that null
// gives the null again.
const nlohmann::ordered_json& Missing() {
    static const nlohmann::ordered_json null;
    return null;
}

}  // namespace

std::optional<nlohmann::ordered_json> ReadStateFile(const std::filesystem::path& path) {
    const auto text = ReadFile(path);
    if (!text) {
        return std::nullopt;
    }
    // With exceptions off, broken text gives a discarded value; a file holding just null parses
    // and is returned.
    auto state = nlohmann::ordered_json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (state.is_discarded()) {
        return std::nullopt;
    }
    return state;
}

const nlohmann::ordered_json& At(const nlohmann::ordered_json& object, std::string_view key) {
    if (!object.is_object()) {
        return Missing();
    }
    const auto member = object.find(key);
    return member != object.end() ? *member : Missing();
}

const nlohmann::ordered_json& At(const nlohmann::ordered_json& array, std::size_t index) {
    // The type is tested first because size() also counts the members of an object.
    return array.is_array() && index < array.size() ? array[index] : Missing();
}

std::string Text(const nlohmann::ordered_json& value) {
    // The replace handler keeps dump from throwing on invalid UTF-8.
    return value.is_string()
               ? value.get<std::string>()
               : value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace test_support
