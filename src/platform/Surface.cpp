// SPDX-License-Identifier: GPL-3.0-or-later
// The offscreen surface over SDL_Surface: fills, blits, lines, pixels and PNG files.
#include "platform/Surface.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/SdlInternal.h"

namespace platform {

namespace {

// Implements Surface on top of an SDL_Surface held in its Impl. The drawing calls here fetch their
// target through PlainSurface, which first removes a colour key left by KeyedSurface, so that the
// pixels are decoded and can be written. Copies go row by row through ClipBlit when both surfaces
// have the game's format and need no lock, and through SDL's own blit otherwise. The keyed flag
// and key in Impl must match what is set on the SDL surface, so code that replaces or re-keys that
// surface has to update them too. Decoded images are converted to the same format before they
// become a Surface.
SDL_Surface* NewSdlSurface(int w, int h) {
    if (w <= 0 || h <= 0)
        return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kSurfaceFormat);
    if (s)
        SDL_FillRect(s, nullptr, 0);
    return s;
}

SDL_Rect ToSdl(Rect r) {
    return SDL_Rect{r.x, r.y, r.w, r.h};
}

// Pixel access that copes with RLE-encoded (keyed) surfaces.
class PixelLock {
public:
    // locked_ is set only when a lock was needed and obtained, so the destructor releases exactly
    // what was taken here.
    explicit PixelLock(SDL_Surface* s) : s_(s) {
        locked_ = s_ && SDL_MUSTLOCK(s_) && SDL_LockSurface(s_) == 0;
    }
    ~PixelLock() {
        if (locked_)
            SDL_UnlockSurface(s_);
    }
    // pitch counts bytes and can exceed the width times four, hence the byte arithmetic before the
    // cast. y is not checked; callers keep it inside the surface.
    Uint32* Row(int y) const {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s_->pixels) + y * s_->pitch);
    }

private:
    SDL_Surface* s_;
    bool locked_ = false;
};

}  // namespace

bool ClipBlit(const SDL_Surface* s, Rect srcRect, const SDL_Surface* d, int dx, int dy,
              SDL_Rect& from, SDL_Point& to) {
    int sx = srcRect.x, sy = srcRect.y, w = srcRect.w, h = srcRect.h;
    // Cutting the source's left side moves the target by the same amount, so the kept pixels land
    // where they would have anyway: x -2, width 5 and dx -1 become x 0, width 3 and dx 1.
    if (sx < 0) {
        w += sx;
        dx -= sx;
        sx = 0;
    }
    // The width can turn negative here, when the rectangle starts beyond the source. The later
    // steps only reduce it further, so a single test at the end is enough.
    w = std::min(w, s->w - sx);
    if (sy < 0) {
        h += sy;
        dy -= sy;
        sy = 0;
    }
    h = std::min(h, s->h - sy);
    const SDL_Rect& clip = d->clip_rect;
    // Cutting at the target's left edge skips as many source columns: with the clip at 0, dx -3
    // and width 8 give dx 0, width 5 and a source start 3 further right.
    if (const int cut = clip.x - dx; cut > 0) {
        w -= cut;
        dx += cut;
        sx += cut;
    }
    if (const int cut = dx + w - clip.x - clip.w; cut > 0)
        w -= cut;
    if (const int cut = clip.y - dy; cut > 0) {
        h -= cut;
        dy += cut;
        sy += cut;
    }
    if (const int cut = dy + h - clip.y - clip.h; cut > 0)
        h -= cut;
    if (w <= 0 || h <= 0)
        return false;
    // from and to are written only on success, so callers must not read them after false.
    from = SDL_Rect{sx, sy, w, h};
    to = SDL_Point{dx, dy};
    return true;
}

namespace {

// Drops the colour key and its RLE encoding. The pixels are decoded right away, while SDL still
// knows the key they were encoded with (it refills transparent runs with the current key).
void Unkey(Surface::Impl& impl) {
    SDL_SetColorKey(impl.surface, SDL_FALSE, 0);
    SDL_SetSurfaceRLE(impl.surface, 0);
    if (SDL_LockSurface(impl.surface) == 0)
        SDL_UnlockSurface(impl.surface);
    // The old key stays in impl.key, which means something only while keyed is true.
    impl.keyed = false;
}

// Blits srcRect of s to (dx, dy) of d; nothing when either is missing.
void Blit(SDL_Surface* s, Rect srcRect, SDL_Surface* d, int dx, int dy) {
    if (!d || !s)
        return;
    // SDL_BlitSurface ignores the size in the target rectangle and writes the clipped result back
    // into it, so it gets local rectangles.
    SDL_Rect sr = ToSdl(srcRect);
    SDL_Rect dr{dx, dy, 0, 0};
    SDL_BlitSurface(s, &sr, d, &dr);
}

// Both plain 32-bit surfaces of the game's own pixel format, whose rows can be copied directly.
bool DirectPixels(const SDL_Surface* s, const SDL_Surface* d) {
    return s->format->format == kSurfaceFormat && d->format->format == kSurfaceFormat &&
           !SDL_MUSTLOCK(s) && !SDL_MUSTLOCK(d);
}

const Uint32* ConstRow(const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch) + x;
}
Uint32* Row(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch) + x;
}

