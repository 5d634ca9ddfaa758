// SPDX-License-Identifier: GPL-3.0-or-later
// The objects file: the road shapes of the palette, the road prices and the blast price.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace data {

// The prices of one road piece, read together.
struct RoadPrices {
    std::int32_t Cost = 0;       // "Cost" of "Road": what laying the piece costs
    std::int32_t ClearCost = 0;  // "ClearCost" of "Road": what blasting it will cost
};

class RoadObjects {
public:
    // The palette has this many buttons; shapes beyond them are not offered.
    static constexpr int kMaxShapes = 11;

    explicit RoadObjects(std::filesystem::path file);

    // The shape names "Texture1" .. "TextureN" of section "Road", N = "TexCount" kept within
    // 0 .. kMaxShapes. Read from the file now.
    std::vector<std::string> LoadRoadData() const;

    // Prices, read from the file at the moment they are asked for (0 when missing).
    RoadPrices ReadRoadPrices() const;  // both from one read of the file
    std::int32_t BlastCost() const;     // "Cost" of "Blast"

    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
};

// Why no road piece can be built at these prices, as a two-line message; empty when it can.
std::string RoadProblem(const RoadPrices& prices);
// Why nothing can be blasted at this blasting price, as a two-line message; empty when it can.
std::string BlastProblem(std::int32_t blastCost);

}  // namespace data
