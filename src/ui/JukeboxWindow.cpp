// SPDX-License-Identifier: GPL-3.0-or-later
// JukeboxWindow: lays out the jukebox window and connects its parts to the jukebox.
#include "ui/JukeboxWindow.h"

#include <string>

#include "platform/Font.h"
#include "ui/PlayerSymbols.h"
#include "ui/VolumeBar.h"
#include "ui/widgets/ClassicLook.h"

namespace ui {

namespace {

// Lays out a small music player and passes events both ways between its parts and the jukebox. A
// button press just calls the jukebox; the jukebox reports back through TickerChanged,
// VolumeChanged and PlayerChanged, and those callbacks redraw the ticker, the volume strip and the
// display. Volume or track changes made from code can thus reach the screen by the same path as
// clicks. The drawing methods read the jukebox, so it has to exist before the first of them runs.
constexpr platform::Rgb kFace{132, 132, 132};
constexpr platform::Rgb kLight{168, 168, 168};
constexpr platform::Rgb kDark{100, 100, 100};
constexpr platform::Rgb kScreen{0, 0, 0};
constexpr platform::Rgb kScreenText{168, 208, 168};
constexpr platform::Rgb kScreenDim{96, 128, 96};

LineButtonProps Button(std::string caption, std::string tip) {
    LineButtonProps p;
    p.ColorNormal = kFace;
    p.ColorLight = kLight;
    p.ColorDark = kDark;
    p.Caption = std::move(caption);
    p.ToolTip = std::move(tip);
    return p;
}

LineButtonProps SymbolButton(const platform::Surface& symbol, std::string tip) {
    LineButtonProps p = Button("", std::move(tip));
    // The properties hold a bare pointer, so the symbol must live until the button is built. A
    // temporary passed within the member initialiser does; properties kept for later use would be
    // left pointing at nothing.
    p.Picture = &symbol;  // copied by the button
    p.Style = 1;
    return p;
}

const char* StateText(audio::PlayState s) {
    switch (s) {
        case audio::PlayState::Playing:
            return "Playing";
        case audio::PlayState::Stopped:
            return "Stopped";
        case audio::PlayState::Waiting:
            return "Skipping";
        // Any state without a name of its own reads "Ready", also one added to the enum later.
        default:
            return "Ready";
    }
}

}  // namespace

// playerPanel_ is declared first because the other parts take it as their parent, and their
// rectangles count from its corner. Both button rows span x 6 to 145 with gaps of 5, the same
// width as the display and the ticker.
JukeboxWindow::JukeboxWindow(platform::Panel& host, platform::EventLoop& loop,
                             audio::JukeboxOptions options, const ToolWindowStyle& style)
    : ToolWindow(host, loop, style),
      playerPanel_(*this, {1, 24, 149, 155}),
      wmp_(playerPanel_, {6, 0, 139, 91}),
      trackTicker_(playerPanel_, loop, {6, 96, 139, 13}),
      volumeDownButton_(playerPanel_, loop, {6, 114, 13, 13}, Button("-", "Decrease Volume")),
      volumeStrip_(playerPanel_, {24, 114, 103, 13}),
      volumeUpButton_(playerPanel_, loop, {132, 114, 13, 13}, Button("+", "Increase Volume")),
      previousButton_(playerPanel_, loop, {6, 132, 31, 19},
                      SymbolButton(DrawPlayerSymbol(PlayerSymbol::Previous), "Previous Track")),
      playButton_(playerPanel_, loop, {42, 132, 31, 19},
                  SymbolButton(DrawPlayerSymbol(PlayerSymbol::Play), "Play")),
      stopButton_(playerPanel_, loop, {78, 132, 31, 19},
                  SymbolButton(DrawPlayerSymbol(PlayerSymbol::Stop), "Stop")),
      nextButton_(playerPanel_, loop, {114, 132, 31, 19},
                  SymbolButton(DrawPlayerSymbol(PlayerSymbol::Next), "Next Track")) {
    playerPanel_.SetBackground(kFace);
    playerPanel_.Clear();
    volumeStrip_.SetBackground(kVolumeBack);
    volumeStrip_.SetToolTip("Volume");
    wmp_.SetBackground(kScreen);

    // Made in the body, after the parts it reports to, and before the two draws below, which
    // dereference it.
    jukebox_ = std::make_unique<audio::Jukebox>(loop, std::move(options));
    // The callbacks are not connected yet, so the ticker, bar and display get their first content
    // by hand.
    trackTicker_.SetCaption(audio::kJukeboxCaption);
    DrawVolumeBar();
    DrawDisplay();

    jukebox_->TickerChanged = [this] { ShowTicker(); };
    // The volume appears twice, as the bar and as a number in the display, so both are redrawn.
    jukebox_->VolumeChanged = [this] {
        DrawVolumeBar();
        DrawDisplay();
    };
    jukebox_->PlayerChanged = [this] { DrawDisplay(); };
    // The handlers capture this and reach the jukebox through the member at the time of the press,
    // so the window must stay at its address.
    volumeDownButton_.onPressed = [this] { jukebox_->VolumeDownClicked(); };
    volumeUpButton_.onPressed = [this] { jukebox_->VolumeUpClicked(); };
    previousButton_.onPressed = [this] { jukebox_->PreviousClicked(); };
    playButton_.onPressed = [this] { jukebox_->PlayClicked(); };
    stopButton_.onPressed = [this] { jukebox_->StopClicked(); };
    nextButton_.onPressed = [this] { jukebox_->NextClicked(); };
    PaintFrame();
}

void JukeboxWindow::ShowTicker() {
    trackTicker_.SetEnabled(jukebox_->TickerEnabled());
    trackTicker_.SetCaption(jukebox_->TickerCaption());
}

void JukeboxWindow::DrawVolumeBar() {
    // The ui:: is needed: inside the class the plain name finds the member, which takes no
    // arguments, and hides the free function.
    ui::DrawVolumeBar(volumeStrip_.Canvas(), jukebox_->Volume());
    volumeStrip_.Invalidate();
}

// The player's own display: its state, the track and its place in the playlist.
void JukeboxWindow::DrawDisplay() {
    platform::Surface& s = wmp_.Canvas();
    // The display is rebuilt whole each time, so a shorter track name leaves no remains of a
    // longer one.
    s.Clear(kScreen);
    const audio::PlaylistPlayer& player = jukebox_->Player();
    const platform::Font font = widgets::DialogFont();
    const platform::Font bold = widgets::BoldDialogFont();
    const int line = font.TextHeight() + 2;
    s.DrawText(bold, 4, 4, StateText(player.State()), kScreenText);
    // Without a current track both the name and its place are left out. The name stands two lines
    // below the state, with a blank line between.
    if (const auto name = player.CurrentMediaName()) {
        s.DrawText(font, 4, 4 + 2 * line, *name, kScreenText);
        // CurrentIndex() counts from 0, so the first of 12 entries reads "Track 1 of 12".
        const std::string place = "Track " + std::to_string(player.CurrentIndex() + 1) + " of " +
                                  std::to_string(player.Entries().size());
        s.DrawText(font, 4, 4 + 3 * line, place, kScreenDim);
    }
    // Placed from the bottom edge up, so it keeps its distance there when the font height changes.
    s.DrawText(font, 4, s.Height() - line - 2, "Volume " + std::to_string(jukebox_->Volume()),
               kScreenDim);
    wmp_.Invalidate();
}

}  // namespace ui
