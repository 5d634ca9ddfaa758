// Composing one frame of the map view in painter's order.
#include "render/FrameComposer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "render/Rounding.h"

namespace render {

namespace {

platform::Rgb ToRgb(const world::RgbColor& c) {
    return platform::Rgb{c.R, c.G, c.B};
}

// Everything the tile highlight may change: SELECT's cell and the hovered object's sprite.
platform::Rect HoverArea(const MapView& view, const HoverDraw& hover,
                         const std::vector<SceneItem>& items) {
    const int selW = hover.select ? hover.select->Picture.Width() : 0;
    const int selH = hover.select ? hover.select->Picture.Height() : 0;
    int x0 = hover.CX - view.mX, y0 = hover.CY - view.mY;
    int x1 = x0 + selW, y1 = y0 + selH;
    for (const SceneItem& item : items) {
        if (item.building->X == static_cast<float>(hover.CX) &&
            item.building->Y == static_cast<float>(hover.CY)) {
            const int x = item.ViewX(view.mX);
            const int y = item.ViewY(view.mY);
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x + item.Width());
            y1 = std::max(y1, y + item.Height());
        }
    }
    return platform::Rect{x0, y0, x1 - x0, y1 - y0};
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

std::string FrameStatisticsText(const FrameStats& stats) {
    const int frames = stats.FrameCount;
    const double seconds = stats.RenderSeconds;
    const double average = frames > 0 ? seconds / frames : 0.0;
    char averageText[64];
    std::snprintf(averageText, sizeof averageText, "%.6f", average);
    return "FPS: " + std::to_string(frames) + "\r\nAverage rendering time: \r\n" + averageText +
           " seconds";
}

FrameComposer::FrameComposer(const Textures& textures, const platform::Surface& terrain,
                             GrowingSurface& backBuffer, const platform::Font& labelFont,
                             const platform::Font& measureFont, SecondsClock clock, bool useLayer)
    : textures_(textures),
      terrain_(terrain),
      backBuffer_(backBuffer),
      labelFont_(labelFont),
      measureFont_(measureFont),
      clock_(std::move(clock)),
      useLayer_(useLayer) {}

bool FrameComposer::ObjectsFromLayer(const world::GameState& state, const MapView& view) {
    if (!useLayer_) {
        return false;
    }
    ObjectLayer::Fit fit = layer_.Check(view, items_);
    if (fit == ObjectLayer::Fit::Stale && layer_.Update(view, items_, terrain_)) {
        ++layerUpdates_;
        fit = layer_.Check(view, items_);
    }
    if (fit == ObjectLayer::Fit::Stale) {  // many changes, or an update that did not suffice
        layer_.Rebuild(state, textures_, terrain_);
        ++layerRebuilds_;
        fit = layer_.Check(view, items_);
    }
    framesFromLayer_ += fit == ObjectLayer::Fit::Usable;
    return fit == ObjectLayer::Fit::Usable;
}

void FrameComposer::Render(world::GameState& state, int viewWidth, int viewHeight) {
    stats_.RenderStart = clock_();
    world::ViewStateRecord& v = state.ViewState;
    const MapView view{v.mX, v.mY, viewWidth, viewHeight};
    const HoverDraw hover{v.ToolActive, v.CX, v.CY, textures_.GetTexture("SELECT")};
    const HighlightFn highlight = [this](const Texture& t) -> const platform::Surface& {
        return HighlightSprite(t);
    };
    platform::Surface& dc = backBuffer_.Surface();

    CollectSceneItems(state, textures_, view, items_);
    if (ObjectsFromLayer(state, view)) {
        // The layer holds the frame as it is without the tile highlight; only the area that
        // the highlight touches is composed again.
        dc.Copy(layer_.Picture(), platform::Rect{view.mX, view.mY, view.width, view.height}, 0, 0);
        if (hover.toolActive) {
            DrawScene(dc, terrain_, view, HoverArea(view, hover, items_), items_, hover, highlight);
        }
    } else {
        DrawScene(dc, terrain_, view, view.Rect(), items_, hover, highlight);
    }
    if (hover.toolActive) {
        v.SelectionDrawn = true;
    }
    DrawLabels(state, view);

    stats_.FrameCount = static_cast<std::int16_t>(stats_.FrameCount + 1);
    stats_.RenderSeconds += static_cast<float>(clock_() - stats_.RenderStart);
    ++changes_;
}

void FrameComposer::DrawLabels(const world::GameState& state, const MapView& view) {
    platform::Surface& dc = backBuffer_.Surface();
    for (const auto& [key, label] : state.Transactions) {
        if (!label) {
            continue;
        }
        const int w = measureFont_.TextWidth(label->Amount);
        const int x = static_cast<int>(RoundHalfEven(label->X + 32 - w / 2 - view.mX));
        const int y = static_cast<int>(RoundHalfEven(label->Y - view.mY));
        dc.DrawText(labelFont_, x, y + 1, label->Amount, platform::Rgb{0, 0, 0});
        dc.DrawText(labelFont_, x, y, label->Amount, ToRgb(label->Color));
    }
}

const platform::Surface& FrameComposer::HighlightSprite(const Texture& picture) {
    if (picture.Tag != highlightTag_) {
        highlightTag_ = picture.Tag;
        const platform::Surface& src = picture.Picture;
        highlightBuffer_.SetWidth(src.Width());
        highlightBuffer_.SetHeight(src.Height());
        SetHighlightAdjustment(highlightBuffer_);
        const platform::Rect whole{0, 0, src.Width(), src.Height()};
        highlightBuffer_.Surface().StretchAdjusted(src, whole, whole,
                                                   highlightBuffer_.Adjustment());
    }
    return highlightBuffer_.Surface();
}

void FrameComposer::DrawSpot(int x, int y) {
    const Texture* spot = textures_.GetTexture("SPOT");
    if (spot == nullptr) {
        return;
    }
    const platform::Surface& pic = spot->Picture;
    backBuffer_.Surface().CopyTransparent(pic, platform::Rect{0, 0, pic.Width(), pic.Height()},
                                          x - pic.Width() / 2, y - pic.Height() / 2, kSpotKey);
    ++changes_;
}

}  // namespace render
