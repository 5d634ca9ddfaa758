// Composing one frame of the map view in painter's order.
#include "render/FrameComposer.h"

#include <chrono>

#include "render/Rounding.h"
#include "world/CellList.h"
#include "world/Geometry.h"

namespace render {

namespace {

constexpr int kTileW = world::kTileWidth;  // 64
constexpr int kGroundH = 31;               // height of a ground sprite; sprites stand on row 30
constexpr int kSelectFrontRow = 15;        // first row of SELECT's front half
constexpr int kSelectFrontRows = 16;

int ToPixel(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

platform::Rgb ToRgb(const world::RgbColor& c) {
    return platform::Rgb{c.R, c.G, c.B};
}

}  // namespace

SecondsClock SteadySeconds() {
    return [] {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    };
}

float AverageRenderSeconds(const FrameStats& stats) {
    return stats.FrameCount == 0 ? 0.0f : stats.RenderSeconds / stats.FrameCount;
}

FrameComposer::FrameComposer(const Textures& textures, const platform::Surface& terrain,
                             pcMemDC& backBuffer, const platform::Font& labelFont,
                             const platform::Font& measureFont, SecondsClock clock)
    : textures_(textures),
      terrain_(terrain),
      backBuffer_(backBuffer),
      labelFont_(labelFont),
      measureFont_(measureFont),
      clock_(std::move(clock)) {}

void FrameComposer::DrawSprite(const platform::Surface& picture, int w, int h, int x, int y) {
    backBuffer_.hDC().CopyTransparent(picture, platform::Rect{0, 0, w, h}, x, y,
                                      platform::kPureGreen);
}

void FrameComposer::DrawSelect(int x, int y) {
    DrawSprite(select_->Picture, select_->Picture.Width(), select_->Picture.Height(), x, y);
}

void FrameComposer::Render(world::GameState& state, int viewWidth, int viewHeight) {
    stats_.RenderStart = clock_();
    select_ = textures_.GetTexture("SELECT");
    world::ViewStateRecord& view = state.ViewState;
    platform::Surface& dc = backBuffer_.hDC();
    const int mX = view.mX;
    const int mY = view.mY;

    dc.Fill(platform::Rect{0, 0, viewWidth, viewHeight}, platform::Rgb{0, 0, 0});
    dc.Copy(terrain_, platform::Rect{mX, mY, viewWidth, viewHeight}, 0, 0);

    const bool toolActive = view.ToolActive != world::kFalse;
    if (toolActive) {
        if (select_ != nullptr) {
            DrawSelect(view.CX - mX, view.CY - mY);
        }
        view.SelectionDrawn = world::kTrue;
    }

    if (state.CellList) {
        for (const std::string& entry : *state.CellList) {
            const std::optional<world::CellListPosition> tile = world::ParseCellListEntry(entry);
            if (!tile) {
                continue;
            }
            const int x = tile->X;
            const int y = tile->Y;
            // Horizontal visibility needs nothing but the tile, so it comes before any lookup.
            if (!(x + kTileW > mX && x < mX + viewWidth)) {
                continue;
            }
            const world::cCell* cell = state.cCells.Item(world::CellKey(x, y));
            if (cell == nullptr) {
                continue;
            }
            const std::shared_ptr<world::cBuilding>* found = state.Buildings.Find(cell->Data);
            if (found == nullptr || !*found) {
                continue;
            }
            const world::cBuilding& b = **found;
            const long phase = RoundHalfEven(b.CurPhase);
            if (phase < 1 || phase > static_cast<long>(b.Textures.size())) {
                continue;
            }
            const Texture* sprite = textures_.GetTexture(b.Textures[phase - 1]);
            if (sprite == nullptr) {
                continue;
            }
            const platform::Surface& pic = sprite->Picture;
            const int w = pic.Width();
            const int h = pic.Height();
            // Vertically the sprite's height decides: tall buildings reach up into the view.
            if (!(y + 32 > mY && y - (h - kGroundH) < mY + viewHeight)) {
                continue;
            }
            const int px = ToPixel(b.X - (w - kTileW) / 2.0 - mX);
            const int py = ToPixel(b.Y - (h - kGroundH) - mY);
            DrawSprite(pic, w, h, px, py);

            if (toolActive && b.X == static_cast<float>(view.CX) &&
                b.Y == static_cast<float>(view.CY)) {
                if (world::IsNonCatalogue(b)) {
                    if (select_ != nullptr) {
                        DrawSelect(view.CX - mX, view.CY - mY);
                    }
                } else {
                    // The highlight buffer may be larger than this sprite: copy only its size.
                    DrawSprite(HighlightSprite(*sprite), w, h, px, py);
                    if (select_ != nullptr) {
                        dc.CopyTransparent(
                            select_->Picture,
                            platform::Rect{0, kSelectFrontRow, select_->Picture.Width(),
                                           kSelectFrontRows},
                            view.CX - mX, view.CY - mY + kSelectFrontRow, platform::kPureGreen);
                    }
                }
            }
        }
    }

    for (const auto& [key, label] : state.Transactions) {
        if (!label) {
            continue;
        }
        const int w = measureFont_.TextWidth(label->Amount);
        const int x = ToPixel(label->X + 32 - w / 2 - mX);
        const int y = ToPixel(label->Y - mY);
        dc.DrawText(labelFont_, x, y + 1, label->Amount, platform::Rgb{0, 0, 0});
        dc.DrawText(labelFont_, x, y, label->Amount, ToRgb(label->Color));
    }

    stats_.FrameCount = static_cast<std::int16_t>(stats_.FrameCount + 1);
    stats_.RenderSeconds += static_cast<float>(clock_() - stats_.RenderStart);
    ++changes_;
}

const platform::Surface& FrameComposer::HighlightSprite(const Texture& picture) {
    if (picture.Tag != highlightTag_) {
        highlightTag_ = picture.Tag;
        const platform::Surface& src = picture.Picture;
        highlightBuffer_.SetWidth(src.Width());
        highlightBuffer_.SetHeight(src.Height());
        PrepareHalftone(highlightBuffer_);
        const platform::Rect whole{0, 0, src.Width(), src.Height()};
        highlightBuffer_.hDC().StretchAdjusted(src, whole, whole, highlightBuffer_.Adjustment());
    }
    return highlightBuffer_.hDC();
}

void FrameComposer::DrawSpot(int x, int y) {
    const Texture* spot = textures_.GetTexture("SPOT");
    if (spot == nullptr) {
        return;
    }
    const platform::Surface& pic = spot->Picture;
    backBuffer_.hDC().CopyTransparent(pic, platform::Rect{0, 0, pic.Width(), pic.Height()},
                                      x - pic.Width() / 2, y - pic.Height() / 2, kSpotKey);
    ++changes_;
}

}  // namespace render
