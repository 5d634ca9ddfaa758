// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts over SDL_ttf, opened from the embedded DejaVu files and cached per face and style.
#include "platform/Font.h"

#include <SDL_ttf.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "platform/Resources.h"
#include "platform/SdlInternal.h"
#include "platform/Strings.h"

namespace platform {

// Opens the embedded font files through SDL_ttf and measures and draws UTF-8 text with them. Each
// Font shares an Impl from one cache, so fonts of equal face, pixel size and style use the same
// TTF_Font. The cache owns these handles and closes them when the program ends. A font that could
// not be opened keeps a null handle, with which measuring gives 0 and drawing does nothing.
struct Font::Impl {
    TTF_Font* font = nullptr;  // owned by the cache
};

namespace {

using FontKey = std::tuple<FontFace, int, bool, bool, bool>;

// Keeps SDL_ttf initialised and every opened font until the end of the program.
class FontCache {
public:
    static FontCache& Get() {
        static FontCache cache;
        return cache;
    }
    std::shared_ptr<Font::Impl> Open(FontFace face, int px, bool bold, bool italic,
                                     bool underline) {
        // The key holds pixels, not points, so 8 pt (10.67) and 8.25 pt (11) share the entry for
        // 11 pixels.
        FontKey key{face, px, bold, italic, underline};
        auto it = fonts_.find(key);
        if (it != fonts_.end())
            return it->second;
        auto impl = std::make_shared<Font::Impl>();
        // Only Sans has a bold file. Bold Mono is thickened by the style set below, and this flag
        // keeps the bold file from being thickened again.
        const bool boldFile = face == FontFace::Sans && bold;
        const char* name = face == FontFace::Mono ? "fonts/DejaVuSansMono.ttf"
                           : boldFile             ? "fonts/DejaVuSans-Bold.ttf"
                                                  : "fonts/DejaVuSans.ttf";
        if (ready_) {
            if (auto bytes = FindResource(name)) {
                // SDL_RWFromConstMem does not copy the bytes, and SDL_ttf reads glyphs from them
                // while the font is open, so the resource must stay in place. The 1 below lets
                // SDL_ttf close rw.
                SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
                impl->font = TTF_OpenFontRW(rw, 1, px);
            }
        }
        if (impl->font) {
            int style = TTF_STYLE_NORMAL;
            if (bold && !boldFile)
                style |= TTF_STYLE_BOLD;
            if (italic)
                style |= TTF_STYLE_ITALIC;
            if (underline)
                style |= TTF_STYLE_UNDERLINE;
            TTF_SetFontStyle(impl->font, style);
        }
        // A failed opening is stored as well, so it is not tried again for this key.
        fonts_[key] = impl;
        return impl;
    }

private:
    FontCache() { ready_ = TTF_WasInit() || TTF_Init() == 0; }
    // Fonts are closed before SDL_ttf shuts down. A Font that outlives the cache then finds a null
    // handle, not a closed one.
    ~FontCache() {
        for (auto& [key, impl] : fonts_)
            if (impl->font) {
                TTF_CloseFont(impl->font);
                impl->font = nullptr;
            }
        if (ready_)
            TTF_Quit();
    }
    bool ready_ = false;
    std::map<FontKey, std::shared_ptr<Font::Impl>> fonts_;
};

}  // namespace

FontFace FaceForName(std::string_view name) {
    const std::string lower = AsciiLowerCopy(name);
    if (lower.find("courier") != std::string::npos || lower.find("mono") != std::string::npos ||
        lower.find("fixedsys") != std::string::npos || lower.find("consol") != std::string::npos)
        return FontFace::Mono;
    return FontFace::Sans;
}

int PointsToPixels(float points) {
    return int(std::lround(points * 96.0f / 72.0f));
}

Font::Font(FontFace face, float pointSize, bool bold, bool italic, bool underline)
    : face_(face), pointSize_(pointSize), bold_(bold), italic_(italic), underline_(underline) {
    impl_ = FontCache::Get().Open(face, std::max(1, PointsToPixels(pointSize)), bold, italic,
                                  underline);
}

Font Font::Default() {
    return Font(FontFace::Sans, 8.25f, true);
}

bool Font::Valid() const {
    return impl_->font != nullptr;
}

int Font::TextWidth(std::string_view utf8) const {
    if (!impl_->font || utf8.empty())
        return 0;
    // A string_view need not end in a zero byte, which SDL_ttf expects, hence the copy.
    std::string text(utf8);
    int w = 0, h = 0;
    TTF_SizeUTF8(impl_->font, text.c_str(), &w, &h);
    return w;
}

int Font::TextHeight() const {
    return impl_->font ? TTF_FontHeight(impl_->font) : 0;
}

int Font::LineHeight() const {
    return impl_->font ? TTF_FontLineSkip(impl_->font) : 0;
}

// The caller owns the returned surface and must free it; null means no font, no text or a failed
// rendering.
SDL_Surface* RenderGlyphs(const Font& font, std::string_view utf8, Rgb c) {
    TTF_Font* f = font.GetImpl()->font;
    if (!f || utf8.empty())
        return nullptr;
    std::string text(utf8);
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{c.r, c.g, c.b, 255});
    if (glyphs)
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
    return glyphs;
}

void Surface::DrawText(const Font& font, int x, int y, std::string_view utf8, Rgb c) {
    SDL_Surface* d = PlainSurface(*this);
    if (!d)
        return;
    SDL_Surface* glyphs = RenderGlyphs(font, utf8, c);
    if (!glyphs)
        return;
    // SDL reads only x and y of the target rectangle; the size comes from the glyphs.
    SDL_Rect dr{x, y, 0, 0};
    SDL_BlitSurface(glyphs, nullptr, d, &dr);
    SDL_FreeSurface(glyphs);
}

}  // namespace platform
