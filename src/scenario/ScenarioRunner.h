// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a parsed scenario script against a program: delivers its input through the window
// system's event queue, moves the virtual clock, writes pictures and state reports, and checks
// expectations.
#pragma once

#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "scenario/ScenarioScript.h"

namespace shell {

class Program;

// Exit statuses of the runner.
inline constexpr int kScenarioOk = 0;
inline constexpr int kScenarioExpectFailed = 1;
inline constexpr int kScenarioBadLine = 2;

class ScenarioRunner {
public:
    // The program must run on a virtual clock.
    ScenarioRunner(Program& program, std::vector<ScenarioStep> steps);

    // Starts the program (the launcher) and runs every step; the exit status.
    int Run();

    // Compares a state value with the text of an expect line: numbers as numbers, true and
    // false as truth values, null as null, anything else (or a quoted text) as text.
    static bool Matches(const nlohmann::ordered_json& actual, const std::string& expected);

private:
    void RunSteps();
    void Execute(const ScenarioStep& step);
    // One command each.
    void OperateLauncher(const ScenarioStep& step);
    void PointerInput(const ScenarioStep& step);  // move, press, release, click, wheel
    void KeyInput(const ScenarioStep& step);
    void TextInput(const ScenarioStep& step);
    void MoveFocus(const ScenarioStep& step);
    void WriteShot(const ScenarioStep& step);
    void WriteState(const ScenarioStep& step);
    void CheckExpectation(const ScenarioStep& step);
    void Fail(const ScenarioStep& step, int status, const std::string& why);

    Program& program_;
    std::vector<ScenarioStep> steps_;
    std::size_t next_ = 0;
    int status_ = kScenarioOk;
    bool stopped_ = false;
};

}  // namespace shell
