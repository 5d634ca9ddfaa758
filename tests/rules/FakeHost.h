// SPDX-License-Identifier: GPL-3.0-or-later
// A window stand-in for the rules tests: records what the rules ask of it. The balance, the
// date and the road shape are the world's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/GameHost.h"

namespace rules_test {

class FakeHost : public rules::GameHost {
public:
    std::vector<std::string> messages;
    std::vector<std::string> sounds;
    std::vector<std::string> news;
    int renders = 0;
    bool animationTimer = false;
    bool scrolling = false;
    int daysPassed = 0;

    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void PlaySound(const std::string& name) override { sounds.push_back(name); }
    void Render() override { ++renders; }
    void EnableAnimationTimer(bool on) override { animationTimer = on; }
    bool ScrollTimerEnabled() const override { return scrolling; }
    void DayPassed() override { ++daysPassed; }
    void ShowNews(const std::string& text) override { news.push_back(text); }
    int ViewWidth() const override { return 640; }
    int ViewHeight() const override { return 454; }

    void ClearRecords() {
        messages.clear();
        sounds.clear();
        renders = 0;
    }
};

}  // namespace rules_test
