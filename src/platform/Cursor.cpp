// SPDX-License-Identifier: GPL-3.0-or-later
// Colour mouse cursors over SDL_Cursor, and the active-cursor choice.
#include "platform/Cursor.h"

#include <algorithm>
#include <map>

#include "platform/Platform.h"
#include "platform/SdlInternal.h"

namespace platform {

// Turns pictures into SDL colour cursors and tracks which one is the mouse pointer. The
// constructor makes the plain-size cursor and keeps its ARGB picture; SetActiveCursor gets larger
// sizes through ScaledCursor, which builds them from that picture on first use and caches them
// here. This struct owns those SDL objects and frees them. gActive is a bare pointer, so
// destroying or moving a Cursor has to clear or redirect it.
struct Cursor::Impl {
    SDL_Cursor* cursor = nullptr;
    SDL_Surface* argb = nullptr;  // the picture with its transparency, for scaled copies
    std::map<int, SDL_Cursor*> scaled;
    ~Impl() {
        if (cursor)
            SDL_FreeCursor(cursor);
        for (auto& [n, c] : scaled)
            if (c)
                SDL_FreeCursor(c);
        if (argb)
            SDL_FreeSurface(argb);
    }
};

namespace {
const Cursor* gActive = nullptr;
int gActiveScale = 1;

// The cursor at n times its size (made once), or the plain one where that cannot be made.
SDL_Cursor* ScaledCursor(const Cursor& cursor, int n) {
    Cursor::Impl& impl = *cursor.GetImpl();
    if (n <= 1 || !impl.cursor || !impl.argb)
        return impl.cursor;
    auto found = impl.scaled.find(n);
    // A null entry records a failed attempt, so that size is not tried again and the plain cursor
    // stands in.
    if (found != impl.scaled.end())
        return found->second ? found->second : impl.cursor;
    SDL_Cursor* made = nullptr;
    const SDL_Surface* src = impl.argb;
    if (SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, src->w * n, src->h * n, 32,
                                                          SDL_PIXELFORMAT_ARGB8888)) {
        for (int y = 0; y < big->h; ++y) {
            // Each source pixel becomes an n by n block: with n = 3, columns 0 to 2 read source
            // column 0 and columns 3 to 5 read column 1.
            const auto* from = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(src->pixels) + (y / n) * src->pitch);
            auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(big->pixels) + y * big->pitch);
            for (int x = 0; x < big->w; ++x)
                to[x] = from[x / n];
        }
        made = SDL_CreateColorCursor(big, cursor.HotX() * n, cursor.HotY() * n);
        SDL_FreeSurface(big);
    }
    impl.scaled[n] = made;
    return made ? made : impl.cursor;
}
}  // namespace

Cursor::Cursor(const Surface& image, int hotX, int hotY, Rgb key)
    : image_(image.Clone()), hotX_(hotX), hotY_(hotY), impl_(std::make_unique<Impl>()) {
    SDL_Surface* src = PlainSurface(image_);
    if (!src || !InitVideo())
        return;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb)
        return;
    const Uint32 keyPixel = PackRgb(key);
    for (int y = 0; y < argb->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb->pixels) + y * argb->pitch);
        // Key-coloured pixels become 0, fully transparent; the rest get alpha 255. The mask keeps
        // the source's own alpha out of the comparison.
        for (int x = 0; x < argb->w; ++x)
            row[x] = (row[x] & 0xFFFFFFu) == keyPixel ? 0u : (row[x] | 0xFF000000u);
    }
    impl_->cursor = SDL_CreateColorCursor(argb, hotX, hotY);  // may fail offscreen
    impl_->argb = argb;
}

Cursor::~Cursor() {
    // impl_ still exists here, so the pointer changes to the default before its SDL cursor is
    // freed.
    if (gActive == this)
        SetActiveCursor(nullptr);
}

Cursor::Cursor(Cursor&& o) noexcept
    : image_(std::move(o.image_)), hotX_(o.hotX_), hotY_(o.hotY_), impl_(std::move(o.impl_)) {
    // Valid and ScaledCursor dereference impl_ unchecked, so the moved-from cursor needs an empty
    // one.
    o.impl_ = std::make_unique<Impl>();
    if (gActive == &o)
        gActive = this;
}

Cursor& Cursor::operator=(Cursor&& o) noexcept {
    if (this != &o) {
        if (gActive == this)
            SetActiveCursor(nullptr);
        image_ = std::move(o.image_);
        hotX_ = o.hotX_;
        hotY_ = o.hotY_;
        // The old SDL cursors pass to o and are freed with it.
        impl_.swap(o.impl_);
        if (gActive == &o)
            gActive = this;
    }
    return *this;
}

bool Cursor::Valid() const {
    return impl_->cursor != nullptr;
}

const Cursor* SystemArrowCursor() {
    // No picture: the video driver makes no cursor of it, so setting it shows the default.
    static const Cursor arrow(Surface(), 0, 0);
    return &arrow;
}

void SetActiveCursor(const Cursor* cursor, int scale) {
    scale = std::max(scale, 1);
    if (cursor == gActive && scale == gActiveScale)
        return;
    // Recorded before the video check, so ActiveCursor reports the choice even when nothing can be
    // shown.
    gActive = cursor;
    gActiveScale = scale;
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return;
    SDL_Cursor* c = cursor ? ScaledCursor(*cursor, scale) : nullptr;
    SDL_SetCursor(c ? c : SDL_GetDefaultCursor());
}

const Cursor* ActiveCursor() {
    return gActive;
}

}  // namespace platform
