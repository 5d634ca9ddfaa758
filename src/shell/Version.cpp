// SPDX-License-Identifier: GPL-3.0-or-later
// The program's version, as the launcher and the command line show it.
#include "shell/Version.h"

#include <string>

namespace shell {

std::string VersionNumber() {
    return std::to_string(TOLVANE_VERSION_MAJOR) + "." + std::to_string(TOLVANE_VERSION_MINOR) +
           "." + std::to_string(TOLVANE_VERSION_PATCH);
}

std::string VersionText() {
    return "Version " + VersionNumber();
}

}  // namespace shell
