// Modal message boxes over SDL, recorded (and printed) when there is no display.
#include "platform/MessageBox.h"

#include <SDL.h>

#include <iostream>

#include "platform/Platform.h"

namespace platform {

namespace {
std::optional<ShownMessage> gLast;
}

void ShowMessageBox(const std::string& title, const std::string& text, MessageBoxIcon icon) {
    gLast = ShownMessage{title, text};
    if (!IsHeadless()) {
        const Uint32 flags = icon == MessageBoxIcon::Error     ? SDL_MESSAGEBOX_ERROR
                             : icon == MessageBoxIcon::Warning ? SDL_MESSAGEBOX_WARNING
                                                               : SDL_MESSAGEBOX_INFORMATION;
        if (SDL_ShowSimpleMessageBox(flags, title.c_str(), text.c_str(), nullptr) == 0)
            return;
    }
    std::cerr << title << ": " << text << '\n';
}

std::optional<ShownMessage> LastMessageBox() {
    return gLast;
}

void ClearLastMessageBox() {
    gLast.reset();
}

}  // namespace platform
