// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing of scenario scripts.
#include "scenario/ScenarioScript.h"

#include <charconv>
#include <limits>

#include "platform/Strings.h"

namespace shell {

namespace {

std::string_view Trim(std::string_view s) {
    return platform::Trim(s, platform::kWhiteSpace);
}

// Splits off the first blank-separated word; rest keeps what follows, trimmed.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    const std::string_view word = rest.substr(0, rest.find_first_of(platform::kWhiteSpace));
    rest = Trim(rest.substr(word.size()));
    return word;
}

template <typename T>
bool ParseNumber(std::string_view word, T& out) {
    if (word.empty()) {
        return false;
    }
    auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && p == word.data() + word.size();
}

struct LineParser {
    std::string_view rest;
    std::string error;

    bool Int(int& out, const char* what) {
        const auto w = NextWord(rest);
        if (!ParseNumber(w, out)) {
            error = std::string("expected a whole number for ") + what +
                    (w.empty() ? "" : ", got \"" + std::string(w) + "\"");
            return false;
        }
        return true;
    }
    bool End() {
        if (!rest.empty()) {
            error = "unexpected \"" + std::string(rest) + "\" at the end of the line";
            return false;
        }
        return true;
    }
};

}  // namespace

std::variant<std::vector<ScenarioStep>, ScenarioParseError> ParseScenario(std::string_view text) {
    std::vector<ScenarioStep> steps;
    int lineNo = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t nl = text.find('\n', pos);
        std::string_view raw =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() : nl + 1;
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r') {
            raw.remove_suffix(1);
        }
        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#') {
            continue;
        }

        ScenarioStep step;
        step.line = lineNo;
        step.text = std::string(raw);
        LineParser p{line, {}};
        std::string word = platform::AsciiLowerCopy(NextWord(p.rest));
        bool ok = true;
        if (word == "queue") {
            step.queued = true;
            word = platform::AsciiLowerCopy(NextWord(p.rest));
            if (word != "move" && word != "press" && word != "release" && word != "click" &&
                word != "key") {
                return ScenarioParseError{lineNo, "queue takes move, press, release, click or key"};
            }
        }

        if (word == "launcher") {
            step.command = ScenarioCommand::Launcher;
            step.arg = platform::AsciiLowerCopy(NextWord(p.rest));
            if (step.arg != "window" && step.arg != "fullscreen" && step.arg != "exit") {
                p.error = "launcher takes window, fullscreen or exit";
                ok = false;
            } else {
                ok = p.End();
            }
        } else if (word == "move") {
            step.command = ScenarioCommand::Move;
            ok = p.Int(step.x, "X") && p.Int(step.y, "Y") && p.End();
        } else if (word == "press" || word == "release" || word == "click") {
            step.command = word == "press"     ? ScenarioCommand::Press
                           : word == "release" ? ScenarioCommand::Release
                                               : ScenarioCommand::Click;
            const std::string b = platform::AsciiLowerCopy(NextWord(p.rest));
            if (b == "left") {
                step.button = ScenarioButton::Left;
            } else if (b == "right") {
                step.button = ScenarioButton::Right;
            } else {
                p.error = "the button must be left or right";
                ok = false;
            }
            ok = ok && p.Int(step.x, "X") && p.Int(step.y, "Y") && p.End();
        } else if (word == "wheel") {
            step.command = ScenarioCommand::Wheel;
            ok = p.Int(step.notches, "DY") && p.Int(step.x, "X") && p.Int(step.y, "Y") && p.End();
        } else if (word == "key") {
            step.command = ScenarioCommand::Key;
            step.arg = std::string(p.rest);  // SDL key names may hold blanks ("Keypad Enter")
            if (step.arg.empty()) {
                p.error = "key needs a key name";
                ok = false;
            }
        } else if (word == "wait") {
            step.command = ScenarioCommand::Wait;
            const auto w = NextWord(p.rest);
            if (!ParseNumber(w, step.ms) ||
                step.ms > static_cast<std::uint64_t>(std::numeric_limits<std::uint32_t>::max())) {
                p.error = "wait takes a whole number of milliseconds";
                ok = false;
            } else {
                ok = p.End();
            }
        } else if (word == "shot" || word == "state") {
            step.command = word == "shot" ? ScenarioCommand::Shot : ScenarioCommand::State;
            step.arg = std::string(p.rest);
            if (step.arg.empty()) {
                p.error = word + " needs a file path";
                ok = false;
            }
        } else if (word == "focus") {
            step.command = ScenarioCommand::Focus;
            step.arg = platform::AsciiLowerCopy(NextWord(p.rest));
            if (step.arg != "in" && step.arg != "out") {
                p.error = "focus takes in or out";
                ok = false;
            } else {
                ok = p.End();
            }
        } else if (word == "expect") {
            step.command = ScenarioCommand::Expect;
            step.arg = std::string(NextWord(p.rest));
            step.value = std::string(p.rest);
            if (step.arg.empty() || step.value.empty()) {
                p.error = "expect needs a key and a value";
                ok = false;
            }
        } else {
            p.error = "unknown command \"" + word + "\"";
            ok = false;
        }

        if (!ok) {
            return ScenarioParseError{lineNo, p.error};
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

}  // namespace shell
