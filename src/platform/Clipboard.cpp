// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard through SDL, whose text is freed with SDL_free.
#include "platform/Clipboard.h"

#include <SDL.h>

#include <memory>

#include "platform/Platform.h"

namespace platform {

namespace {
struct SdlFree {
    void operator()(char* p) const { SDL_free(p); }
};
}  // namespace

std::string ClipboardText() {
    if (!InitVideo())
        return {};
    const std::unique_ptr<char, SdlFree> text(SDL_GetClipboardText());
    return text ? std::string(text.get()) : std::string();
}

bool SetClipboardText(const std::string& utf8) {
    return InitVideo() && SDL_SetClipboardText(utf8.c_str()) == 0;
}

}  // namespace platform
