// SPDX-License-Identifier: GPL-3.0-or-later
// The program's version text ("Version 1.0.0") and the licence it is given under.
#pragma once

#include <string>
#include <string_view>

namespace shell {

// "1.0.0": major, minor and revision.
std::string VersionNumber();
// "Version 1.0.0", as the launcher shows it.
std::string VersionText();
// The licence line the About window and --version show.
inline constexpr std::string_view kLicenceText = "Licence: GNU GPL, version 3 or later";

}  // namespace shell
