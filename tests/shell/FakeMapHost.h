// A main window stand-in for the SAVE and LOAD commands: records every call in order. The
// balance and date are the world's.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "store/MapCommands.h"

namespace storetest {

class FakeMapHost : public store::MapCommandHost {
public:
    world::GameState State;
    std::map<store::MapTimer, bool> Timers{{store::MapTimer::Watch, true},
                                           {store::MapTimer::Animation, true},
                                           {store::MapTimer::Present, true},
                                           {store::MapTimer::Scroll, false}};
    bool ViewEnabled = true;
    std::vector<std::string>
        Calls;  // "timer the watch timer off", "message Loading...", "sound ERROR", ...

    world::GameState& World() override { return State; }
    bool TimerRunning(store::MapTimer timer) const override { return Timers.at(timer); }
    void SetTimer(store::MapTimer timer, bool running) override {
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

    static const char* Name(store::MapTimer timer) {
        switch (timer) {
            case store::MapTimer::Watch:
                return "tmr10";
            case store::MapTimer::Animation:
                return "tmrAnimation";
            case store::MapTimer::Present:
                return "tmrRender";
            case store::MapTimer::Scroll:
                return "tmrScroll";
        }
        return "?";
    }
};

// LOAD through a host that goes on at once; its result.
inline store::LoadResult RunLoad(const std::filesystem::path& store, FakeMapHost& host) {
    store::LoadResult result;
    store::RunLoadCommand(store, host, [&](store::LoadResult r) { result = std::move(r); });
    return result;
}

}  // namespace storetest
