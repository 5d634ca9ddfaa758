// SPDX-License-Identifier: GPL-3.0-or-later
// Composing one frame of the map view in painter's order.
#include "render/FrameComposer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "world/Rounding.h"

namespace render {

namespace {

platform::Rgb ToRgb(const world::RgbColor& c) {
    return platform::Rgb{c.R, c.G, c.B};
}

// Everything the tile highlight may change: SELECT's cell and the hovered object's sprite.
platform::Rect HoverArea(const MapView& view, const HoverDraw& hover,
                         const std::vector<SceneItem>& items) {
    // Without a SELECT texture the area starts as an empty rectangle at the tile's corner and
    // grows only by the sprites found there. The result is in view coordinates and may reach
    // outside the view, so DrawHover cuts it.
    const int selW = hover.select ? hover.select->Picture.Width() : 0;
    const int selH = hover.select ? hover.select->Picture.Height() : 0;
    int x0 = hover.HoveredX - view.OriginX, y0 = hover.HoveredY - view.OriginY;
    int x1 = x0 + selW, y1 = y0 + selH;
    for (const SceneItem& item : items) {
        // The comparison is exact: an object belongs to the hovered tile only if its position
        // equals the tile's corner, not if its sprite merely overlaps the tile. Several objects
        // may match, and the area encloses them all.
        if (item.building->X == static_cast<float>(hover.HoveredX) &&
            item.building->Y == static_cast<float>(hover.HoveredY)) {
            const int x = item.ViewX(view.OriginX);
            const int y = item.ViewY(view.OriginY);
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x + item.Width());
            y1 = std::max(y1, y + item.Height());
        }
    }
    return platform::Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

// A steady clock never steps back when the system time is changed, so a duration taken from it
// cannot be negative. Its starting point is arbitrary; only differences between two readings mean
// anything.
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
    // The number after "FPS: " is the frame count as it stands, not divided by any time. With 4
    // frames and 0.5 seconds the text shows 4 and an average of 0.125000; with no frames the
    // average is 0 rather than a division by zero.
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

// Brings the layer up to date by the cheapest means that works: keep it, update it, or rebuild it.
// False tells Render to draw the scene from its items instead, which can happen even after a
// rebuild if the layer still does not fit the view.
bool FrameComposer::ObjectsFromLayer(const world::GameState& state, const MapView& view,
                                     bool sameItems) {
    if (!useLayer_) {
        return false;
    }
    const LayerCheck& last = lastCheck_;
    // The last answer is reused only if the items, the view and the layer's version are all
    // unchanged, as each of them enters into the check.
    ObjectLayer::Fit fit =
        sameItems && last.valid && last.view == view && last.layerVersion == layer_.Version()
            ? last.fit
            : layer_.Check(view, items_);
    // An update that succeeds is checked again, because it may leave the layer stale; the rebuild
    // below then takes over.
    if (fit == ObjectLayer::Fit::Stale && layer_.Update(view, items_, terrain_)) {
        ++layerUpdates_;
        fit = layer_.Check(view, items_);
    }
    if (fit == ObjectLayer::Fit::Stale) {  // many changes, or an update that did not suffice
        layer_.Rebuild(state, textures_, terrain_);
        ++layerRebuilds_;
        fit = layer_.Check(view, items_);
    }
    // Stored after any update or rebuild, so the version matches the fit that was found for it.
    // Stored before them, it would never match in the next frame and the check would be repeated.
    lastCheck_ = LayerCheck{true, view, layer_.Version(), fit};
    framesFromLayer_ += fit == ObjectLayer::Fit::Usable;
    return fit == ObjectLayer::Fit::Usable;
}

// Gathers the items, readies the layer, places the labels, and then composes either the changed
// areas or the whole view. The records for the next frame are written last, since the partial path
// compares against those of the previous one.
void FrameComposer::Render(const world::GameState& state, int viewWidth, int viewHeight) {
    stats_.RenderStart = clock_();
    const world::ViewStateRecord& v = state.ViewState;
    const MapView view{v.OriginX, v.OriginY, viewWidth, viewHeight};
    const HoverDraw hover{v.ToolActive, v.HoveredX, v.HoveredY, textures_.GetTexture("SELECT")};
    // Passed as a function so that a highlighted copy is made only for a sprite that is really
    // drawn highlighted.
    const HighlightFn highlight = [this](const Texture& t) -> const platform::Surface& {
        return HighlightCopy(t);
    };
    platform::Surface& dc = backBuffer_.Surface();

    bool sameItems = false;
    if (useLayer_) {
        sameItems = scene_.Collect(state, textures_, view, items_);
    } else {
        CollectSceneItems(state, textures_, view, items_);
    }
    // Read before ObjectsFromLayer, which may raise the count; a difference afterwards tells
    // ComposeChangedAreas that this very frame rebuilt the layer.
    const std::uint64_t rebuildsBefore = layerRebuilds_;
    const bool fromLayer = ObjectsFromLayer(state, view, sameItems);
    frameAreas_.Clear();
    // Needed on both paths: DrawLabels works from the places found here, and the areas where
    // labels moved, changed or vanished feed the partial path.
    PlaceLabels(state, view, frameAreas_);
    if (fromLayer && ComposeChangedAreas(view, hover.toolActive, rebuildsBefore, frameAreas_)) {
        ++partialFrames_;
    } else {
        if (fromLayer) {
            // The layer holds the frame as it is without the tile highlight; only the area that
            // the highlight touches is composed again.
            dc.Copy(layer_.Picture(),
                    platform::Rect{view.OriginX, view.OriginY, view.width, view.height}, 0, 0);
            // The highlight has to go in before the labels. DrawHover saves its result from the
            // back buffer, and a label drawn earlier would be saved with it and reappear later at
            // an old place.
            if (hover.toolActive) {
                DrawHover(view, hover, highlight);
            }
        } else {
            DrawScene(dc, terrain_, view, view.Rect(), items_, hover, highlight);
        }
        DrawLabels();
        lastFrameElsewhere_ = nullptr;  // drawn over whole
        changed_.Add(view.Rect());
        lastFramePixels_ = static_cast<long long>(view.width) * view.height;
    }
    // Records what the back buffer now holds. A frame with the tool active is noted as such, so
    // the next one is composed whole and no highlight is left behind.
    last_ = LastFrame{true, view, fromLayer, hover.toolActive, layer_.Version()};
    // The new frame has covered any spot, either as a whole or because the spot's area was among
    // those composed again.
    spotArea_ = {};

    stats_.FrameCount = static_cast<std::int16_t>(stats_.FrameCount + 1);
    stats_.RenderSeconds += static_cast<float>(clock_() - stats_.RenderStart);
    ++changes_;
}

// Expects the layer's picture for this view to be in the back buffer already. The finished
// highlight is kept as a patch and copied back while nothing in it has changed, which spares
// composing it on each frame.
void FrameComposer::DrawHover(const MapView& view, const HoverDraw& hover,
                              const HighlightFn& highlight) {
    platform::Surface& dc = backBuffer_.Surface();
    const platform::Rect area = Intersect(HoverArea(view, hover, items_), view.Rect());
    if (area.w <= 0) {
        return;
    }
    // The patch is remembered in map coordinates, so it stays usable when the view scrolls while
    // the same tile is hovered.
    const platform::Rect onMap{area.x + view.OriginX, area.y + view.OriginY, area.w, area.h};
    hovered_.clear();
    for (const SceneItem& item : items_) {
        const world::Building& b = *item.building;
        if (b.X == static_cast<float>(hover.HoveredX) &&
            b.Y == static_cast<float>(hover.HoveredY)) {
            hovered_.push_back({&b, item.sprite, world::IsNonCatalogue(b)});
        }
    }
    HoverPatch& p = hoverPatch_;
    // The last condition asks that the wanted area lie wholly inside the patch. If the patch
    // covers map x 100 to 163 and the view now shows only 110 to 163, the copy starts at column 10
    // of the patch; if more shows than was saved, it is composed anew.
    if (p.valid && p.layerVersion == layer_.Version() && p.HoveredX == hover.HoveredX &&
        p.HoveredY == hover.HoveredY && p.select == hover.select && p.hovered == hovered_ &&
        Intersect(onMap, p.onMap) == onMap) {
        dc.Copy(p.picture,
                platform::Rect{onMap.x - p.onMap.x, onMap.y - p.onMap.y, onMap.w, onMap.h}, area.x,
                area.y);
        return;
    }
    ComposeHover(view, hover, highlight, area);
    // The picture is resized only when its size differs. If that fails, the patch stays invalid
    // and the next frame composes the highlight again, while this frame is already complete in the
    // back buffer.
    p.valid = (p.picture.Width() == area.w && p.picture.Height() == area.h) ||
              p.picture.Resize(area.w, area.h);
    p.picture.Copy(dc, area, 0, 0);
    p.layerVersion = layer_.Version();
    p.HoveredX = hover.HoveredX;
    p.HoveredY = hover.HoveredY;
    p.select = hover.select;
    p.hovered = hovered_;
    p.onMap = onMap;
}

// Draws the highlight into area of the back buffer by the shortest way that gives the same pixels
// as DrawScene. The shortcut holds for at most one catalogue building on the tile and needs
// SELECT; otherwise the whole area is drawn as a scene.
void FrameComposer::ComposeHover(const MapView& view, const HoverDraw& hover,
                                 const HighlightFn& highlight, const platform::Rect& area) {
    platform::Surface& dc = backBuffer_.Surface();
    // The highlighted building, when there is exactly one on the tile (roads and explosions
    // get SELECT on top, which stays inside SELECT's own cell).
    std::size_t building = items_.size();
    int buildings = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const world::Building& b = *items_[i].building;
        if (b.X == static_cast<float>(hover.HoveredX) &&
            b.Y == static_cast<float>(hover.HoveredY) && !world::IsNonCatalogue(b)) {
            building = i;
            ++buildings;
        }
    }
    if (buildings > 1 || hover.select == nullptr) {
        DrawScene(dc, terrain_, view, area, items_, hover, highlight);
        return;
    }
    // SELECT lies under every object, so its cell is composed afresh. Elsewhere the layer's
    // pixels are the frame's but for the highlighted copy, which has the plain sprite's shape:
    // it goes over them, and the objects in front of the building go over it again.
    const platform::Surface& select = hover.select->Picture;
    const int selX = hover.HoveredX - view.OriginX;
    const int selY = hover.HoveredY - view.OriginY;
    DrawScene(dc, terrain_, view,
              Intersect(platform::Rect{selX, selY, select.Width(), select.Height()}, area), items_,
              hover, highlight);
    // The index still at the end means that no catalogue building stands on the tile, so SELECT's
    // cell was all there was to do.
    if (building == items_.size()) {
        return;
    }
    const SceneItem& item = items_[building];
    const int w = item.Width();
    const int h = item.Height();
    const int x = item.ViewX(view.OriginX);
    const int y = item.ViewY(view.OriginY);
    const platform::Rect clip = Intersect(platform::Rect{x, y, w, h}, area);
    CopyClipped(dc, highlight(*item.sprite), platform::Rect{0, 0, w, h}, x, y, clip,
                platform::kPureGreen);
    // SELECT's front rows belong over the building, so they follow the highlighted copy. The clip
    // is the building's own rectangle, since nothing outside it was changed by that copy.
    CopyClipped(dc, select, platform::Rect{0, kSelectFrontRow, select.Width(), kSelectFrontRows},
                selX, selY + kSelectFrontRow, clip, platform::kPureGreen);
    // The items are in painter's order, so only those after the building can cover it. Without
    // this pass the highlighted copy would hide objects standing in front.
    for (std::size_t i = building + 1; i < items_.size(); ++i) {
        const SceneItem& front = items_[i];
        CopyClipped(dc, front.sprite->Picture, platform::Rect{0, 0, front.Width(), front.Height()},
                    front.ViewX(view.OriginX), front.ViewY(view.OriginY), clip,
                    platform::kPureGreen);
    }
}

// Labels with the same amount and colour share one look, so the text is measured and rendered once
// for all of them.
std::shared_ptr<const FrameComposer::LabelLook> FrameComposer::Look(const std::string& amount,
                                                                    world::RgbColor color) {
    // The colour always takes the first three characters, so no colour and amount can run together
    // into another pair's key. The braces build the string from single characters, which keeps a
    // colour value of 0 as a real character.
    std::string key{static_cast<char>(color.R), static_cast<char>(color.G),
                    static_cast<char>(color.B)};
    key += amount;
    if (const auto found = looks_.find(key); found != looks_.end()) {
        return found->second;
    }
    // Only looks that no label shows are forgotten, so a screen full of labels keeps them all.
    constexpr std::size_t kKeptLooks = 64;
    // A use count of 1 means that only this map still holds the look. The 64 is thus a point at
    // which to tidy up, not a ceiling: with 80 different looks on show, all 80 stay.
    if (looks_.size() >= kKeptLooks) {
        std::erase_if(looks_, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
    auto look = std::make_shared<LabelLook>();
    look->width = measureFont_.TextWidth(amount);
    look->shadow = platform::TextPicture(labelFont_, amount, platform::Rgb{0, 0, 0});
    look->text = platform::TextPicture(labelFont_, amount, ToRgb(color));
    // The shadow is drawn one pixel below the text, so its ink is moved down before the two are
    // joined. The resulting ink area is relative to the label's drawing position.
    platform::Rect shadow = look->shadow.InkArea();
    shadow.y += 1;
    look->ink = platform::Enclosing(shadow, look->text.InkArea());
    looks_.emplace(std::move(key), look);
    return look;
}

void FrameComposer::PlaceLabels(const world::GameState& state, const MapView& view,
                                platform::AreaSet& changes) {
    // Each call has its own number, and the labels met are stamped with it; those with an older
    // stamp at the end are gone from the map. Counting up first leaves 0 to mean a label not yet
    // placed.
    const std::uint64_t frame = ++labelFrame_;
    placed_.clear();
    for (const auto& [key, label] : state.Transactions) {
        // An entry without a label is not stamped, so any picture kept under its key is dropped
        // below.
        if (!label) {
            continue;
        }
        LabelPicture& pic = labels_[key];
        const bool fresh =
            pic.frame == 0 || pic.amount != label->Amount || pic.color != label->Color;
        if (fresh) {
            pic.amount = label->Amount;
            pic.color = label->Color;
            pic.look = Look(label->Amount, label->Color);
        }
        const LabelLook& look = *pic.look;
        const int w = look.width;
        // Puts the middle of the text 32 pixels to the right of the label's X. With X 100, width
        // 41 and the view at 0, x is 100 + 32 - 20 = 112.
        int x = static_cast<int>(world::RoundHalfEven(label->X + 32 - w / 2 - view.OriginX));
        int y = static_cast<int>(world::RoundHalfEven(label->Y - view.OriginY));
        // A label cut by an edge of the view moves in until all of it shows; one wholly outside
        // the view stays out of it.
        const bool partlyShown = x + look.ink.x < view.width && x + look.ink.x + look.ink.w > 0 &&
                                 y + look.ink.y < view.height && y + look.ink.y + look.ink.h > 0;
        if (!look.ink.Empty() && partlyShown) {
            // With a view 640 wide and ink from 2 to 52, an x of 600 is pulled back to 588. The
            // lower bound is applied last, so a label wider than the view shows its left end;
            // likewise the top wins in y.
            x = std::max(std::min(x, view.width - (look.ink.x + look.ink.w)), -look.ink.x);
            y = std::max(std::min(y, view.height - (look.ink.y + look.ink.h)), -look.ink.y);
        }
        const platform::Rect drawn{x + look.ink.x, y + look.ink.y, look.ink.w, look.ink.h};
        // Both the old and the new place change when a label moves. A new amount or colour counts
        // even if the area is the same, because the pixels differ.
        if (pic.frame == 0 || fresh || drawn != pic.drawn) {
            changes.Add(pic.drawn);
            changes.Add(drawn);
        }
        pic.frame = frame;
        pic.drawn = drawn;
        // The pointer stays good for this frame: the clean-up below erases only pictures without
        // this frame's stamp, and none of those are in placed_.
        placed_.push_back(PlacedLabel{&pic, x, y});
    }
    // Labels gone from the map are forgotten; where they were changes.
    std::erase_if(labels_, [frame, &changes](const auto& entry) {
        if (entry.second.frame == frame) {
            return false;
        }
        changes.Add(entry.second.drawn);
        return true;
    });
}

// Draws the labels in the order PlaceLabels stored them, so overlapping ones look the same whether
// the frame is drawn whole or in parts. With a clip, pixels outside it are left as the last frame
// had them.
void FrameComposer::DrawLabels(const platform::Rect* clip) {
    platform::Surface& dc = backBuffer_.Surface();
    for (const PlacedLabel& label : placed_) {
        const LabelPicture& pic = *label.picture;
        const LabelLook& look = *pic.look;
        if (clip == nullptr) {
            dc.DrawText(look.shadow, label.x, label.y + 1);
            dc.DrawText(look.text, label.x, label.y);
        } else if (!Intersect(pic.drawn, *clip).Empty()) {
            platform::DrawTextClipped(dc, look.shadow, label.x, label.y + 1, *clip);
            platform::DrawTextClipped(dc, look.text, label.x, label.y, *clip);
        }
    }
}

// False means that the back buffer has not been touched and Render must compose the whole view.
// With no areas to change it still succeeds, and the last frame simply stands.
bool FrameComposer::ComposeChangedAreas(const MapView& view, bool hover,
                                        std::uint64_t rebuildsBefore, platform::AreaSet& areas) {
    // The back buffer must hold the previous frame of the same view without a highlight, and
    // the layer must have changed only by an update since, whose areas are known. A spot drawn
    // over that frame is one more area to compose again (a drag that does not move the view).
    const bool sameView = last_.view.OriginX == view.OriginX &&
                          last_.view.OriginY == view.OriginY && last_.view.width == view.width &&
                          last_.view.height == view.height;
    // A rebuild in this frame rules out the partial path, since the list of updated areas
    // describes an update only.
    if (!last_.valid || !last_.fromLayer || last_.hover || hover || !sameView ||
        layerRebuilds_ != rebuildsBefore) {
        return false;
    }
    areas.Add(spotArea_);
    if (layer_.Version() != last_.layerVersion) {
        // The layer reports its areas in map coordinates, while the set is in view coordinates
        // like the labels and the spot.
        for (const platform::Rect& r : layer_.UpdatedAreas()) {
            areas.Add(platform::Rect{r.x - view.OriginX, r.y - view.OriginY, r.w, r.h});
        }
    }
    // Cut to the view, which may split nothing but can make areas empty.
    platform::AreaSet inView;
    for (const platform::Rect& r : areas.Areas()) {
        inView.Add(Intersect(r, view.Rect()));
    }
    // Beyond half the view a whole frame costs about the same.
    if (inView.Covered() * 2 > static_cast<long long>(view.width) * view.height) {
        return false;
    }
    // Done only once the partial path is certain, because a whole frame has no use for the
    // previous picture and would waste the copy.
    TakeBackLastFrame();
    platform::Surface& dc = backBuffer_.Surface();
    for (const platform::Rect& r : inView.Areas()) {
        dc.Copy(layer_.Picture(), platform::Rect{r.x + view.OriginX, r.y + view.OriginY, r.w, r.h},
                r.x, r.y);
        // The copy from the layer has wiped whatever labels lay in this area, including ones that
        // did not change, so each label touching it is drawn again within it.
        DrawLabels(&r);
        changed_.Add(r);
    }
    lastFramePixels_ = inView.Covered();
    return true;
}

// Areas pile up over frames and spots until this is called, and each is handed out once. The list
// is copied before the set is cleared.
std::vector<platform::Rect> FrameComposer::TakeChangedAreas() {
    std::vector<platform::Rect> areas = changed_.Areas();
    changed_.Clear();
    return areas;
}

// Copies are found by the sprite's address, so a sprite must keep both its address and its pixels
// while this composer is in use.
const platform::Surface& FrameComposer::HighlightCopy(const Texture& sprite) {
    auto found = highlightCopies_.find(&sprite);
    if (found != highlightCopies_.end()) {
        return found->second;
    }
    const platform::Surface& buffer = HighlightSprite(sprite);
    const int w = sprite.Picture.Width();
    const int h = sprite.Picture.Height();
    // A separate copy is needed because HighlightSprite has one buffer, which the next sprite with
    // another tag overwrites.
    platform::Surface copy(w, h);
    copy.Copy(buffer, platform::Rect{0, 0, w, h}, 0, 0);
    return highlightCopies_.emplace(&sprite, std::move(copy)).first->second;
}

const platform::Surface& FrameComposer::HighlightSprite(const Texture& picture) {
    // The buffer is reused while the tag stays the same, so the tag must identify the picture; two
    // pictures sharing one would get the same highlight.
    if (picture.Tag != highlightTag_) {
        highlightTag_ = picture.Tag;
        const platform::Surface& src = picture.Picture;
        highlightBuffer_.SetWidth(src.Width());
        highlightBuffer_.SetHeight(src.Height());
        SetHighlightAdjustment(highlightBuffer_);
        const platform::Rect whole{0, 0, src.Width(), src.Height()};
        // Source and target are the same size, so nothing is scaled; the call serves to apply the
        // colour adjustment.
        highlightBuffer_.Surface().StretchAdjusted(src, whole, whole,
                                                   highlightBuffer_.Adjustment());
    }
    return highlightBuffer_.Surface();
}

void FrameComposer::BackBufferExchanged(const platform::Surface& latest) {
    // Only the address is kept. The surface must therefore live, with the last frame intact, until
    // that frame is taken back or a whole one is drawn.
    lastFrameElsewhere_ = &latest;
}

void FrameComposer::TakeBackLastFrame() {
    // Null means that the back buffer already holds the last frame. Clearing the pointer makes a
    // second call do nothing, so the copy happens at most once for each exchange.
    if (lastFrameElsewhere_ != nullptr) {
        backBuffer_.Surface().Copy(*lastFrameElsewhere_, 0, 0);
        lastFrameElsewhere_ = nullptr;
    }
}

// Draws over the finished frame without composing it again. Without a SPOT texture nothing
// changes, and the change counter stays as it was.
void FrameComposer::DrawSpot(int x, int y) {
    const Texture* spot = textures_.GetTexture("SPOT");
    if (spot == nullptr) {
        return;
    }
    // Must come before the drawing: the copy covers the whole picture and would wipe the spot.
    TakeBackLastFrame();
    const platform::Surface& pic = spot->Picture;
    // The spot is centred on (x, y): a picture 21 pixels wide at x 100 covers 90 to 110.
    backBuffer_.Surface().CopyTransparent(pic, platform::Rect{0, 0, pic.Width(), pic.Height()},
                                          x - pic.Width() / 2, y - pic.Height() / 2, kSpotKey);
    changed_.Add(
        platform::Rect{x - pic.Width() / 2, y - pic.Height() / 2, pic.Width(), pic.Height()});
    // Several spots between two frames grow one enclosing rectangle, which the next partial frame
    // composes again to remove them all.
    spotArea_ = Enclosing(spotArea_, platform::Rect{x - pic.Width() / 2, y - pic.Height() / 2,
                                                    pic.Width(), pic.Height()});
    ++changes_;
}

}  // namespace render
