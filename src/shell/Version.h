// The program's version text ("Version 1.0.0").
#pragma once

#include <string>

namespace shell {

std::string VersionText();

}  // namespace shell