// The plain copy of a blit with blending off: row by row, as fast as the C library copies.
void CopyPixels(const SDL_Surface* s, const SDL_Rect& from, SDL_Surface* d, SDL_Point to) {
    // Only the rectangle's own pixels are copied, not the whole pitch, which would overwrite
    // target pixels beside it. There are no bounds checks here: the rectangle must come from
    // ClipBlit.
    const std::size_t bytes = std::size_t(from.w) * sizeof(Uint32);
    for (int y = 0; y < from.h; ++y)
        std::memmove(Row(d, to.x, to.y + y), ConstRow(s, from.x, from.y + y), bytes);
}

// The copy of a blit with a colour key: pixels equal to the key (all 32 bits, as SDL compares
// them on surfaces without alpha) leave the target as it is.
void CopyKeyedPixels(const SDL_Surface* s, const SDL_Rect& from, SDL_Surface* d, SDL_Point to,
                     Uint32 key) {
    for (int y = 0; y < from.h; ++y) {
        const Uint32* src = ConstRow(s, from.x, from.y + y);
        Uint32* dst = Row(d, to.x, to.y + y);
        for (int x = 0; x < from.w; ++x)
            dst[x] = src[x] == key ? dst[x] : src[x];
    }
}

}  // namespace

// Although s is const, this may change its SDL state by dropping the key. The pointer still
// belongs to s and is dead after a Resize.
SDL_Surface* PlainSurface(const Surface& s) {
    Surface::Impl* impl = s.GetImpl();
    if (!impl->surface)
        return nullptr;
    if (impl->keyed)
        Unkey(*impl);
    return impl->surface;
}

SDL_Surface* KeyedSurface(const Surface& s, Rgb key) {
    Surface::Impl* impl = s.GetImpl();
    if (!impl->surface)
        return nullptr;
    if (impl->keyed && impl->key == key)
        return impl->surface;
    // A different key needs the old encoding undone first, because the transparent runs must be
    // refilled with the key they were encoded with.
    if (impl->keyed)
        Unkey(*impl);
    SDL_SetColorKey(impl->surface, SDL_TRUE, PackRgb(key));
    SDL_SetSurfaceRLE(impl->surface, 1);
    impl->keyed = true;
    impl->key = key;
    return impl->surface;
}

// s is used up in every case: it is either kept or freed after conversion. A failed conversion
// therefore gives an empty surface, and the caller has nothing left to free.
Surface WrapSurface(SDL_Surface* s) {
    Surface out;
    if (!s)
        return out;
    SDL_Surface* converted = s;
    if (s->format->format != kSurfaceFormat) {
        converted = SDL_ConvertSurfaceFormat(s, kSurfaceFormat, 0);
        SDL_FreeSurface(s);
    }
    // With blending off, a blit replaces the target's pixels instead of mixing with them.
    if (converted)
        SDL_SetSurfaceBlendMode(converted, SDL_BLENDMODE_NONE);
    out.GetImpl()->surface = converted;
    return out;
}

// The Impl is allocated even for an empty surface. Emptiness is a null SDL surface inside it,
// which is why the methods can use impl_ without testing it.
Surface::Surface() : impl_(std::make_unique<Impl>()) {}

Surface::Surface(int width, int height) : Surface() {
    Resize(width, height);
}

Surface::~Surface() = default;
// The fresh Impl is swapped into o, so the moved-from object remains a usable empty surface.
Surface::Surface(Surface&& o) noexcept : impl_(std::make_unique<Impl>()) {
    impl_.swap(o.impl_);
}
// The old pixels pass to o and live until o is destroyed or changed; they are not freed here.
Surface& Surface::operator=(Surface&& o) noexcept {
    impl_.swap(o.impl_);
    return *this;
}

Surface Surface::Clone() const {
    Surface out(Width(), Height());
    out.Copy(*this, 0, 0);
    return out;
}

