// The classic desktop look shared by the widgets: system colours, default fonts and 3D borders.
#pragma once

#include "platform/Font.h"
#include "platform/Surface.h"
#include "platform/Types.h"

namespace platform::widgets {

// The system colours, named by their classic index.
inline constexpr Rgb kButtonFace{192, 192, 192};       // 15
inline constexpr Rgb kButtonShadow{128, 128, 128};     // 16
inline constexpr Rgb kGrayText{128, 128, 128};         // 17
inline constexpr Rgb kButtonText{0, 0, 0};             // 18
inline constexpr Rgb kButtonHighlight{255, 255, 255};  // 20
inline constexpr Rgb kDarkShadow3D{64, 64, 64};        // 21
inline constexpr Rgb kLight3D{223, 223, 223};          // 22
inline constexpr Rgb kWindow{255, 255, 255};           // 5
inline constexpr Rgb kWindowText{0, 0, 0};             // 8
inline constexpr Rgb kHighlight{0, 0, 128};            // 13
inline constexpr Rgb kHighlightText{255, 255, 255};    // 14

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};

// "MS Sans Serif" 8.25 pt bold, the font of the game's own controls.
inline Font BoldDialogFont() {
    return Font(FontFace::Sans, 8.25f, true);
}
// "MS Sans Serif" 8.25 pt regular, the font of the standard widgets.
inline Font DialogFont() {
    return Font(FontFace::Sans, 8.25f);
}

// Two-pixel borders along the inside of r: raised (a button at rest) and sunken (a text
// box, a list or a pressed button).
void DrawRaisedBorder(Surface& s, Rect r);
void DrawSunkenBorder(Surface& s, Rect r);
// A one-pixel border: light top-left and dark bottom-right (thin raised) or the reverse.
void DrawThinBorder(Surface& s, Rect r, Rgb topLeft, Rgb bottomRight);
// A dotted focus rectangle along the inside of r.
void DrawFocusRect(Surface& s, Rect r);

// Text drawn centred in r (both axes).
void DrawTextCentred(Surface& s, const Font& f, Rect r, std::string_view text, Rgb c);

}  // namespace platform::widgets
