// SPDX-License-Identifier: GPL-3.0-or-later
// Posting made-up mouse and key events to SDL's queue.
#include "platform/SyntheticInput.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "platform/Window.h"

namespace platform {

namespace {

// Builds SDL events by hand and pushes them one at a time, running the caller's callback after
// each push so it can let the queue drain before the next. The mouse functions post one event
// each, its position first mapped through the window. A key press becomes down, perhaps text, then
// up, while longer text is cut into event-sized pieces. SDL_PushEvent copies the event, so callers
// can build it on the stack and reuse it. The callback must not be empty, since calling an empty
// std::function throws.
void Post(SDL_Event& e, const std::function<void()>& delivered) {
    SDL_PushEvent(&e);
    delivered();
}

// The text a key types, or 0.
char TypedChar(const std::string& name, SDL_Keycode key, Uint16 mod) {
    if ((mod & (KMOD_CTRL | KMOD_ALT)) != 0) {
        return 0;
    }
    // SDL's name for this key is a whole word, so the single-character test below would miss it.
    if (key == SDLK_SPACE) {
        return ' ';
    }
    if (name.size() == 1 && std::isgraph(static_cast<unsigned char>(name[0]))) {
        const auto c = static_cast<unsigned char>(name[0]);
        // Case follows the Shift bit and not the spelling: "A" alone types "a", and "Shift+a"
        // types "A".
        return static_cast<char>((mod & KMOD_SHIFT) != 0 ? std::toupper(c) : std::tolower(c));
    }
    return 0;
}

bool StartsWithIgnoreCase(const std::string& s, std::string_view prefix) {
    if (s.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i]))) {
            return false;
        }
    }
    return true;
}

// Takes the leading "Ctrl+", "Shift+" and "Alt+" off name; the modifiers they hold.
Uint16 TakeModifiers(std::string& name) {
    static constexpr std::pair<std::string_view, Uint16> kPrefixes[] = {
        {"Ctrl+", KMOD_LCTRL}, {"Shift+", KMOD_LSHIFT}, {"Alt+", KMOD_LALT}};
    Uint16 mod = 0;
    // Passes repeat until one strips nothing, so the order of modifiers is free: "Shift+Ctrl+S"
    // loses "Shift+" in the first pass and "Ctrl+" in the second.
    for (bool found = true; found;) {
        found = false;
        for (const auto& [prefix, bit] : kPrefixes) {
            // The strict comparison leaves at least one character as the key: "Ctrl++" becomes
            // "+", and a bare "Ctrl+" stays whole.
            if (name.size() > prefix.size() && StartsWithIgnoreCase(name, prefix)) {
                mod = static_cast<Uint16>(mod | bit);
                name.erase(0, prefix.size());
                found = true;
            }
        }
    }
    return mod;
}

}  // namespace

void PostMouseButton(const Window& window, MouseButton button, bool down, int x, int y,
                     const std::function<void()>& delivered) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = window.SdlId();
    // The values of MouseButton are mask bits (Middle is 4), while SDL numbers middle 2 and right
    // 3, so a cast would not do.
    e.button.button = button == MouseButton::Left    ? SDL_BUTTON_LEFT
                      : button == MouseButton::Right ? SDL_BUTTON_RIGHT
                                                     : SDL_BUTTON_MIDDLE;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    // The window shows its client pixels scaled; the event carries the display's position.
    const Point at = window.ToScreen({x, y});
    e.button.x = at.x;
    e.button.y = at.y;
    Post(e, delivered);
}

void PostMouseMotion(const Window& window, int x, int y, const std::function<void()>& delivered) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = window.SdlId();
    const Point at = window.ToScreen({x, y});
    e.motion.x = at.x;
    e.motion.y = at.y;
    Post(e, delivered);
}

void PostMouseWheel(const Window& window, int dy, int x, int y,
                    const std::function<void()>& delivered) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = window.SdlId();
    e.wheel.y = dy;
    e.wheel.preciseY = static_cast<float>(dy);
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    const Point at = window.ToScreen({x, y});
    e.wheel.mouseX = at.x;
    e.wheel.mouseY = at.y;
    Post(e, delivered);
}

bool PostKeyPress(const Window& window, const std::string& chord,
                  const std::function<void()>& delivered) {
    std::string name = chord;
    const Uint16 mod = TakeModifiers(name);
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    // Leaves before anything is posted, so an unknown name causes no half-finished press and no
    // callback.
    if (key == SDLK_UNKNOWN) {
        return false;
    }
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = window.SdlId();
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    // The modifiers travel only as flags in these events; no key events of their own are posted
    // for them.
    e.key.keysym.mod = mod;
    Post(e, delivered);
    if (const char c = TypedChar(name, key, mod)) {
        SDL_Event t{};
        t.type = SDL_TEXTINPUT;
        t.text.windowID = window.SdlId();
        t.text.text[0] = c;
        Post(t, delivered);
    }
    // The same event is reused, so the release carries the key, scancode and modifiers of the
    // press.
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    Post(e, delivered);
    return true;
}

// Joined together, the pieces give back the input. With maxBytes 2, "aé" (61 C3 A9) would be cut
// before A9, so the cut moves back to 1 and the pieces are "a" and "é".
std::vector<std::string> SplitTextEvents(const std::string& utf8, std::size_t maxBytes) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start < utf8.size()) {
        // Back to the start of the sequence that would be cut (continuation bytes are 10xxxxxx).
        std::size_t cut = std::min(start + maxBytes, utf8.size());
        while (cut > start && cut < utf8.size() &&
               (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        if (cut == start) {  // no whole sequence fits: pass this one on whole
            // Taking at least one byte moves start forward each round, so the loop ends even when
            // maxBytes is 0.
            cut = start + 1;
            while (cut < utf8.size() && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80) {
                ++cut;
            }
        }
        pieces.push_back(utf8.substr(start, cut - start));
        start = cut;
    }
    return pieces;
}

void PostText(const Window& window, const std::string& utf8,
              const std::function<void()>& delivered) {
    constexpr std::size_t kRoom = SDL_TEXTINPUTEVENT_TEXT_SIZE - 1;  // and the closing zero
    // Empty text yields no pieces, so nothing is posted and the callback never runs.
    for (const std::string& piece : SplitTextEvents(utf8, kRoom)) {
        SDL_Event t{};
        t.type = SDL_TEXTINPUT;
        t.text.windowID = window.SdlId();
        // A piece longer than the room is a broken sequence: what fits of it goes.
        SDL_strlcpy(t.text.text, piece.c_str(), sizeof t.text.text);
        Post(t, delivered);
    }
}

}  // namespace platform
