// SPDX-License-Identifier: GPL-3.0-or-later
// Text pictures over SDL_ttf: the glyphs rendered once and blended onto surfaces.
#include "platform/TextPicture.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/Font.h"
#include "platform/PixelBlend.h"
#include "platform/SdlInternal.h"

namespace platform {

struct TextPicture::Impl {
    SDL_Surface* glyphs = nullptr;
    int dx = 0, dy = 0;  // where the glyphs' box lies in the rendered line
    ~Impl() {
        if (glyphs)
            SDL_FreeSurface(glyphs);
    }
};

namespace {

// The smallest box holding every pixel that is not wholly transparent, or an empty box. The
// rest of a rendered line leaves what it is drawn onto as it is, so it need not be blended.
SDL_Rect InkBox(SDL_Surface* s) {
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    const Uint32 alphaMask = s->format->Amask;
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] & alphaMask) != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    return x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Blends the glyphs onto d at (x, y) inside d's clip rectangle. Several pixels at a time where
// that gives SDL's pixels; SDL's blit, one pixel at a time, took most of a living town's idle
// frames.
void BlendGlyphs(SDL_Surface* glyphs, SDL_Surface* d, int x, int y) {
    SDL_Rect from;
    SDL_Point to;
    if (glyphs->format->format != SDL_PIXELFORMAT_ARGB8888 || d->format->format != kSurfaceFormat ||
        SDL_MUSTLOCK(glyphs) || SDL_MUSTLOCK(d) || !BlendPixelsLikeSdl()) {
        SDL_Rect dr{x, y, 0, 0};
        SDL_BlitSurface(glyphs, nullptr, d, &dr);
        return;
    }
    if (!ClipBlit(glyphs, Rect{0, 0, glyphs->w, glyphs->h}, d, x, y, from, to))
        return;
    for (int row = 0; row < from.h; ++row) {
        const auto* src =
            reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(glyphs->pixels) +
                                                   (from.y + row) * glyphs->pitch) +
            from.x;
        auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(d->pixels) +
                                                     (to.y + row) * d->pitch) +
                    to.x;
        BlendPixels(src, dst, from.w);
    }
}

}  // namespace

TextPicture::TextPicture() : impl_(std::make_unique<Impl>()) {}

TextPicture::TextPicture(const Font& font, std::string_view utf8, Rgb c) : TextPicture() {
    SDL_Surface* line = RenderGlyphs(font, utf8, c);
    if (!line)
        return;
    SDL_Surface* glyphs = nullptr;
    if (line->format->BytesPerPixel == 4 && line->format->Amask != 0 && !SDL_MUSTLOCK(line)) {
        const SDL_Rect box = InkBox(line);
        if (box.w > 0) {
            glyphs = SDL_CreateRGBSurfaceWithFormat(0, box.w, box.h, 32, line->format->format);
            if (glyphs) {
                for (int y = 0; y < box.h; ++y)
                    std::memcpy(static_cast<Uint8*>(glyphs->pixels) + y * glyphs->pitch,
                                static_cast<const Uint8*>(line->pixels) +
                                    (box.y + y) * line->pitch + box.x * 4,
                                std::size_t(box.w) * 4);
                SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
                impl_->dx = box.x;
                impl_->dy = box.y;
            }
        }
    }
    if (glyphs)
        SDL_FreeSurface(line);
    else
        glyphs = line;  // drawn as rendered
    impl_->glyphs = glyphs;
}

TextPicture::~TextPicture() = default;
TextPicture::TextPicture(TextPicture&& o) noexcept : impl_(std::make_unique<Impl>()) {
    impl_.swap(o.impl_);
}
TextPicture& TextPicture::operator=(TextPicture&& o) noexcept {
    impl_.swap(o.impl_);
    return *this;
}

bool TextPicture::Valid() const {
    return impl_->glyphs != nullptr;
}

void Surface::DrawText(const TextPicture& text, int x, int y) {
    SDL_Surface* d = PlainSurface(*this);
    SDL_Surface* glyphs = text.GetImpl()->glyphs;
    if (!d || !glyphs)
        return;
    BlendGlyphs(glyphs, d, x + text.GetImpl()->dx, y + text.GetImpl()->dy);
}

Rect TextPicture::InkArea() const {
    const SDL_Surface* glyphs = impl_->glyphs;
    return glyphs ? Rect{impl_->dx, impl_->dy, glyphs->w, glyphs->h} : Rect{};
}

void DrawTextClipped(Surface& surface, const TextPicture& text, int x, int y, Rect clip) {
    SDL_Surface* d = PlainSurface(surface);
    SDL_Surface* glyphs = text.GetImpl()->glyphs;
    if (!d || !glyphs || clip.Empty())
        return;
    const SDL_Rect box{clip.x, clip.y, clip.w, clip.h};
    SDL_SetClipRect(d, &box);
    BlendGlyphs(glyphs, d, x + text.GetImpl()->dx, y + text.GetImpl()->dy);
    SDL_SetClipRect(d, nullptr);
}

}  // namespace platform
