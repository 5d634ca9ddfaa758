// SPDX-License-Identifier: GPL-3.0-or-later
// Mouse cursors made from pictures, and the choice of the active cursor.
#pragma once

#include <memory>

#include "platform/Surface.h"
#include "platform/Types.h"

namespace platform {

class Cursor {
public:
    // image pixels of colour key are transparent; (hotX, hotY) is the hot spot.
    Cursor(const Surface& image, int hotX, int hotY, Rgb key = kIconKey);
    ~Cursor();
    Cursor(Cursor&&) noexcept;
    Cursor& operator=(Cursor&&) noexcept;
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    // False when the video driver could not make the cursor (the offscreen driver refuses
    // colour cursors); setting such a cursor active is harmless.
    bool Valid() const;
    int HotX() const { return hotX_; }
    int HotY() const { return hotY_; }
    const Surface& Image() const { return image_; }

    struct Impl;
    Impl* GetImpl() const { return impl_.get(); }

private:
    Surface image_;
    int hotX_, hotY_;
    std::unique_ptr<Impl> impl_;
};

// A cursor that stands for the system's own arrow: a panel given it shows the arrow instead of
// the cursor of the panels around it.
const Cursor* SystemArrowCursor();

// Makes the cursor the mouse pointer, its picture scaled by a whole number (as the window it
// is shown over); nullptr is the system arrow. The cursor must stay alive while it is active.
void SetActiveCursor(const Cursor* cursor, int scale = 1);
const Cursor* ActiveCursor();

}  // namespace platform
