// SPDX-License-Identifier: GPL-3.0-or-later
// A picture written as a PNG into a file that did not exist before.
#pragma once

#include <filesystem>
#include <string>

#include "platform/Surface.h"

namespace platform {

enum class NewFileResult {
    Written,
    Exists,  // a file of that name was there already; it is left as it was
    Failed,
};

// Encodes the picture as a PNG and writes it to a new file at path, created only when no file
// of that name exists (never replacing one). On a failure (no room, no permission) the partial
// file is removed and error says why.
NewFileResult SavePngAsNewFile(const Surface& picture, const std::filesystem::path& path,
                               std::string& error);

}  // namespace platform
