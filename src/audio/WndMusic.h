// WndMusic: the "Music" tool window, the jukebox's display, ticker, volume bar and buttons.
#pragma once

#include <memory>

#include "audio/Jukebox.h"
#include "controls/LineButton.h"
#include "controls/NewsTicker.h"
#include "controls/ToolWindow.h"
#include "platform/EventLoop.h"
#include "platform/Panel.h"

namespace audio {

class WndMusic : public controls::ToolWindow {
public:
    WndMusic(platform::Panel& host, platform::EventLoop& loop, JukeboxOptions options,
             const controls::ToolWindowStyle& style = controls::tool_windows::kMusic);

    // The host's members: music wanted, the volume, and stopping everything at exit.
    bool Music() const { return jukebox_->Music(); }
    void SetMusic(bool on) { jukebox_->SetMusic(on); }
    int Volume() const { return jukebox_->Volume(); }
    void SetVolume(int volume) { jukebox_->SetVolume(volume); }
    void StopAll() { jukebox_->StopAll(); }

    Jukebox& Box() { return *jukebox_; }
    const Jukebox& Box() const { return *jukebox_; }
    MusicState State() const { return jukebox_->State(); }

    // The parts, for the host and for tests.
    platform::Panel& PlayerPanel() { return picWMP_; }
    platform::Panel& Display() { return wmp_; }
    controls::NewsTicker& Ticker() { return ntFileName_; }
    platform::Panel& VolumeStrip() { return picVol_; }
    controls::LineButton& VolumeDecreaseButton() { return btnVolDecrease_; }
    controls::LineButton& VolumeIncreaseButton() { return btnVolIncrease_; }
    controls::LineButton& PreviousButton() { return btnPrev_; }
    controls::LineButton& PlayButton() { return btnPlay_; }
    controls::LineButton& StopButton() { return btnStop_; }
    controls::LineButton& NextButton() { return btnNext_; }

private:
    void DrawVolumeBar();
    void DrawDisplay();
    void ShowTicker();

    platform::Panel picWMP_;
    platform::Panel wmp_;
    controls::NewsTicker ntFileName_;
    controls::LineButton btnVolDecrease_;
    platform::Panel picVol_;
    controls::LineButton btnVolIncrease_;
    controls::LineButton btnPrev_;
    controls::LineButton btnPlay_;
    controls::LineButton btnStop_;
    controls::LineButton btnNext_;
    // Last, so it goes first: it stops the music while the window's parts still exist.
    std::unique_ptr<Jukebox> jukebox_;
};

}  // namespace audio
