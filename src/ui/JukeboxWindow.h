// SPDX-License-Identifier: GPL-3.0-or-later
// JukeboxWindow: the "Music" tool window, the jukebox's display, ticker, volume bar and buttons.
#pragma once

#include <memory>

#include "audio/Jukebox.h"
#include "platform/EventLoop.h"
#include "platform/Panel.h"
#include "ui/LineButton.h"
#include "ui/NewsTicker.h"
#include "ui/ToolWindow.h"

namespace ui {

class JukeboxWindow : public ToolWindow {
public:
    JukeboxWindow(platform::Panel& host, platform::EventLoop& loop, audio::JukeboxOptions options,
                  const ToolWindowStyle& style = tool_windows::kMusic);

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
    platform::Panel& PlayerPanel() { return playerPanel_; }
    platform::Panel& Display() { return wmp_; }
    NewsTicker& Ticker() { return trackTicker_; }
    platform::Panel& VolumeStrip() { return volumeStrip_; }
    LineButton& VolumeDecreaseButton() { return volumeDownButton_; }
    LineButton& VolumeIncreaseButton() { return volumeUpButton_; }
    LineButton& PreviousButton() { return previousButton_; }
    LineButton& PlayButton() { return playButton_; }
    LineButton& StopButton() { return stopButton_; }
    LineButton& NextButton() { return nextButton_; }

protected:
    // Music added to the folders while the game runs is found when the window is shown.
    void BeforeShow() override { jukebox_->Rescan(); }

private:
    void DrawVolumeBar();
    void DrawDisplay();
    void ShowTicker();

    platform::Panel playerPanel_;
    platform::Panel wmp_;
    NewsTicker trackTicker_;
    LineButton volumeDownButton_;
    platform::Panel volumeStrip_;
    LineButton volumeUpButton_;
    LineButton previousButton_;
    LineButton playButton_;
    LineButton stopButton_;
    LineButton nextButton_;
    // Last, so it goes first: it stops the music while the window's parts still exist.
    std::unique_ptr<audio::Jukebox> jukebox_;
};

}  // namespace ui
