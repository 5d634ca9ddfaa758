// WndMusic: the "Music" tool window, the jukebox's display, ticker, volume bar and buttons.
#pragma once

#include <memory>

#include "audio/Jukebox.h"
#include "platform/EventLoop.h"
#include "platform/Panel.h"
#include "ui/LineButton.h"
#include "ui/NewsTicker.h"
#include "ui/ToolWindow.h"

namespace ui {

class WndMusic : public ui::ToolWindow {
public:
    WndMusic(platform::Panel& host, platform::EventLoop& loop, audio::JukeboxOptions options,
             const ui::ToolWindowStyle& style = ui::tool_windows::kMusic);

    // The host's members: music wanted, the volume, and stopping everything at exit.
    bool Music() const { return jukebox_->Music(); }
    void SetMusic(bool on) { jukebox_->SetMusic(on); }
    int Volume() const { return jukebox_->Volume(); }
    void SetVolume(int volume) { jukebox_->SetVolume(volume); }
    void StopAll() { jukebox_->StopAll(); }

    audio::Jukebox& Box() { return *jukebox_; }
    const audio::Jukebox& Box() const { return *jukebox_; }
    audio::MusicState State() const { return jukebox_->State(); }

    // The parts, for the host and for tests.
    platform::Panel& PlayerPanel() { return picWMP_; }
    platform::Panel& Display() { return wmp_; }
    ui::NewsTicker& Ticker() { return ntFileName_; }
    platform::Panel& VolumeStrip() { return picVol_; }
    ui::LineButton& VolumeDecreaseButton() { return btnVolDecrease_; }
    ui::LineButton& VolumeIncreaseButton() { return btnVolIncrease_; }
    ui::LineButton& PreviousButton() { return btnPrev_; }
    ui::LineButton& PlayButton() { return btnPlay_; }
    ui::LineButton& StopButton() { return btnStop_; }
    ui::LineButton& NextButton() { return btnNext_; }

private:
    void DrawVolumeBar();
    void DrawDisplay();
    void ShowTicker();

    platform::Panel picWMP_;
    platform::Panel wmp_;
    ui::NewsTicker ntFileName_;
    ui::LineButton btnVolDecrease_;
    platform::Panel picVol_;
    ui::LineButton btnVolIncrease_;
    ui::LineButton btnPrev_;
    ui::LineButton btnPlay_;
    ui::LineButton btnStop_;
    ui::LineButton btnNext_;
    // Last, so it goes first: it stops the music while the window's parts still exist.
    std::unique_ptr<audio::Jukebox> jukebox_;
};

}  // namespace ui
