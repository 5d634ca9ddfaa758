// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing of scenario scripts.
#include "scenario/ScenarioScript.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/Strings.h"

namespace shell {

namespace {

// Turns the text of a script into a list of steps, or into the number and message of its first bad
// line. ParseScenario cuts the text into lines, ParseLine looks up the command word in kCommands,
// and the parse function found there reads the arguments through a LineParser. That object carries
// the unread rest of the line and the error text between them. A step's line number, text and
// queued flag are set before its arguments are parsed, because some parse functions read them.
std::string_view Trim(std::string_view s) {
    return platform::Trim(s, platform::kWhiteSpace);
}

// Splits off the first blank-separated word; rest keeps what follows, trimmed.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    // Without a further blank the word runs to the end. An empty rest gives an empty word, which
    // is how callers notice a missing argument. From "move 10 20" it returns move and leaves "10
    // 20".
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
    // The whole word must be used: 12a stops at the a and is refused, as are +5, since from_chars
    // takes no plus sign, and a number too large for T.
    return ec == std::errc() && p == word.data() + word.size();
}

// Parse functions join these calls with &&, so the first failure ends the line and its error text
// is the one reported.
struct LineParser {
    std::string_view rest;
    std::string error;

    bool Int(int& out, const char* what) {
        const auto w = NextWord(rest);
        if (!ParseNumber(w, out)) {
            // For "move 10" the word for Y is empty, so the message leaves out the part about what
            // was found.
            error = std::string("expected a whole number for ") + what +
                    (w.empty() ? "" : ", got \"" + std::string(w) + "\"");
            return false;
        }
        return true;
    }
    // Commands with a fixed number of arguments finish with this; without it, extra words would be
    // ignored silently.
    bool End() {
        if (!rest.empty()) {
            error = "unexpected \"" + std::string(rest) + "\" at the end of the line";
            return false;
        }
        return true;
    }
};

// One command's arguments each; false with p.error set when the line is wrong.
bool ParseLauncher(const std::string&, LineParser& p, ScenarioStep& step) {
    step.command = ScenarioCommand::Launcher;
    // Kept in lower case, so Window is accepted too and the runner can compare with plain
    // lower-case words.
    step.arg = platform::AsciiLowerCopy(NextWord(p.rest));
    if (step.arg != "window" && step.arg != "fullscreen" && step.arg != "exit") {
        p.error = "launcher takes window, fullscreen or exit";
        return false;
    }
    return p.End();
}

bool ParseMove(const std::string&, LineParser& p, ScenarioStep& step) {
    step.command = ScenarioCommand::Move;
    return p.Int(step.x, "X") && p.Int(step.y, "Y") && p.End();
}

bool ParseButton(const std::string& word, LineParser& p, ScenarioStep& step) {
    // The table sends only press, release and click here, so the last branch means click.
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
        return false;
    }
    return p.Int(step.x, "X") && p.Int(step.y, "Y") && p.End();
}

bool ParseWheel(const std::string&, LineParser& p, ScenarioStep& step) {
    step.command = ScenarioCommand::Wheel;
    // The notches come before the position: "wheel -1 100 200" is -1 notch at 100, 200.
    return p.Int(step.notches, "DY") && p.Int(step.x, "X") && p.Int(step.y, "Y") && p.End();
}

bool ParseKey(const std::string&, LineParser& p, ScenarioStep& step) {
    step.command = ScenarioCommand::Key;
    step.arg = std::string(p.rest);  // SDL key names may hold blanks ("Keypad Enter")
    if (step.arg.empty()) {
        p.error = "key needs a key name";
        return false;
    }
    return true;
}

// The text is the rest of the line as written after the word and one blank: blanks inside it,
// before it and after it are typed too.
bool ParseType(const std::string&, LineParser& p, ScenarioStep& step) {
    step.command = ScenarioCommand::Type;
    // Starts again from the untrimmed line, because p.rest has already lost its outer blanks. With
    // "queue type", then two blanks and hi, both words are skipped and one blank removed, so a
    // blank and hi are typed.
    std::string_view raw = step.text;
    const auto skipWord = [&raw] {
        // When nothing is found the position is npos; min limits it to the size, since removing
        // more than that is undefined.
        raw.remove_prefix(std::min(raw.find_first_not_of(platform::kWhiteSpace), raw.size()));
        raw.remove_prefix(std::min(raw.find_first_of(platform::kWhiteSpace), raw.size()));
    };
    if (step.queued) {
        skipWord();
    }
    skipWord();  // "type"
    if (!raw.empty()) {
        raw.remove_prefix(1);
    }
    step.arg = std::string(raw);
    if (step.arg.empty()) {
        p.error = "type needs a text";
        return false;
    }
    return true;
}

