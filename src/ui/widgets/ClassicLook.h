// SPDX-License-Identifier: GPL-3.0-or-later
// The classic desktop look shared by the widgets: system colours, default fonts and 3D borders.
#pragma once

#include "platform/Font.h"
#include "platform/Surface.h"
#include "platform/Types.h"

namespace ui::widgets {

// The system colours, named by their classic index.
inline constexpr platform::Rgb kButtonFace{192, 192, 192};       // 15
inline constexpr platform::Rgb kButtonShadow{128, 128, 128};     // 16
inline constexpr platform::Rgb kGrayText{128, 128, 128};         // 17
inline constexpr platform::Rgb kButtonText{0, 0, 0};             // 18
inline constexpr platform::Rgb kButtonHighlight{255, 255, 255};  // 20
inline constexpr platform::Rgb kDarkShadow3D{64, 64, 64};        // 21
inline constexpr platform::Rgb kLight3D{223, 223, 223};          // 22
inline constexpr platform::Rgb kWindow{255, 255, 255};           // 5
inline constexpr platform::Rgb kWindowText{0, 0, 0};             // 8
inline constexpr platform::Rgb kHighlight{0, 0, 128};            // 13
inline constexpr platform::Rgb kHighlightText{255, 255, 255};    // 14

// Rows or lines a list moves per notch of the mouse wheel.
inline constexpr int kWheelLines = 3;

inline constexpr platform::Rgb kWhite{255, 255, 255};
inline constexpr platform::Rgb kBlack{0, 0, 0};

// "MS Sans Serif" 8.25 pt bold, the font of the game's own controls.
inline platform::Font BoldDialogFont() {
    return platform::Font(platform::FontFace::Sans, 8.25f, true);
}
// "MS Sans Serif" 8.25 pt regular, the font of the standard widgets.
inline platform::Font DialogFont() {
    return platform::Font(platform::FontFace::Sans, 8.25f);
}

// Two-pixel borders along the inside of r: raised (a button at rest) and sunken (a text
// box, a list or a pressed button).
inline constexpr int kBorderWidth = 2;
void DrawRaisedBorder(platform::Surface& s, platform::Rect r);
void DrawSunkenBorder(platform::Surface& s, platform::Rect r);
// A one-pixel border: light top-left and dark bottom-right (thin raised) or the reverse.
void DrawThinBorder(platform::Surface& s, platform::Rect r, platform::Rgb topLeft,
                    platform::Rgb bottomRight);
// A dotted focus rectangle along the inside of r.
void DrawFocusRect(platform::Surface& s, platform::Rect r);

// Text drawn centred in r (both axes).
void DrawTextCentred(platform::Surface& s, const platform::Font& f, platform::Rect r,
                     std::string_view text, platform::Rgb c);

}  // namespace ui::widgets
