// SPDX-License-Identifier: GPL-3.0-or-later
// The scenario runner's commands.
#include "scenario/ScenarioRunner.h"

#include <charconv>
#include <fstream>
#include <iostream>

#include "platform/SyntheticInput.h"
#include "platform/Window.h"
#include "scenario/InputWindow.h"
#include "scenario/StateReport.h"
#include "shell/Launcher.h"
#include "shell/MainWindow.h"
#include "shell/Program.h"

namespace shell {

namespace {

// Lets the timed steps that an input started run to their end (a tool window's flash, the
// centring pause, LOAD's message, the display restore), as a player's clock would, so that
// the next command finds the game at rest.
void Settle(Program& program) {
    while (program.Busy() && !program.Ended()) {
        // The clock jumps straight to the next timer: with one due in 300 ms it moves on by 300,
        // and the loop then asks again whether the program is busy.
        const std::int64_t next = program.Loop().MsUntilNextTimer();
        // This test also guards the cast below, where a negative number would become a huge
        // unsigned one.
        if (next < 0) {
            break;  // nothing could ever end the step
        }
        program.Loop().AdvanceBy(static_cast<std::uint64_t>(next));
    }
}

// Input goes through the event queue. Normally each event is handled, with what it starts, before
// the next is posted; queued input stays in the queue for whatever command comes next.
std::function<void()> Delivery(Program& program, bool queued) {
    if (queued) {
        // Doing nothing here leaves the event in the queue; the next command that calls
        // ProcessPending handles it in its turn.
        return [] {};
    }
    return [&program] {
        // The event has to be handled first, since only that can start the timed steps which
        // Settle waits for.
        program.Loop().ProcessPending();
        Settle(program);
    };
}

void MouseButtonEvent(Program& program, const platform::Window& window, bool down,
                      ScenarioButton button, int x, int y, bool queued = false) {
    platform::PostMouseButton(
        window,
        button == ScenarioButton::Left ? platform::MouseButton::Left : platform::MouseButton::Right,
        down, x, y, Delivery(program, queued));
}

void MouseMoveEvent(Program& program, const platform::Window& window, int x, int y, bool queued) {
    platform::PostMouseMotion(window, x, y, Delivery(program, queued));
}

void WheelEvent(Program& program, const platform::Window& window, int notches, int x, int y) {
    platform::PostMouseWheel(window, notches, x, y, Delivery(program, false));
}

bool KeyEvents(Program& program, const platform::Window& window, const std::string& name,
               bool queued) {
    return platform::PostKeyPress(window, name, Delivery(program, queued));
}

std::string ValueText(const nlohmann::ordered_json& v) {
    // Strings are taken bare, without the quotes of JSON, for the message of a failed expectation.
    return v.is_string() ? v.get<std::string>() : StateText(v);
}

}  // namespace

ScenarioRunner::ScenarioRunner(Program& program, std::vector<ScenarioStep> steps)
    : program_(program), steps_(std::move(steps)) {}

int ScenarioRunner::Run() {
    program_.Start();
    // Handles what the start has queued before the first step looks for a window.
    program_.Loop().ProcessPending();
    RunSteps();
    return status_;
}

void ScenarioRunner::RunSteps() {
    while (!stopped_ && next_ < steps_.size()) {
        // next_ moves on before the step runs. Fail sets stopped_, so the first failing step is
        // also the last one run.
        Execute(steps_[next_++]);
        // Done between steps, when the step's own pointers to windows, such as main in
        // PointerInput, are no longer in use.
        program_.DestroyRetired();
    }
}

// Only records the failure and does not leave the calling method, so a caller with more work to do
// must return by itself.
void ScenarioRunner::Fail(const ScenarioStep& step, int status, const std::string& why) {
    std::cerr << "line " << step.line << ": " << step.text << "\n  " << why << '\n';
    status_ = status;
    stopped_ = true;
}

// The form of the expected text decides which type the value must have, and the tests go from the
// most specific form to plain text.
bool ScenarioRunner::Matches(const nlohmann::ordered_json& actual, const std::string& expected) {
    // Arrays and objects match no text at all.
    if (actual.is_structured()) {
        return false;
    }
    // Quotes force a comparison as text: "12" in quotes matches the string 12 but not the number.
    // The size test keeps a single quote character from counting as both the opening and the
    // closing one.
    if (expected.size() >= 2 && expected.front() == '"' && expected.back() == '"') {
        return actual.is_string() &&
               actual.get_ref<const std::string&>() == expected.substr(1, expected.size() - 2);
    }
    if (expected == "null") {
        return actual.is_null();
    }
    // Unquoted true matches only the truth value; a string that reads true has to be expected in
    // quotes.
    if (expected == "true" || expected == "false") {
        return actual.is_boolean() && actual.get<bool>() == (expected == "true");
    }
    double number = 0;
    const auto [end, ec] =
        std::from_chars(expected.data(), expected.data() + expected.size(), number);
    // The whole text must be used up: 12 is a number, but 12px stops at the p and is compared as
    // text. Numbers are compared as doubles, so 5 also matches 5.0.
    if (ec == std::errc() && end == expected.data() + expected.size()) {
        return actual.is_number() && actual.get<double>() == number;
    }
    return actual.is_string() && actual.get_ref<const std::string&>() == expected;
}

void ScenarioRunner::Execute(const ScenarioStep& step) {
    switch (step.command) {
        case ScenarioCommand::Launcher:
            return OperateLauncher(step);
        case ScenarioCommand::Wheel:
        case ScenarioCommand::Move:
        case ScenarioCommand::Press:
        case ScenarioCommand::Release:
        case ScenarioCommand::Click:
            return PointerInput(step);
        case ScenarioCommand::Key:
            return KeyInput(step);
        case ScenarioCommand::Type:
            return TextInput(step);
        case ScenarioCommand::Wait:
            // The script's own number moves the clock here; elsewhere in the runner it moves only
            // through Settle.
            program_.Loop().AdvanceBy(step.ms);
            return;
        case ScenarioCommand::Focus:
            return MoveFocus(step);
        case ScenarioCommand::Shot:
            return WriteShot(step);
        case ScenarioCommand::State:
            return WriteState(step);
        case ScenarioCommand::Expect:
            return CheckExpectation(step);
    }
}

void ScenarioRunner::OperateLauncher(const ScenarioStep& step) {
    Launcher* splash = program_.Splash();
    if (splash == nullptr) {
        Fail(step, kScenarioBadLine, "the launcher is not shown");
        return;
    }
    platform::Window& w = splash->Window();
    // The centre uses whole-number division: a button at x 100 that is 81 wide is clicked at 140.
    // Press and release are delivered one after the other, each with its own settling.
    const auto clickCentre = [this, &w](const platform::Rect& r) {
        MouseButtonEvent(program_, w, true, ScenarioButton::Left, r.x + r.w / 2, r.y + r.h / 2);
        MouseButtonEvent(program_, w, false, ScenarioButton::Left, r.x + r.w / 2, r.y + r.h / 2);
    };
    if (step.arg == "exit") {
        if (splash->GetMode() == Launcher::Mode::About) {
            w.DispatchCloseRequest();  // the About window's close box
            program_.Loop().ProcessPending();
        } else {
            clickCentre(splash->ExitBounds());
        }
        return;
    }
    if (splash->GetMode() != Launcher::Mode::Startup || !splash->StartVisible()) {
        Fail(step, kScenarioBadLine, "the launcher offers no display modes now");
        return;
    }
    // The mode must be chosen before the click on the start button, which acts on it: 0 for
    // window, 1 for fullscreen.
    splash->ChooseMode(step.arg == "window" ? 0 : 1);
    // The release's delivery steps through the whole start-up and its pauses.
    clickCentre(splash->StartBounds());
}

void ScenarioRunner::PointerInput(const ScenarioStep& step) {
    // Pointer input goes to the main window alone, unlike keys, whose window InputWindow picks.
    MainWindow* main = program_.Main();
    if (main == nullptr) {
        Fail(step, kScenarioBadLine, "the main window is not loaded");
        return;
    }
    platform::Window& w = main->Window();
    switch (step.command) {
        case ScenarioCommand::Wheel:
            WheelEvent(program_, w, step.notches, step.x, step.y);
            return;
        case ScenarioCommand::Move:
            MouseMoveEvent(program_, w, step.x, step.y, step.queued);
            return;
        default:
            break;
    }
    // A click passes this test and the next one, a press only this one and a release only the
    // next.
    if (step.command != ScenarioCommand::Release) {
        MouseButtonEvent(program_, w, true, step.button, step.x, step.y, step.queued);
    }
    // A press may have ended the game (EXIT without changes).
    if (step.command != ScenarioCommand::Press && program_.Main() == main) {
        // For a queued click the press has not been handled yet at this point, so the release
        // simply joins the queue behind it.
        MouseButtonEvent(program_, w, false, step.button, step.x, step.y, step.queued);
    }
}

void ScenarioRunner::KeyInput(const ScenarioStep& step) {
    platform::Window* w = InputWindow(program_);
    if (w == nullptr) {
        Fail(step, kScenarioBadLine, "no window takes keys now");
        return;
    }
    // Key names are not checked when the script is parsed, so a misspelt one shows up only when
    // its step is reached.
    if (!KeyEvents(program_, *w, step.arg, step.queued)) {
        Fail(step, kScenarioBadLine, "unknown key name \"" + step.arg + "\"");
    }
}

void ScenarioRunner::TextInput(const ScenarioStep& step) {
    platform::Window* w = InputWindow(program_);
    if (w == nullptr) {
        Fail(step, kScenarioBadLine, "no window takes keys now");
        return;
    }
    // Queued text may be meant for a text box that the input before it opens.
    if (!step.queued && FocusedTextPanel(program_) == nullptr) {
        Fail(step, kScenarioBadLine, "no text box has the focus");
        return;
    }
    // Sent to the window found above; with queue, the text box that receives it is settled only
    // when the event is handled.
    platform::PostText(*w, step.arg, Delivery(program_, step.queued));
}

void ScenarioRunner::MoveFocus(const ScenarioStep& step) {
    MainWindow* main = program_.Main();
    if (main == nullptr) {
        Fail(step, kScenarioBadLine, "the main window is not loaded");
        return;
    }
    // Another application takes the focus ("out") or gives it back ("in").
    main->Window().DispatchFocus(step.arg == "in");
    // The focus change does not pass through Delivery, so events it may have posted are handled
    // here, before the next step.
    program_.Loop().ProcessPending();
}

void ScenarioRunner::WriteShot(const ScenarioStep& step) {
    MainWindow* main = program_.Main();
    if (main == nullptr || !main->Window().Visible()) {
        Fail(step, kScenarioBadLine, "the main window is not shown");
        return;
    }
    // Present comes before the frame is read, so the picture is taken after it has run.
    main->Window().Present();
    if (!main->Window().Frame().SavePng(step.arg)) {
        Fail(step, kScenarioBadLine, "cannot write " + step.arg);
    }
}

void ScenarioRunner::WriteState(const ScenarioStep& step) {
    std::ofstream out(step.arg, std::ios::binary | std::ios::trunc);
    out << StateText(BuildState(program_), 2) << '\n';
    // One test is enough for both failures: a stream that could not be opened stays failed through
    // the writes.
    if (!out) {
        Fail(step, kScenarioBadLine, "cannot write " + step.arg);
    }
}

void ScenarioRunner::CheckExpectation(const ScenarioStep& step) {
    // The report is built anew for each expect line, so it reflects the steps run just before.
    const nlohmann::ordered_json state = BuildState(program_);
    const auto actual = state.find(step.arg);
    // A key that is not in the report gives status 2, like other script errors, while a wrong
    // value gives 1, so the caller can tell a bad script from a failed check. Only top-level keys
    // are found.
    if (actual == state.end()) {
        Fail(step, kScenarioBadLine, "the state has no key \"" + step.arg + "\"");
        return;
    }
    if (!Matches(*actual, step.value)) {
        Fail(step, kScenarioExpectFailed,
             "key " + step.arg + ": expected " + step.value + ", actual " + ValueText(*actual));
    }
}

}  // namespace shell
