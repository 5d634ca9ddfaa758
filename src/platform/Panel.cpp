// SPDX-License-Identifier: GPL-3.0-or-later
// Panels: the tree of child controls, their pictures, hit testing and compositing.
#include "platform/Panel.h"

#include <algorithm>

#include "platform/RectPieces.h"
#include "platform/Window.h"

namespace platform {

// Keeps a tree of rectangular panels, each with its own canvas, and turns changes to them into
// invalidated areas of the window. Parents hold their children by plain pointers, ordered from
// back to front, and a panel finds its window by climbing to the root. Drawing goes into a canvas;
// Invalidate reports the part of it that shows, and Composite copies the canvases into a target,
// leaving out what opaque panels in front cover. Most input handlers here just call the matching
// callback if one is set.
Panel::Panel() = default;

Panel::Panel(Panel& parent) {
    SetParent(&parent);
}

Panel::Panel(Panel& parent, Rect bounds) {
    SetParent(&parent);
    SetBounds(bounds);
}

// The window is told while the parent chain still leads to it. Children are not deleted, only left
// without a parent, so they may outlive this panel.
Panel::~Panel() {
    if (Window* w = GetWindow()) {
        w->ForgetPanel(this);
        w->Invalidate();
    }
    for (Panel* c : children_)
        c->parent_ = nullptr;
    children_.clear();
    Detach();
}

void Panel::Detach() {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

// ForgetPanel must run before Detach, after which GetWindow no longer finds the old window. The
// panel becomes the last child of its new parent, in front of its siblings; null leaves it without
// a parent.
void Panel::SetParent(Panel* parent) {
    if (parent == parent_)
        return;
    if (Window* w = GetWindow()) {
        w->ForgetPanel(this);
        w->Invalidate();
    }
    Detach();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
    }
    Invalidate();
}

Window* Panel::GetWindow() const {
    const Panel* p = this;
    while (p->parent_)
        p = p->parent_;
    return p->window_;
}

void Panel::Move(int x, int y) {
    SetBounds({x, y, bounds_.w, bounds_.h});
}

void Panel::Resize(int w, int h) {
    SetBounds({bounds_.x, bounds_.y, w, h});
}

// Negative sizes become 0. A move keeps the canvas; a resize makes a new one and copies the old
// picture to its top left, so growing from 100 to 120 wide leaves 20 columns of background.
// OnResize runs last and sees the new bounds and canvas.
void Panel::SetBounds(Rect r) {
    r.w = std::max(r.w, 0);
    r.h = std::max(r.h, 0);
    if (r == bounds_)
        return;
    const bool resized = r.w != bounds_.w || r.h != bounds_.h;
    Invalidate();  // where it was
    bounds_ = r;
    if (resized) {
        Surface old = std::move(canvas_);
        canvas_ = Surface(r.w, r.h);
        canvas_.Clear(background_);
        canvas_.Copy(old, 0, 0);
    }
    Invalidate();
    if (resized)
        OnResize();
}

// The root of a window counts as 0, 0 whatever its bounds say, so a child at 5, 7 in a panel at
// 20, 30 directly below the root gives 25, 37.
Point Panel::WindowPosition() const {
    Point p{bounds_.x, bounds_.y};
    if (!parent_)
        return window_ ? Point{0, 0} : p;
    Point q = parent_->WindowPosition();
    return {p.x + q.x, p.y + q.y};
}

Point Panel::ToLocal(Point windowPoint) const {
    Point origin = WindowPosition();
    return {windowPoint.x - origin.x, windowPoint.y - origin.y};
}

void Panel::SetVisible(bool visible) {
    if (visible == visible_)
        return;
    visible_ = visible;
    if (Window* w = GetWindow()) {
        if (!visible)
            w->ForgetPanel(this);
        w->Invalidate();
    }
    NotifyShownChanged();
}

void Panel::NotifyShownChanged() {
    OnShownChanged();
    const std::vector<Panel*> children = children_;  // a handler may change the tree
    for (Panel* c : children)
        if (c->visible_)
            c->NotifyShownChanged();
}

bool Panel::Shown() const {
    if (!visible_)
        return false;
    return parent_ ? parent_->Shown() : window_ != nullptr;
}

void Panel::BringToFront() {
    if (!parent_)
        return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    s.push_back(this);
    Invalidate();
}

// Invalidate would not do here: it leaves out what opaque panels in front cover, and that is just
// the part that has to be drawn anew.
void Panel::SendToBack() {
    if (!parent_)
        return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    s.insert(s.begin(), this);
    // What it covered of the panels now in front of it shows again.
    if (Window* w = GetWindow())
        w->InvalidateArea(ShownArea());
}

void Panel::Clear() {
    canvas_.Clear(background_);
    Invalidate();
}

void Panel::SetTransparentKey(std::optional<Rgb> key) {
    transparentKey_ = key;
    Invalidate();
}

// Every ancestor clips: a child at x 90, 30 wide, in a parent 100 wide shows only 10 columns.
Rect Panel::ShownArea() const {
    if (!Shown())
        return {};
    const Point at = WindowPosition();
    Rect area{at.x, at.y, bounds_.w, bounds_.h};
    for (const Panel* p = parent_; p; p = p->parent_) {
        const Point pat = p->WindowPosition();
        area = Intersect(area, Rect{pat.x, pat.y, p->bounds_.w, p->bounds_.h});
    }
    return area;
}

// A canvas of another size than the bounds would leave pixels unpainted, so such a panel does not
// count as covering what is behind it.
bool Panel::Opaque() const {
    return visible_ && !transparentKey_ && !bounds_.Empty() && canvas_.Width() == bounds_.w &&
           canvas_.Height() == bounds_.h;
}

void Panel::InvalidateUncovered(Rect area) const {
    if (area.Empty())
        return;
    Window* w = GetWindow();
    if (!w)
        return;
    // What an opaque panel in front covers does not change on screen.
    std::vector<Rect> pieces{area};
    // Climbs from this panel to the root. At each level the siblings after p lie in front of p and
    // of everything inside it. If one of them covers the right half of the area, only the left
    // half is invalidated.
    for (const Panel* p = this; p->parent_ && !pieces.empty(); p = p->parent_) {
        const std::vector<Panel*>& siblings = p->parent_->children_;
        auto it = std::find(siblings.begin(), siblings.end(), p);
        if (it == siblings.end())
            continue;
        for (++it; it != siblings.end(); ++it)
            if ((*it)->Opaque())
                CutOut(pieces, (*it)->ShownArea());
    }
    for (const Rect& piece : pieces)
        w->InvalidateArea(piece);
}

void Panel::Invalidate() {
    // A hidden panel's drawing shows nowhere; showing it invalidates the window anyway.
    InvalidateUncovered(ShownArea());
}

void Panel::InvalidateArea(Rect area) {
    const Point at = WindowPosition();
    InvalidateUncovered(Intersect(Rect{at.x + area.x, at.y + area.y, area.w, area.h}, ShownArea()));
}

void Panel::SetCursor(const Cursor* cursor) {
    if (cursor == cursor_)
        return;
    cursor_ = cursor;
    if (Window* w = GetWindow())
        w->RefreshCursor();
}

void Panel::Focus() {
    if (Window* w = GetWindow())
        w->SetFocusPanel(this);
}

bool Panel::HasFocus() const {
    Window* w = GetWindow();
    return w && w->FocusPanel() == this;
}

void Panel::OnMouseDown(MouseButton b, int x, int y) {
    if (onMouseDown)
        onMouseDown(b, x, y);
}
void Panel::OnPressInside(MouseButton) {}
void Panel::OnMouseMove(ButtonMask held, int x, int y) {
    if (onMouseMove)
        onMouseMove(held, x, y);
}
void Panel::OnMouseUp(MouseButton b, int x, int y) {
    if (onMouseUp)
        onMouseUp(b, x, y);
}
void Panel::OnClick(MouseButton b) {
    if (onClick)
        onClick(b);
}
void Panel::OnDoubleClick(MouseButton b, int x, int y) {
    if (onDoubleClick)
        onDoubleClick(b, x, y);
}
void Panel::OnMouseEnter() {
    if (onMouseEnter)
        onMouseEnter();
}
void Panel::OnMouseLeave() {
    if (onMouseLeave)
        onMouseLeave();
}
bool Panel::OnMouseWheel(int dx, int dy, bool shift) {
    if (!onMouseWheel)
        return false;
    onMouseWheel(dx, dy, shift);
    return true;
}
void Panel::OnKeyDown(const KeyEvent& e) {
    if (onKeyDown)
        onKeyDown(e);
}
void Panel::OnKeyPress(char c) {
    if (onKeyPress)
        onKeyPress(c);
}
// Bytes from 128 up are parts of multi-byte UTF-8 characters and are dropped, so only ASCII
// reaches OnKeyPress.
void Panel::OnTextInput(const std::string& utf8) {
    for (const char c : utf8)
        if (static_cast<unsigned char>(c) < 128)
            OnKeyPress(c);
}
void Panel::OnGotFocus() {
    if (onGotFocus)
        onGotFocus();
}
void Panel::OnLostFocus() {
    if (onLostFocus)
        onLostFocus();
}
void Panel::OnResize() {
    if (onResize)
        onResize();
}
void Panel::OnShownChanged() {
    if (onShownChanged)
        onShownChanged();
}

// x and y are local to this panel. Children are tried from the last, which is in front, and only
// for points within this panel's bounds. A mouse-transparent panel still lets its children be hit.
Panel* Panel::HitTest(int x, int y) {
    if (!visible_ || x < 0 || y < 0 || x >= bounds_.w || y >= bounds_.h)
        return nullptr;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it)
        if (Panel* hit = (*it)->HitTest(x - (*it)->bounds_.x, y - (*it)->bounds_.y))
            return hit;
    return mouseTransparent_ ? nullptr : this;
}

