// SPDX-License-Identifier: GPL-3.0-or-later
// A main window stand-in for the SAVE and LOAD commands: records every call in order. The
// balance and date are the world's.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "shell/MapCommands.h"

namespace shelltest {

class FakeMapHost : public shell::MapCommandHost {
public:
    world::GameState State;
    std::map<shell::MapTimer, bool> Timers{{shell::MapTimer::Watch, true},
                                           {shell::MapTimer::Animation, true},
                                           {shell::MapTimer::Present, true},
                                           {shell::MapTimer::Scroll, false}};
    bool ViewEnabled = true;
    std::vector<std::string>
        Calls;  // "timer the watch timer off", "message Loading...", "sound ERROR", ...

    world::GameState& World() override { return State; }
    bool TimerRunning(shell::MapTimer timer) const override { return Timers.at(timer); }
    void SetTimer(shell::MapTimer timer, bool running) override {
        Timers[timer] = running;
        Calls.push_back(std::string("timer ") + Name(timer) + (running ? " on" : " off"));
    }
    void EnableMapView(bool enabled) override {
        ViewEnabled = enabled;
        Calls.push_back(enabled ? "view on" : "view off");
    }
    void ShowStoreMessage(std::string_view text) override {
        Calls.push_back("message " + std::string(text));
    }
    void HideStoreMessage() override { Calls.push_back("hide message"); }
    void PlaySound(std::string_view name) override {
        Calls.push_back("sound " + std::string(name));
    }
    // Goes on at once (the wait is the window's business), unless told to keep the rest of the
    // command in Pending, as a window's loop would until the message shows.
    bool DeferAfterMessage = false;
    std::function<void()> Pending;
    void AfterMessageShown(int ms, std::function<void()> next) override {
        Calls.push_back("wait " + std::to_string(ms));
        if (DeferAfterMessage) {
            Pending = std::move(next);
        } else {
            next();
        }
    }
    void ApplyCursor(std::string_view name) override {
        Calls.push_back("cursor \"" + std::string(name) + "\"");
    }
    void EscapeKey() override { Calls.push_back("escape"); }
    void Render() override { Calls.push_back("render"); }

    static const char* Name(shell::MapTimer timer) {
        switch (timer) {
            case shell::MapTimer::Watch:
                return "tmr10";
            case shell::MapTimer::Animation:
                return "tmrAnimation";
            case shell::MapTimer::Present:
                return "tmrRender";
            case shell::MapTimer::Scroll:
                return "tmrScroll";
        }
        return "?";
    }
};

// LOAD through a host that goes on at once; its result.
inline store::LoadResult RunLoad(const std::filesystem::path& store, FakeMapHost& host) {
    store::LoadResult result;
    shell::RunLoadCommand(store, host, [&](store::LoadResult r) { result = std::move(r); });
    return result;
}

}  // namespace shelltest
