// WndMusic: lays out the jukebox window and connects its parts to the jukebox.
#include "ui/WndMusic.h"

#include <string>

#include "platform/Font.h"
#include "ui/PlayerSymbols.h"
#include "ui/VolumeBar.h"
#include "ui/widgets/ClassicLook.h"

namespace ui {

namespace {

// Builds the jukebox window's panels, ticker and buttons and wires them to the audio::Jukebox that
// holds the playback state. Button clicks go straight to the jukebox; changes come back through
// its TickerChanged, VolumeChanged and PlayerChanged callbacks. Those carry no data: each one
// makes the window read the jukebox's current values again and redraw, so the window keeps no
// volume or track of its own that could go stale.
constexpr platform::Rgb kFace{132, 132, 132};
constexpr platform::Rgb kLight{168, 168, 168};
constexpr platform::Rgb kDark{100, 100, 100};
constexpr platform::Rgb kScreen{0, 0, 0};
constexpr platform::Rgb kScreenText{168, 208, 168};
constexpr platform::Rgb kScreenDim{96, 128, 96};

ui::LineButtonProps Button(std::string caption, std::string tip) {
    ui::LineButtonProps p;
    p.ColorNormal = kFace;
    p.ColorLight = kLight;
    p.ColorDark = kDark;
    p.Caption = std::move(caption);
    p.ToolTip = std::move(tip);
    return p;
}

// The props only point at the symbol, so it must live until the button has been constructed from
// them; a temporary made in the same member initialiser does.
ui::LineButtonProps SymbolButton(const platform::Surface& symbol, std::string tip) {
    ui::LineButtonProps p = Button("", std::move(tip));
    p.Picture = &symbol;  // copied by the button
    p.Style = 1;
    return p;
}

// Waiting reads as "Skipping" on the display, and a state without a case of its own falls back to
// "Ready".
const char* StateText(audio::PlayState s) {
    switch (s) {
        case audio::PlayState::Playing:
            return "Playing";
        case audio::PlayState::Stopped:
            return "Stopped";
        case audio::PlayState::Waiting:
            return "Skipping";
        default:
            return "Ready";
    }
}

}  // namespace

// picWMP_ is the parent of the other parts, so it has to stay declared before them in the class:
// members are constructed in declaration order, whatever the order of this list.
WndMusic::WndMusic(platform::Panel& host, platform::EventLoop& loop, audio::JukeboxOptions options,
                   const ui::ToolWindowStyle& style)
    : ui::ToolWindow(host, loop, style),
      picWMP_(*this, {1, 24, 149, 155}),
      wmp_(picWMP_, {6, 0, 139, 91}),
      ntFileName_(picWMP_, loop, {6, 96, 139, 13}),
      btnVolDecrease_(picWMP_, loop, {6, 114, 13, 13}, Button("-", "Decrease Volume")),
      picVol_(picWMP_, {24, 114, 103, 13}),
      btnVolIncrease_(picWMP_, loop, {132, 114, 13, 13}, Button("+", "Increase Volume")),
      btnPrev_(picWMP_, loop, {6, 132, 31, 19},
               SymbolButton(DrawPlayerSymbol(PlayerSymbol::Previous), "Previous Track")),
      btnPlay_(picWMP_, loop, {42, 132, 31, 19},
               SymbolButton(DrawPlayerSymbol(PlayerSymbol::Play), "Play")),
      btnStop_(picWMP_, loop, {78, 132, 31, 19},
               SymbolButton(DrawPlayerSymbol(PlayerSymbol::Stop), "Stop")),
      btnNext_(picWMP_, loop, {114, 132, 31, 19},
               SymbolButton(DrawPlayerSymbol(PlayerSymbol::Next), "Next Track")) {
    picWMP_.SetBackground(kFace);
    picWMP_.Clear();
    picVol_.SetBackground(kVolumeBack);
    picVol_.SetToolTip("Volume");
    wmp_.SetBackground(kScreen);

    // Must exist before the first DrawVolumeBar and DrawDisplay below, since both read the volume
    // or the player through jukebox_.
    jukebox_ = std::make_unique<audio::Jukebox>(loop, std::move(options));
    ntFileName_.SetCaption(audio::kJukeboxCaption);
    DrawVolumeBar();
    DrawDisplay();

    // The callbacks capture this, so the window must stay at one address for as long as the
    // jukebox can raise them.
    jukebox_->TickerChanged = [this] { ShowTicker(); };
    // The volume appears twice, as the bar and as a number on the display, so both are redrawn.
    jukebox_->VolumeChanged = [this] {
        DrawVolumeBar();
        DrawDisplay();
    };
    jukebox_->PlayerChanged = [this] { DrawDisplay(); };
    btnVolDecrease_.Click = [this] { jukebox_->VolumeDownClicked(); };
    btnVolIncrease_.Click = [this] { jukebox_->VolumeUpClicked(); };
    btnPrev_.Click = [this] { jukebox_->PreviousClicked(); };
    btnPlay_.Click = [this] { jukebox_->PlayClicked(); };
    btnStop_.Click = [this] { jukebox_->StopClicked(); };
    btnNext_.Click = [this] { jukebox_->NextClicked(); };
    PaintFrame();
}

void WndMusic::ShowTicker() {
    ntFileName_.SetEnabled(jukebox_->TickerEnabled());
    ntFileName_.SetCaption(jukebox_->TickerCaption());
}

void WndMusic::DrawVolumeBar() {
    // The ui:: is needed: inside the class the plain name finds the member function, which takes
    // no arguments.
    ui::DrawVolumeBar(picVol_.Canvas(), jukebox_->Volume());
    picVol_.Invalidate();
}

// The player's own display: its state, the track and its place in the playlist.
void WndMusic::DrawDisplay() {
    platform::Surface& s = wmp_.Canvas();
    s.Clear(kScreen);
    const audio::PlaylistPlayer& player = jukebox_->Player();
    const platform::Font font = ui::widgets::DialogFont();
    const platform::Font bold = ui::widgets::BoldDialogFont();
    // Line pitch: with a text height of 13 it is 15, which puts the track name at y 34 (one line
    // left blank under the state) and its place at y 49.
    const int line = font.TextHeight() + 2;
    s.DrawText(bold, 4, 4, StateText(player.State()), kScreenText);
    // Without a current track the name and place are left out; the state and the volume still
    // show.
    if (const auto name = player.CurrentMediaName()) {
        s.DrawText(font, 4, 4 + 2 * line, *name, kScreenText);
        // The index counts from 0, so index 0 of 12 entries reads "Track 1 of 12".
        const std::string place = "Track " + std::to_string(player.CurrentIndex() + 1) + " of " +
                                  std::to_string(player.Entries().size());
        s.DrawText(font, 4, 4 + 3 * line, place, kScreenDim);
    }
    // Placed from the bottom edge, so it stays put whether or not a track is shown.
    s.DrawText(font, 4, s.Height() - line - 2, "Volume " + std::to_string(jukebox_->Volume()),
               kScreenDim);
    wmp_.Invalidate();
}

}  // namespace ui
