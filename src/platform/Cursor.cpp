// Colour mouse cursors over SDL_Cursor, and the active-cursor choice.
#include "platform/Cursor.h"

#include "platform/Platform.h"
#include "platform/SdlInternal.h"

namespace platform {

struct Cursor::Impl {
    SDL_Cursor* cursor = nullptr;
    ~Impl() {
        if (cursor)
            SDL_FreeCursor(cursor);
    }
};

namespace {
const Cursor* gActive = nullptr;
}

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
        for (int x = 0; x < argb->w; ++x)
            row[x] = (row[x] & 0xFFFFFFu) == keyPixel ? 0u : (row[x] | 0xFF000000u);
    }
    impl_->cursor = SDL_CreateColorCursor(argb, hotX, hotY);  // may fail offscreen
    SDL_FreeSurface(argb);
}

Cursor::~Cursor() {
    if (gActive == this)
        SetActiveCursor(nullptr);
}

Cursor::Cursor(Cursor&& o) noexcept
    : image_(std::move(o.image_)), hotX_(o.hotX_), hotY_(o.hotY_), impl_(std::move(o.impl_)) {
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
        impl_.swap(o.impl_);
        if (gActive == &o)
            gActive = this;
    }
    return *this;
}

bool Cursor::Valid() const {
    return impl_->cursor != nullptr;
}

void SetActiveCursor(const Cursor* cursor) {
    if (cursor == gActive)
        return;
    gActive = cursor;
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return;
    SDL_Cursor* c = cursor ? cursor->GetImpl()->cursor : nullptr;
    SDL_SetCursor(c ? c : SDL_GetDefaultCursor());
}

const Cursor* ActiveCursor() {
    return gActive;
}

}  // namespace platform