int Surface::Width() const {
    return impl_->surface ? impl_->surface->w : 0;
}
int Surface::Height() const {
    return impl_->surface ? impl_->surface->h : 0;
}
bool Surface::Valid() const {
    return impl_->surface != nullptr;
}

// The old pixels are freed before the new ones are allocated, so they are lost even if the
// allocation fails.
bool Surface::Resize(int w, int h) {
    if (impl_->surface)
        SDL_FreeSurface(impl_->surface);
    impl_->surface = NewSdlSurface(w, h);
    // The new SDL surface has no key. A stale true here would make KeyedSurface return it as
    // already keyed.
    impl_->keyed = false;
    if (impl_->surface)
        SDL_SetSurfaceBlendMode(impl_->surface, SDL_BLENDMODE_NONE);
    return Valid();
}

void Surface::Fill(Rect r, Rgb c) {
    if (SDL_Surface* s = PlainSurface(*this)) {
        SDL_Rect sr = ToSdl(r);
        if (r.w > 0 && r.h > 0)
            SDL_FillRect(s, &sr, PackRgb(c));
    }
}

void Surface::Clear(Rgb c) {
    if (SDL_Surface* s = PlainSurface(*this))
        SDL_FillRect(s, nullptr, PackRgb(c));
}

void Surface::Copy(const Surface& src, Rect srcRect, int dx, int dy) {
    if (&src == this || srcRect.w <= 0 || srcRect.h <= 0)
        return;
    // Fetching the source plain as well keeps a key from an earlier transparent copy from leaving
    // holes in this one.
    SDL_Surface* d = PlainSurface(*this);
    SDL_Surface* s = PlainSurface(src);
    if (!d || !s)
        return;
    if (!DirectPixels(s, d)) {
        Blit(s, srcRect, d, dx, dy);
        return;
    }
    SDL_Rect from;
    SDL_Point to;
    if (ClipBlit(s, srcRect, d, dx, dy, from, to))
        CopyPixels(s, from, d, to);
}

void Surface::Copy(const Surface& src, int dx, int dy) {
    Copy(src, Rect{0, 0, src.Width(), src.Height()}, dx, dy);
}

void Surface::CopyTransparent(const Surface& src, Rect srcRect, int dx, int dy, Rgb key) {
    if (&src == this || srcRect.w <= 0 || srcRect.h <= 0)
        return;
    SDL_Surface* d = PlainSurface(*this);
    // The source is tested here because DirectPixels below dereferences both pointers.
    if (!d || !src.GetImpl()->surface)
        return;
    // Sprites are mostly drawn in part (a frame redraws only the areas that changed), where
    // SDL's run-length encoded blit spends its time finding the first row; a direct pass over
    // the pixels costs the same for any part.
    if (SDL_Surface* s = PlainSurface(src); DirectPixels(s, d)) {
        SDL_Rect from;
        SDL_Point to;
        if (ClipBlit(s, srcRect, d, dx, dy, from, to))
            CopyKeyedPixels(s, from, d, to, PackRgb(key));
        return;
    }
    Blit(KeyedSurface(src, key), srcRect, d, dx, dy);
}

void Surface::Stretch(const Surface& src, Rect srcRect, Rect dstRect) {
    if (&src == this || srcRect.w <= 0 || srcRect.h <= 0 || dstRect.w <= 0 || dstRect.h <= 0)
        return;
    SDL_Surface* d = PlainSurface(*this);
    SDL_Surface* s = PlainSurface(src);
    if (!d || !s)
        return;
    PixelLock sl(s), dl(d);
    for (int y = 0; y < dstRect.h; ++y) {
        int ty = dstRect.y + y;
        if (ty < 0 || ty >= d->h)
            continue;
        // Each target row picks the source row at its start, rounded down: 2 rows onto 5 give 0,
        // 0, 0, 1, 1. Rows outside are skipped rather than cut from the rectangles, so clipping
        // never changes this mapping. The product is 64-bit to avoid overflow.
        int sy = srcRect.y + int((long long)y * srcRect.h / dstRect.h);
        if (sy < 0 || sy >= s->h)
            continue;
        const Uint32* srow = sl.Row(sy);
        Uint32* drow = dl.Row(ty);
        for (int x = 0; x < dstRect.w; ++x) {
            int tx = dstRect.x + x;
            int sx = srcRect.x + int((long long)x * srcRect.w / dstRect.w);
            if (tx < 0 || tx >= d->w || sx < 0 || sx >= s->w)
                continue;
            drow[tx] = srow[sx];
        }
    }
}

