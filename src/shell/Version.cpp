// The program's version, as the launcher shows it.
#include "shell/Version.h"

#include <string>

namespace shell {

std::string VersionText() {
    return "Version " + std::to_string(TOLVANE_VERSION_MAJOR) + "." +
           std::to_string(TOLVANE_VERSION_MINOR) + "." + std::to_string(TOLVANE_VERSION_PATCH);
}

}  // namespace shell
