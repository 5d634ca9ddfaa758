// SPDX-License-Identifier: GPL-3.0-or-later
// stub
#pragma once
#include <optional>
#include <string>
#include <string_view>
namespace store {
std::optional<std::string> TownNameProblem(std::string_view name);
bool SameTownName(std::string_view a, std::string_view b);
std::string TownFileName(std::string_view name);
std::optional<std::string> TownNameFromFileName(std::string_view fileName);
}
