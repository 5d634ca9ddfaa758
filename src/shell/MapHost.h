// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the map store's SAVE and LOAD commands see it.
#pragma once

#include "shell/MainWindow.h"
#include "shell/MapCommands.h"

namespace shell {

// Lets the map commands work on one MainWindow by turning their host calls into calls on that
// window and its parts. As a nested class it has a member's access to them. It keeps only a
// reference, so the window must outlive it, and World hands out the window's live state, not a
// copy.
class MainWindow::MapHost final : public MapCommandHost {
public:
    explicit MapHost(MainWindow& main) : main_(main) {}

    world::GameState& World() override { return main_.state_; }
    bool TimerRunning(MapTimer timer) const override { return main_.TimerRunning(timer); }
    void SetTimer(MapTimer timer, bool running) override;
    void EnableMapView(bool enabled) override { main_.viewInput_.SetEnabled(enabled); }
    // The view is copied into a string, so its text need only last for this call.
    void ShowStoreMessage(std::string_view text) override { main_.ShowMessage(std::string(text)); }
    void HideStoreMessage() override { main_.messageWindow_.SetVisible(false); }
    void PlaySound(std::string_view name) override { main_.PlaySound(std::string(name)); }
    void AfterMessageShown(int ms, std::function<void()> next) override;
    void ApplyCursor(std::string_view name) override { main_.ApplyCursor(std::string(name)); }
    void EscapeKey() override { main_.EscapeKey(); }
    void Render() override { main_.Render(); }

private:
    MainWindow& main_;
};

}  // namespace shell
