// Text pictures over SDL_ttf: the glyphs rendered once and blended onto surfaces.
#include "platform/TextPicture.h"

#include <SDL_ttf.h>

#include <string>

#include "platform/Font.h"
#include "platform/SdlInternal.h"

namespace platform {

struct TextPicture::Impl {
    SDL_Surface* glyphs = nullptr;
    ~Impl() {
        if (glyphs)
            SDL_FreeSurface(glyphs);
    }
};

TextPicture::TextPicture() : impl_(std::make_unique<Impl>()) {}

TextPicture::TextPicture(const Font& font, std::string_view utf8, Rgb c) : TextPicture() {
    impl_->glyphs = RenderGlyphs(font, utf8, c);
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
    SDL_Rect dr{x, y, 0, 0};
    SDL_BlitSurface(glyphs, nullptr, d, &dr);
}

}  // namespace platform
