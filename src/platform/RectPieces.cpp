// SPDX-License-Identifier: GPL-3.0-or-later
// Rectangles with holes cut out of them.
#include "platform/RectPieces.h"

#include <cstddef>

namespace platform {

void CutOut(std::vector<Rect>& pieces, Rect hole) {
    if (hole.Empty())
        return;
    const std::size_t count = pieces.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Rect piece = pieces[i];
        const Rect cut = Intersect(piece, hole);
        if (cut.Empty()) {
            pieces[kept++] = piece;
            continue;
        }
        const int pieceBottom = piece.y + piece.h, cutBottom = cut.y + cut.h;
        const Rect rest[] = {
            {piece.x, piece.y, piece.w, cut.y - piece.y},
            {piece.x, cutBottom, piece.w, pieceBottom - cutBottom},
            {piece.x, cut.y, cut.x - piece.x, cut.h},
            {cut.x + cut.w, cut.y, piece.x + piece.w - (cut.x + cut.w), cut.h},
        };
        for (const Rect& r : rest)
            if (!r.Empty())
                pieces.push_back(r);
    }
    // The untouched pieces first, then what is left of the cut ones.
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(kept),
                 pieces.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace platform
