// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the game rules see it: messages, sounds, frames, the animation timer and
// the day's frame statistics.
#pragma once

#include "rules/GameHost.h"
#include "shell/MainWindow.h"

namespace shell {

class MainWindow::RulesHost final : public rules::GameHost {
public:
    explicit RulesHost(MainWindow& main) : main_(main) {}

    void ShowMessage(const std::string& text) override { main_.ShowMessage(text); }
    void PlaySound(const std::string& name) override { main_.PlaySound(name); }
    void Render() override { main_.Render(); }
    void EnableAnimationTimer(bool on) override { main_.animationTimer_.SetEnabled(on); }
    bool ScrollTimerEnabled() const override { return main_.scrollTimer_.Enabled(); }
    void DayPassed() override;
    void ShowNews(const std::string& text) override { main_.ShowNews(text); }
    int ViewWidth() const override { return kViewWidth; }
    int ViewHeight() const override { return kViewHeight; }

private:
    MainWindow& main_;
};

}  // namespace shell