void Surface::Line(int x1, int y1, int x2, int y2, Rgb c) {
    SDL_Surface* d = PlainSurface(*this);
    if (!d)
        return;
    PixelLock dl(d);
    const Uint32 p = PackRgb(c);
    // Bresenham; the end point is not drawn.
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    // From (0, 0) to (3, 1), err starts at 3 - 1 = 2 and the pixels drawn are (0, 0), (1, 0) and
    // (2, 1). Equal end points draw nothing.
    int err = dx + dy;
    int x = x1, y = y1;
    while (!(x == x2 && y == y2)) {
        // Points outside are skipped one by one while the walk goes on, since the line may enter
        // the surface later.
        if (x >= 0 && y >= 0 && x < d->w && y < d->h)
            dl.Row(y)[x] = p;
        // Both tests use this one value, taken before err changes, so a single pass can step in x
        // and y for a diagonal move.
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void Surface::RectOutline(Rect r, Rgb c) {
    if (r.w <= 0 || r.h <= 0)
        return;
    // The four strips overlap at the corners, which does no harm with a single colour, and a
    // rectangle one pixel wide or high still works.
    Fill({r.x, r.y, r.w, 1}, c);
    Fill({r.x, r.y + r.h - 1, r.w, 1}, c);
    Fill({r.x, r.y, 1, r.h}, c);
    Fill({r.x + r.w - 1, r.y, 1, r.h}, c);
}

// Reads the surface without removing its key, so a later keyed blit can reuse the set-up.
// PixelLock decodes an RLE surface for the read.
std::optional<Rgb> Surface::GetPixel(int x, int y) const {
    SDL_Surface* s = impl_->surface;
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h)
        return std::nullopt;
    PixelLock l(s);
    return UnpackRgb(l.Row(y)[x]);
}

void Surface::SetPixel(int x, int y, Rgb c) {
    SDL_Surface* s = PlainSurface(*this);
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h)
        return;
    PixelLock l(s);
    l.Row(y)[x] = PackRgb(c);
}

bool Surface::SavePng(const std::string& path) const {
    SDL_Surface* s = impl_->surface;
    if (!s)
        return false;
    // The PNG is written from a temporary 24-bit copy, which leaves out the unused fourth byte. A
    // failed conversion or write returns false.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
    if (!rgb)
        return false;
    bool ok = IMG_SavePNG(rgb, path.c_str()) == 0;
    SDL_FreeSurface(rgb);
    return ok;
}

namespace {

// An image file held in memory, decoded; nullptr when it is not one.
SDL_Surface* DecodeImage(std::span<const std::uint8_t> bytes) {
    // The stream reads the caller's bytes in place, so they must stay alive until decoding ends.
    // The 1 passed to IMG_Load_RW makes it close the stream, on failure too.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    return rw ? IMG_Load_RW(rw, 1) : nullptr;
}

// A decoded image as a surface of ours; nothing when there is none.
std::optional<Surface> Adopted(SDL_Surface* s) {
    if (!s)
        return std::nullopt;
    // WrapSurface takes over s, so it must not be freed here, even when the result is not valid.
    Surface out = WrapSurface(s);
    if (!out.Valid())
        return std::nullopt;
    return out;
}

}  // namespace

std::optional<Surface> Surface::FromPng(std::span<const std::uint8_t> bytes) {
    return Adopted(DecodeImage(bytes));
}

std::optional<Surface> Surface::FromPngKeyed(std::span<const std::uint8_t> bytes, Rgb key) {
    SDL_Surface* s = DecodeImage(bytes);
    if (!s)
        return std::nullopt;
    // Converting to ARGB8888 gives pixels of any source format an alpha value in the top byte,
    // where the loop below reads it.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!rgba)
        return std::nullopt;
    Surface out(rgba->w, rgba->h);
    {
        // The inner block ends both locks before rgba is freed; the destructor would otherwise
        // unlock a freed surface.
        PixelLock sl(rgba), dl(out.impl_->surface);
        // Alpha 127 becomes the key and 128 stays opaque. Opaque pixels lose their alpha byte,
        // matching the zero top byte of PackRgb, because CopyKeyedPixels compares all 32 bits. An
        // opaque pixel that already has the key's colour therefore turns transparent as well.
        for (int y = 0; y < rgba->h; ++y) {
            const Uint32* srow = sl.Row(y);
            Uint32* drow = dl.Row(y);
            for (int x = 0; x < rgba->w; ++x)
                drow[x] = (srow[x] >> 24) < 128 ? PackRgb(key) : (srow[x] & 0xFFFFFFu);
        }
    }
    SDL_FreeSurface(rgba);
    return out;
}

std::optional<Surface> Surface::LoadFile(const std::string& path) {
    return Adopted(IMG_Load(path.c_str()));
}

}  // namespace platform
