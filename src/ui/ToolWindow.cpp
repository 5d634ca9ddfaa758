// SPDX-License-Identifier: GPL-3.0-or-later
// ToolWindow: frame painting, caption dragging, the show flash and closing.
#include "ui/ToolWindow.h"

#include <cmath>
#include <utility>

#include "platform/Cursor.h"
#include "ui/ShadowText.h"
#include "ui/widgets/ClassicLook.h"

namespace ui {

using platform::Rgb;

namespace {

constexpr std::uint32_t kFlashStepMs = 100;
constexpr Rgb kOutlineKey{255, 0, 255};  // the see-through colour of the outline panel

}  // namespace

ToolWindow::ToolWindow(platform::Panel& host, platform::EventLoop& loop,
                       const ToolWindowStyle& style)
    : platform::Panel(host),
      loop_(loop),
      caption_(style.caption),
      back_(style.back),
      light_(style.light),
      dark_(style.dark),
      fixedWidth_(style.width),
      fixedHeight_(style.height),
      defaultX_(style.defaultX),
      defaultY_(style.defaultY),
      mapView_{0, 0, host.Width(), host.Height()},
      flashTimer_(loop, kFlashStepMs, [this] { FlashTick(); }) {
    SetBackground(back_);
    SetFocusable(true);
    SetVisible(false);
    // The tool cursors belong to the map and the bars around it, not to the floating windows.
    SetCursor(platform::SystemArrowCursor());

    LineButtonProps closeProps;
    closeProps.ColorNormal = back_;
    closeProps.ColorLight = light_;
    closeProps.ColorDark = dark_;
    closeButton_ =
        std::make_unique<LineButton>(*this, loop_, platform::Rect{0, 0, 11, 14}, closeProps);
    closeButton_->onPressed = [this] {
        Hide();
        AfterClose();
    };

    box_ = std::make_unique<platform::Panel>(*this);
    box_->SetTransparentKey(kOutlineKey);
    box_->SetMouseTransparent(true);
    box_->SetVisible(false);

    const int height = fixedHeight_ > 0 ? fixedHeight_ : 1;
    SetBounds({static_cast<int>(std::lround(defaultX_)), static_cast<int>(std::lround(defaultY_)),
               fixedWidth_, height});
}

ToolWindow::~ToolWindow() = default;

void ToolWindow::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    PaintFrame();
}

void ToolWindow::SetOwnHeight(int h) {
    if (fixedHeight_ > 0) {
        fixedHeight_ = h;  // a window of fixed size keeps the new height from now on
    }
    Resize(fixedWidth_, h);
}

void ToolWindow::SetOwnSize(int w, int h) {
    fixedWidth_ = w;
    Resize(w, h);
}

void ToolWindow::TrackFocus(platform::Panel& child) {
    child.onGotFocus = [this] { BringToFront(); };
}

void ToolWindow::OnResize() {
    const int h = fixedHeight_ > 0 ? fixedHeight_ : Height();
    if (Width() != fixedWidth_ || Height() != h) {
        Resize(fixedWidth_, h);
        return;
    }
    box_->SetBounds({0, 0, Width(), Height()});
    platform::Surface& outline = box_->Canvas();
    outline.Clear(kOutlineKey);
    outline.RectOutline({0, 0, Width(), Height()}, widgets::kWhite);
    PaintFrame();
}

void ToolWindow::PaintFrame() {
    platform::Surface& s = Canvas();
    const int w = Width(), h = Height();
    s.Clear(back_);
    s.Line(0, 0, w, 0, light_);           // top edge
    s.Line(0, 13, w, 13, dark_);          // bottom of the title bar
    s.Line(0, 14, w, 14, light_);         // top of the body
    s.Line(0, h - 1, w, h - 1, dark_);    // bottom edge
    s.Line(0, 14, 0, h - 1, light_);      // left edge of the body
    s.Line(10, 0, 10, 13, dark_);         // divider right of the close button
    s.Line(11, 0, 11, 13, light_);        // divider, light side
    s.Line(12, 1, 12, 13, dark_);         // left side of the caption strip
    s.Line(12, 1, w, 1, dark_);           // top of the caption strip
    s.Line(13, 12, w - 1, 12, light_);    // bottom of the caption strip
    s.Line(w - 2, 2, w - 2, 12, light_);  // right side of the caption strip
    s.Line(w - 1, 0, w - 1, h, dark_);    // right edge
    DrawShadowTextCentred(s, widgets::BoldDialogFont(), 0, 0, w, caption_, widgets::kWhite);
    PaintContent(s);
    Invalidate();
    closeButton_->BringToFront();
    box_->BringToFront();
}

void ToolWindow::ShowWindow() {
    BringToFront();
    if (!Visible())
        SetVisible(true);
    ShowSequence();
}

void ToolWindow::ShowSequence() {
    BeforeShow();
    PaintFrame();
    flashStep_ = FlashStep::Waiting;
    flashTimer_.SetEnabled(false);  // a new period from now
    flashTimer_.SetEnabled(true);
}

void ToolWindow::FlashTick() {
    if (flashStep_ == FlashStep::Waiting) {
        flashStep_ = FlashStep::Lit;
        closeButton_->SetSpark(true);
        box_->BringToFront();
        box_->SetVisible(true);
        return;
    }
    flashTimer_.SetEnabled(false);
    flashStep_ = FlashStep::None;
    box_->SetVisible(false);
    closeButton_->SetSpark(false);
    AfterShow();
    for (auto& then : std::exchange(afterFlash_, {}))
        then();
}

void ToolWindow::AfterFlash(std::function<void()> then) {
    if (Flashing())
        afterFlash_.push_back(std::move(then));
    else
        then();
}

void ToolWindow::OnMouseDown(platform::MouseButton b, int x, int y) {
    BringToFront();
    // The caption label covers the title row; the row below it is its shadow's only.
    if (b != platform::MouseButton::Left)
        return;
    dragging_ = x >= 0 && x < Width() && y >= 0 && y < kCaptionHeight;
    grabX_ = static_cast<float>(x);
    grabY_ = static_cast<float>(y);
}

void ToolWindow::OnPressInside(platform::MouseButton) {
    // A press anywhere on the window puts it in front, also when it has the focus already.
    BringToFront();
}

void ToolWindow::OnMouseMove(platform::ButtonMask held, int x, int y) {
    if (!dragging_ || !(held & platform::Mask(platform::MouseButton::Left)))
        return;
    const int newLeft = X() - static_cast<int>(grabX_ - static_cast<float>(x));
    const int newTop = Y() - static_cast<int>(grabY_ - static_cast<float>(y));
    int left = X(), top = Y();
    if (newLeft >= 0 && newLeft + Width() <= mapView_.w)
        left = newLeft;
    if (newTop >= mapView_.y && newTop + 4 <= mapView_.h)
        top = newTop;
    Move(left, top);
}

void ToolWindow::OnMouseUp(platform::MouseButton b, int, int) {
    if (b == platform::MouseButton::Left)
        dragging_ = false;
}

void ToolWindow::OnGotFocus() {
    BringToFront();
    platform::Panel::OnGotFocus();
}

}  // namespace ui
