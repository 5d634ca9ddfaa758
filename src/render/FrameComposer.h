// SPDX-License-Identifier: GPL-3.0-or-later
// Frame composition: terrain, tile highlight, map objects back to front, the highlighted object
// and the money labels, composed into the back buffer. Presenting the buffer is the caller's.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/AreaSet.h"
#include "platform/Font.h"
#include "platform/Surface.h"
#include "platform/TextPicture.h"
#include "platform/Types.h"
#include "render/GrowingSurface.h"
#include "render/ObjectLayer.h"
#include "render/SceneCache.h"
#include "render/SceneItems.h"
#include "render/Textures.h"
#include "world/GameState.h"

namespace render {

// Seconds from any fixed point, with fractions; only differences are used.
using SecondsClock = std::function<double()>;
// A monotonic clock for the running game.
SecondsClock SteadySeconds();

// Frames composed and time spent composing them since the last daily report.
struct FrameStats {
    std::int16_t FrameCount = 0;
    double RenderStart = 0;  // clock reading at the start of the current frame
    float RenderSeconds = 0;
};
// RenderSeconds / FrameCount, 0 when no frame was composed.
float AverageRenderSeconds(const FrameStats& stats);
// The debug window's daily report: "FPS: 2", a line break, "Average rendering time: ", a line
// break and the average with six decimals followed by " seconds".
std::string FrameStatisticsText(const FrameStats& stats);

// The transparent colour of SPOT (every other sprite uses pure green).
inline constexpr platform::Rgb kSpotKey{40, 40, 40};

class FrameComposer {
public:
    // labelFont draws the money labels; measureFont is the main window's own font, by which
    // the labels are centred. All references must outlive the composer, and the terrain and
    // sprites must not change while it lives. With useLayer, frames copy the objects from a
    // map-wide picture while the objects in view stay the same (same pixels, much less work).
    FrameComposer(const Textures& textures, const platform::Surface& terrain,
                  GrowingSurface& backBuffer, const platform::Font& labelFont,
                  const platform::Font& measureFont, SecondsClock clock = SteadySeconds(),
                  bool useLayer = true);

    // Render: composes one frame of the view (viewWidth x viewHeight) into the back buffer.
    // The tile highlight is drawn while a tool is active.
    void Render(const world::GameState& state, int viewWidth, int viewHeight);

    // Draws SPOT centred on the view point (x, y) over the back buffer.
    void DrawSpot(int x, int y);

    // The presenter took the back buffer's picture and gave an older one in exchange, instead
    // of copying it: latest holds the last frame (with any spot) and stays as it is until the
    // next frame. What draws over the last frame (a frame composed only where it changed, a
    // spot) first copies it back; a whole frame has no need of it.
    void BackBufferExchanged(const platform::Surface& latest);

    // The highlight buffer holding the colour-adjusted copy of picture at (0, 0). The copy is
    // made again only when picture's tag differs from the last one converted.
    const platform::Surface& HighlightSprite(const Texture& picture);

    FrameStats& Stats() { return stats_; }
    const FrameStats& Stats() const { return stats_; }

    // Grows whenever the back buffer changes (a frame or a spot), so the presenter copies it to
    // the screen only when there is something new.
    std::uint64_t Changes() const { return changes_; }

    // The areas of the back buffer (view pixels) that frames and spots changed since the last
    // call; a frame composed whole gives the whole view.
    std::vector<platform::Rect> TakeChangedAreas();
    // Frames that composed only the areas that changed since the frame before (money labels
    // moving, objects changing, nothing else), and the pixels they composed.
    std::uint64_t PartialFrames() const { return partialFrames_; }
    long long LastFramePixels() const { return lastFramePixels_; }

    // Frames whose objects were copied from the map-wide layer, whole redraws of the layer and
    // redraws of only the areas of changed objects.
    std::uint64_t FramesFromLayer() const { return framesFromLayer_; }
    std::uint64_t LayerRebuilds() const { return layerRebuilds_; }
    std::uint64_t LayerUpdates() const { return layerUpdates_; }
    // Walks of CellList with its lookups (a frame walks it only after the map changed).
    std::uint64_t CellListWalks() const { return scene_.Walks(); }

private:
    // A money label's text, rendered when the label first shows and moved from then on.
    // How a text in a colour looks as a label, shared by the labels that show it.
    struct LabelLook {
        int width = 0;  // of the amount in the measuring font
        platform::TextPicture shadow, text;
        platform::Rect ink;  // its pixels, shadow included, when drawn at (0, 0)
    };
    struct LabelPicture {
        std::string amount;
        world::RgbColor color;
        std::shared_ptr<const LabelLook> look;
        std::uint64_t frame = 0;  // the last frame that drew it
        platform::Rect drawn;     // where that frame drew it (view pixels)
    };
    // A label placed for this frame, in drawing order.
    struct PlacedLabel {
        const LabelPicture* picture;
        int x, y;
    };
    // What the previous frame was composed from, to tell whether the next may compose only
    // what changed.
    struct LastFrame {
        bool valid = false;
        MapView view;
        bool fromLayer = false;
        bool hover = false;
        std::uint64_t layerVersion = 0;
    };
    // The tile highlight as the last frame from the layer composed it, in map pixels, with what
    // it was composed from: while these stay the same, a frame copies it instead.
    struct HoverPatch {
        struct Hovered {
            const world::Building* building;
            const Texture* sprite;
            bool nonCatalogue;
            bool operator==(const Hovered&) const = default;
        };
        bool valid = false;
        std::uint64_t layerVersion = 0;
        int HoveredX = 0, HoveredY = 0;
        const Texture* select = nullptr;
        std::vector<Hovered> hovered;
        platform::Rect onMap;
        platform::Surface picture;
    };