// ox, oy is this panel's top left corner in target, and clip is in target coordinates too.
void Panel::Composite(Surface& target, int ox, int oy, Rect clip) const {
    if (!visible_)
        return;
    const Rect own = Intersect(clip, Rect{ox, oy, bounds_.w, bounds_.h});
    if (own.Empty())
        return;
    // Pixels that an opaque child covers are not copied only to be copied over: neither this
    // panel's own nor those of the children behind that child.
    auto uncovered = [&](Rect area, std::size_t from) {
        // from is the first child that may cover area: 0 for the panel's own picture, i + 1 for
        // child i, as later children lie in front.
        std::vector<Rect> pieces{area};
        for (std::size_t j = from; j < children_.size() && !pieces.empty(); ++j) {
            const Panel* c = children_[j];
            if (c->Opaque())
                CutOut(pieces,
                       Rect{ox + c->bounds_.x, oy + c->bounds_.y, c->bounds_.w, c->bounds_.h});
        }
        return pieces;
    };
    for (const Rect& piece : uncovered(own, 0)) {
        const Rect src{piece.x - ox, piece.y - oy, piece.w, piece.h};
        if (transparentKey_)
            target.CopyTransparent(canvas_, src, piece.x, piece.y, *transparentKey_);
        else
            target.Copy(canvas_, src, piece.x, piece.y);
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        const Panel* c = children_[i];
        const int cx = ox + c->bounds_.x, cy = oy + c->bounds_.y;
        const Rect area = Intersect(own, Rect{cx, cy, c->bounds_.w, c->bounds_.h});
        if (!c->visible_ || area.Empty())
            continue;
        // A child is composited once for each piece of it that is left, with that piece as its
        // clip.
        for (const Rect& piece : uncovered(area, i + 1))
            c->Composite(target, cx, cy, piece);
    }
}

}  // namespace platform
