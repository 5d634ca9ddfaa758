// SPDX-License-Identifier: GPL-3.0-or-later
// Finds the sprite names that the catalogue files ask for ("texture..." lines).
#pragma once

#include <filesystem>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace render {

// The name a texture line asks for, or nothing when the line is not a texture line. A texture
// line starts with "texture" in any letter case; the name is everything after its first "=",
// blanks included.
bool TextureNameOfLine(std::string_view line, std::string& name);

// Every texture name of a catalogue stream, in file order (duplicates kept).
std::vector<std::string> ScanTextureLines(std::istream& in);

// The same for a file; a file that cannot be opened lists nothing.
std::vector<std::string> ScanTextureFile(const std::filesystem::path& file);

// Splits the base sprite list ("GRASS,GRASS_MASK,...") at its commas.
std::vector<std::string> SplitBaseSprites(std::string_view list);

}  // namespace render
