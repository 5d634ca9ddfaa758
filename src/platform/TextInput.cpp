// SPDX-License-Identifier: GPL-3.0-or-later
// Starting and stopping SDL's text input as the focus moves into and out of text boxes.
#include "platform/TextInput.h"

#include <SDL.h>

#include "platform/EventLoopImpl.h"
#include "platform/Window.h"

namespace platform {

namespace {

bool TextBoxHasFocus(const EventLoop& loop) {
    for (const Window* w : loop.GetImpl().windows) {
        const Panel* focus = w->FocusPanel();
        if (w->Active() && focus != nullptr && focus->Shown() && focus->TakesText())
            return true;
    }
    return false;
}

}  // namespace

void UpdateTextInput(const EventLoop& loop) {
    // SDL starts text input with its video (on X11 among others), so the state is set either way.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return;
    const bool wanted = TextBoxHasFocus(loop);
    if (wanted == TextInputOn())
        return;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

bool TextInputOn() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_IsTextInputActive() == SDL_TRUE;
}

}  // namespace platform