bool ParseWait(const std::string&, LineParser& p, ScenarioStep& step) {
    step.command = ScenarioCommand::Wait;
    const auto w = NextWord(p.rest);
    // The value must also fit 32 bits: 4294967295 is the longest wait, and 4294967296 is refused
    // although it parses.
    if (!ParseNumber(w, step.ms) ||
        step.ms > static_cast<std::uint64_t>(std::numeric_limits<std::uint32_t>::max())) {
        p.error = "wait takes a whole number of milliseconds";
        return false;
    }
    return p.End();
}

bool ParseOutput(const std::string& word, LineParser& p, ScenarioStep& step) {
    step.command = word == "shot" ? ScenarioCommand::Shot : ScenarioCommand::State;
    // The path is the rest of the line, so it may contain blanks and needs no quotes.
    step.arg = std::string(p.rest);
    if (step.arg.empty()) {
        p.error = word + " needs a file path";
        return false;
    }
    return true;
}

bool ParseFocus(const std::string&, LineParser& p, ScenarioStep& step) {
    step.command = ScenarioCommand::Focus;
    step.arg = platform::AsciiLowerCopy(NextWord(p.rest));
    if (step.arg != "in" && step.arg != "out") {
        p.error = "focus takes in or out";
        return false;
    }
    return p.End();
}

bool ParseExpect(const std::string&, LineParser& p, ScenarioStep& step) {
    step.command = ScenarioCommand::Expect;
    step.arg = std::string(NextWord(p.rest));
    // The value may hold blanks, and its quotes are kept, because Matches uses them to tell text
    // from numbers.
    step.value = std::string(p.rest);
    if (step.arg.empty() || step.value.empty()) {
        p.error = "expect needs a key and a value";
        return false;
    }
    return true;
}

struct CommandSyntax {
    std::string_view word;
    // The word is passed along because ParseButton and ParseOutput each serve several commands and
    // choose by it.
    bool (*parse)(const std::string& word, LineParser& p, ScenarioStep& step);
    bool queueable;  // may follow "queue"
};

constexpr CommandSyntax kCommands[] = {
    {"launcher", ParseLauncher, false},
    {"move", ParseMove, true},
    {"press", ParseButton, true},
    {"release", ParseButton, true},
    {"click", ParseButton, true},
    {"wheel", ParseWheel, false},
    {"key", ParseKey, true},
    {"type", ParseType, true},
    {"wait", ParseWait, false},
    {"shot", ParseOutput, false},
    {"state", ParseOutput, false},
    {"focus", ParseFocus, false},
    {"expect", ParseExpect, false},
};

// The table's words are in lower case and compared exactly, so the caller has to lower the word
// first.
const CommandSyntax* FindCommand(std::string_view word) {
    for (const auto& c : kCommands) {
        if (c.word == word) {
            return &c;
        }
    }
    return nullptr;
}

// One line that holds a command (not blank, not a comment); false with p.error set.
bool ParseLine(std::string_view line, LineParser& p, ScenarioStep& step) {
    p.rest = line;
    std::string word = platform::AsciiLowerCopy(NextWord(p.rest));
    if (word == "queue") {
        // Set before the arguments are parsed, since ParseType needs it to know how many words to
        // skip.
        step.queued = true;
        word = platform::AsciiLowerCopy(NextWord(p.rest));
        const CommandSyntax* queued = FindCommand(word);
        if (queued == nullptr || !queued->queueable) {
            p.error = "queue takes move, press, release, click, key or type";
            return false;
        }
    }
    const CommandSyntax* command = FindCommand(word);
    if (command == nullptr) {
        p.error = "unknown command \"" + word + "\"";
        return false;
    }
    return command->parse(word, p, step);
}

}  // namespace

std::variant<std::vector<ScenarioStep>, ScenarioParseError> ParseScenario(std::string_view text) {
    std::vector<ScenarioStep> steps;
    int lineNo = 0;
    std::size_t pos = 0;
    // A newline at the very end starts no further line, and an empty text gives an empty list of
    // steps.
    while (pos < text.size()) {
        const std::size_t nl = text.find('\n', pos);
        std::string_view raw =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        // Moved on before the tests below, as the continue for blank lines and comments would
        // otherwise repeat the same line forever.
        pos = nl == std::string_view::npos ? text.size() : nl + 1;
        // Skipped lines are counted too, so the number agrees with what an editor shows.
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r') {
            raw.remove_suffix(1);
        }
        const std::string_view line = Trim(raw);
        // A # begins a comment only as the first character after blanks; later in a line it
        // belongs to the arguments.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        ScenarioStep step;
        step.line = lineNo;
        // Copied with its outer blanks, which ParseType needs, and without the carriage return.
        step.text = std::string(raw);
        LineParser p{line, {}};
        if (!ParseLine(line, p, step)) {
            // The steps read so far are dropped, so a script with one bad line does not run at
            // all.
            return ScenarioParseError{lineNo, p.error};
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

}  // namespace shell