    // True when the frame's objects (without highlight) could be copied from the layer.
    // sameItems: items_ are those of the frame before (SceneCache::Collect).
    bool ObjectsFromLayer(const world::GameState& state, const MapView& view, bool sameItems);
    // Places this frame's labels (fully inside the view) into placed_, forgets labels gone from
    // the map, and adds to changes the areas of every label that appeared, moved, changed or went.
    void PlaceLabels(const world::GameState& state, const MapView& view,
                     platform::AreaSet& changes);
    // Draws the placed labels, inside clip only when one is given.
    void DrawLabels(const platform::Rect* clip = nullptr);
    // Composes only areas (view pixels) from the layer and the labels: true when that was
    // possible and worth it, else nothing is drawn.
    bool ComposeChangedAreas(const MapView& view, bool hover, std::uint64_t rebuildsBefore,
                             platform::AreaSet& areas);
    // The tile highlight over a frame copied from the layer.
    void DrawHover(const MapView& view, const HoverDraw& hover, const HighlightFn& highlight);
    // Composes the tile highlight over the layer's pixels in area (the view's part of it).
    void ComposeHover(const MapView& view, const HoverDraw& hover, const HighlightFn& highlight,
                      const platform::Rect& area);
    // The highlighted copy of a sprite, made once per sprite.
    const platform::Surface& HighlightCopy(const Texture& sprite);

    const Textures& textures_;
    const platform::Surface& terrain_;
    GrowingSurface& backBuffer_;
    const platform::Font& labelFont_;
    const platform::Font& measureFont_;
    SecondsClock clock_;
    bool useLayer_;
    ObjectLayer layer_;
    SceneCache scene_;
    std::vector<SceneItem> items_;  // this frame's objects, kept to reuse the storage
    // The last answer of the layer's check, which holds while the view, the items and the layer
    // stay the same: most frames of a living town only move its labels.
    struct LayerCheck {
        bool valid = false;
        MapView view;
        std::uint64_t layerVersion = 0;
        ObjectLayer::Fit fit = ObjectLayer::Fit::Stale;
    };
    LayerCheck lastCheck_;
    HoverPatch hoverPatch_;
    std::vector<HoverPatch::Hovered> hovered_;  // this frame's, kept to reuse the storage
    std::unordered_map<std::string, LabelPicture> labels_;  // by the label's key
    // Looks by colour and text, kept after their labels went: a town books the same taxes and
    // prices again and again, and rendering the glyphs costs more than the frames that show them.
    std::unordered_map<std::string, std::shared_ptr<const LabelLook>> looks_;
    std::shared_ptr<const LabelLook> Look(const std::string& amount, world::RgbColor color);
    std::unordered_map<const Texture*, platform::Surface> highlightCopies_;
    std::uint64_t labelFrame_ = 0;
    std::vector<PlacedLabel> placed_;
    platform::AreaSet frameAreas_;  // this frame's changed areas, kept to reuse the storage
    platform::AreaSet changed_;     // changed areas not yet taken by the presenter
    LastFrame last_;
    platform::Rect spotArea_;  // where spots lie over the back buffer since the last frame
    // Where the last frame is while the back buffer holds an older one (BackBufferExchanged).
    const platform::Surface* lastFrameElsewhere_ = nullptr;
    // Copies the last frame back into the back buffer when it was exchanged.
    void TakeBackLastFrame();
    std::uint64_t partialFrames_ = 0;
    long long lastFramePixels_ = 0;

    GrowingSurface highlightBuffer_;
    std::string highlightTag_;  // tag of the sprite last copied into highlightBuffer_

    FrameStats stats_;
    std::uint64_t changes_ = 0;
    std::uint64_t framesFromLayer_ = 0;
    std::uint64_t layerRebuilds_ = 0;
    std::uint64_t layerUpdates_ = 0;
};

}  // namespace render
