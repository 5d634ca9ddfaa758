// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the previous, play, stop and next symbols.
#include "ui/PlayerSymbols.h"

#include "platform/Types.h"

namespace ui {

namespace {

constexpr int kWidth = 11, kHeight = 9;
constexpr platform::Rgb kInk{0, 0, 0};

// A triangle kHeight tall whose point is at the left (pointLeft) or right of its 5 columns.
void Triangle(platform::Surface& s, int x, bool pointLeft) {
    constexpr int kColumns = (kHeight + 1) / 2;
    for (int i = 0; i < kColumns; ++i) {
        const int column = pointLeft ? x + kColumns - 1 - i : x + i;
        s.Fill({column, i, 1, kHeight - 2 * i}, kInk);
    }
}

}  // namespace

platform::Surface DrawPlayerSymbol(PlayerSymbol symbol) {
    platform::Surface s(kWidth, kHeight);
    s.Clear(platform::kIconKey);
    switch (symbol) {
        case PlayerSymbol::Previous:  // a bar, then two triangles pointing back
            s.Fill({0, 0, 1, kHeight}, kInk);
            Triangle(s, 1, true);
            Triangle(s, 6, true);
            break;
        case PlayerSymbol::Play:
            Triangle(s, 3, false);
            break;
        case PlayerSymbol::Stop:
            s.Fill({1, 0, kHeight, kHeight}, kInk);
            break;
        case PlayerSymbol::Next:  // two triangles pointing on, then a bar
            Triangle(s, 0, false);
            Triangle(s, 5, false);
            s.Fill({kWidth - 1, 0, 1, kHeight}, kInk);
            break;
    }
    return s;
}

}  // namespace ui
