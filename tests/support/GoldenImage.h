// SPDX-License-Identifier: GPL-3.0-or-later
// Exact comparison of pictures with the committed golden pictures, for every test that draws.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Surface.h"

namespace test_support {

// Whether TOLVANE_UPDATE_GOLDEN=1 is set: the golden pictures are then written, not compared.
bool UpdatingGoldenPictures();

// Nothing when the two pictures have the same size and the same pixels, else what differs: the
// sizes, or how many pixels differ and the first of them, row by row from the top left.
std::optional<std::string> PictureDifference(const platform::Surface& actual,
                                             const platform::Surface& expected);
// The same for two picture files; a file that cannot be read is a difference too.
std::optional<std::string> PictureDifference(const std::filesystem::path& actual,
                                             const std::filesystem::path& expected);

// Fails the test unless the picture equals the golden picture file pixel for pixel. On a
// difference the picture is written below the build folder and the failure names the file and
// the first differing pixel. With TOLVANE_UPDATE_GOLDEN=1 the picture becomes the golden one.
void ExpectGolden(const platform::Surface& actual, const std::filesystem::path& golden);
// The same for a picture file the game wrote.
void ExpectGolden(const std::filesystem::path& actual, const std::filesystem::path& golden);

}  // namespace test_support
