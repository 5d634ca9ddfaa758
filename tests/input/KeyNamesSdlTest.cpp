// SPDX-License-Identifier: GPL-3.0-or-later
// Every key name the game reads in keys.ini is the name SDL gives that key: a key pressed under
// its name through SDL's event queue reaches the window with the code the name reads as, and
// with the modifiers the chord names.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "input/KeyNames.h"
#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/SyntheticInput.h"
#include "platform/Window.h"

namespace input {
namespace {

struct KeyNamesSdlTest : ::testing::Test {
    platform::VirtualClock clock;
    platform::EventLoop loop{clock};
    platform::Window window{loop, platform::WindowOptions{"Keys", 64, 64, false, true, {}}};
    std::optional<platform::KeyEvent> last;

    KeyNamesSdlTest() {
        window.onKeyPreview = [this](const platform::KeyEvent& e) {
            last = e;
            return true;
        };
    }
    // The chord a press of the named key reaches the window as.
    std::optional<KeyChord> Pressed(const std::string& name) {
        last.reset();
        if (!platform::PostKeyPress(window, name, [this] { loop.ProcessPending(); })) {
            return std::nullopt;
        }
        return last ? std::optional(ChordOf(*last)) : std::nullopt;
    }
};

TEST_F(KeyNamesSdlTest, EveryNamedKeyArrivesWithItsCode) {
    int named = 0;
    for (int code = 1; code < 256; ++code) {
        const std::string name = KeyName(code);
        if (name.empty()) {
            continue;
        }
        ++named;
        EXPECT_EQ(Pressed(name), (KeyChord{code})) << name;
    }
    EXPECT_EQ(named, 26 + 10 + 12 + 26);  // letters, digits, F1..F12 and the others
}

TEST_F(KeyNamesSdlTest, ChordsArriveWithTheirModifiers) {
    for (const char* chord : {"Ctrl+O", "Shift+F12", "Ctrl+Shift+S", "Alt+J"}) {
        EXPECT_EQ(Pressed(chord), ParseKeyChord(chord)) << chord;
    }
}

}  // namespace
}  // namespace input
