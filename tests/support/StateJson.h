// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the scenario runner's state files in tests, with member access that never throws.
#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "support/TestFiles.h"

namespace test_support {

// A state file parsed; nullopt when it is missing or not JSON.
std::optional<nlohmann::ordered_json> ReadStateFile(const std::filesystem::path& path);

// A member of an object, or an element of an array; null when it is missing or the value is
// not an object (array), so that a test reads on through a broken report and fails by its checks.
const nlohmann::ordered_json& At(const nlohmann::ordered_json& object, std::string_view key);
const nlohmann::ordered_json& At(const nlohmann::ordered_json& array, std::size_t index);

// A string value itself, anything else as its JSON text: for failure messages.
std::string Text(const nlohmann::ordered_json& value);

}  // namespace test_support
