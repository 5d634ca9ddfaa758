// ADAPTER: drawing and input of the stand-in launcher widgets.
#include "shell/adapters/Widgets.h"

#include <algorithm>

#include "platform/EventLoop.h"
#include "platform/Window.h"

namespace shell::adapter {

namespace {

// Draws a small set of classic-looking widgets and turns mouse input into callbacks or new state.
// Each one paints itself on its own canvas, and whatever changes its look must end in Paint, since
// nothing else here redraws it. The drop-down also opens a second panel for its list, which lives
// from one press to the next.
constexpr platform::Rgb kLight{255, 255, 255};
constexpr platform::Rgb kShadow{128, 128, 128};
constexpr platform::Rgb kDark{64, 64, 64};
constexpr platform::Rgb kWhite{255, 255, 255};
constexpr platform::Rgb kBar{0, 0, 128};

// The light comes from the top left: a raised box has light top and left edges, a sunken one has
// them in shadow.
void Bevel(platform::Surface& s, int w, int h, bool sunken) {
    const auto tl = sunken ? kShadow : kLight;
    const auto br = sunken ? kLight : kDark;
    s.Line(0, 0, w, 0, tl);
    s.Line(0, 0, 0, h, tl);
    s.Line(0, h - 1, w, h - 1, br);
    s.Line(w - 1, 0, w - 1, h, br);
}

}  // namespace

Label::Label(platform::Panel& parent, int x, int y, std::string text, platform::Font font)
    : platform::Panel(parent), font_(std::move(font)) {
    SetBackground(kFace);
    SetMouseTransparent(true);
    Move(x, y);
    SetText(std::move(text));
}

void Label::SetText(std::string text) {
    text_ = std::move(text);
    // At least one pixel each way, so that an empty text does not ask for a panel of no size.
    Resize(std::max(1, font_.TextWidth(text_)), std::max(1, font_.TextHeight()));
    Paint();
}

void Label::Paint() {
    Canvas().Clear(kFace);
    Canvas().DrawText(font_, 0, 0, text_, kInk);
    Invalidate();
}

PushButton::PushButton(platform::Panel& parent, platform::Rect r, std::string caption,
                       platform::Font f)
    : platform::Panel(parent, r), caption_(std::move(caption)), font_(std::move(f)) {
    SetBackground(kFace);
    Paint();
}

void PushButton::OnClick(platform::MouseButton b) {
    platform::Panel::OnClick(b);
    if (b == platform::MouseButton::Left && onPressed) {
        onPressed();
    }
}

void PushButton::Paint() {
    auto& c = Canvas();
    c.Clear(kFace);
    Bevel(c, Width(), Height(), false);
    const int tx = (Width() - font_.TextWidth(caption_)) / 2;
    const int ty = (Height() - font_.TextHeight()) / 2;
    c.DrawText(font_, tx, ty, caption_, kInk);
    Invalidate();
}

CheckBox::CheckBox(platform::Panel& parent, platform::Rect r, std::string caption, platform::Font f)
    : platform::Panel(parent, r), caption_(std::move(caption)), font_(std::move(f)) {
    SetBackground(kFace);
    Paint();
}

void CheckBox::OnClick(platform::MouseButton b) {
    platform::Panel::OnClick(b);
    if (b != platform::MouseButton::Left) {
        return;
    }
    // The state changes before onToggled runs, so the handler reads the new value. SetChecked
    // itself raises nothing, so code can set the box without setting off the handler.
    SetChecked(!checked_);
    if (onToggled) {
        onToggled();
    }
}

void CheckBox::SetChecked(bool on) {
    checked_ = on;
    Paint();
}

void CheckBox::Paint() {
    auto& c = Canvas();
    c.Clear(kFace);
    const int box = std::min(13, Height());
    c.Fill({0, 0, box, box}, kWhite);
    Bevel(c, box, box, true);
    if (checked_) {
        // The tick is one thin stroke drawn three times, each a pixel lower, to make it thicker.
        for (int i = 0; i < 3; ++i) {
            c.Line(3, 5 + i, 5, 7 + i, kInk);
            c.Line(5, 7 + i, 10, 2 + i, kInk);
        }
    }
    c.DrawText(font_, box + 4, (Height() - font_.TextHeight()) / 2, caption_, kInk);
    Invalidate();
}

DropDown::DropDown(platform::Panel& parent, platform::Rect r, platform::Font f)
    : platform::Panel(parent, r), font_(std::move(f)) {
    SetBackground(kWhite);
    Paint();
}

void DropDown::AddItem(std::string text) {
    items_.push_back(std::move(text));
    Paint();
}

// An index outside the items becomes -1, which means no choice and leaves the box empty.
void DropDown::SetListIndex(int i) {
    index_ = i >= 0 && i < static_cast<int>(items_.size()) ? i : -1;
    Paint();
}

void DropDown::OnMouseDown(platform::MouseButton b, int x, int y) {
    platform::Panel::OnMouseDown(b, x, y);
    if (b != platform::MouseButton::Left) {
        return;
    }
    // A press while the list is open only closes it.
    if (list_) {
        CloseList();
        return;
    }
    platform::Panel* host = Parent();
    if (host == nullptr) {
        return;
    }
    const int rowH = font_.TextHeight() + 2;
    // The list is a child of the parent, not of this widget, so it is placed in the parent's
    // coordinates, right under the box. The extra two pixels are for the outline. Its rows are
    // drawn once, here, so an item added while it is open shows only the next time.
    list_ = std::make_unique<platform::Panel>(
        *host, platform::Rect{X(), Y() + Height(), Width(), rowH * int(items_.size()) + 2});
    auto& c = list_->Canvas();
    c.Clear(kWhite);
    c.RectOutline({0, 0, list_->Width(), list_->Height()}, kInk);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        c.DrawText(font_, 3, 1 + rowH * int(i), items_[i], kInk);
    }
    list_->onMouseDown = [this, rowH](platform::MouseButton, int, int ly) {
        // Undoes the row placement used for drawing: with rows of 15 pixels, ly = 31 gives (31 -
        // 1) / 15 = 2, the third item. A press on the bottom outline gives an index past the end
        // and only closes the list.
        const int picked = (ly - 1) / rowH;
        // The list is destroyed from the loop, not inside its own handler.
        if (picked >= 0 && picked < static_cast<int>(items_.size())) {
            SetListIndex(picked);
        }
        CloseList();
    };
    list_->Invalidate();
}

void DropDown::CloseList() {
    if (!list_) {
        return;
    }
    list_->SetVisible(false);
    list_->onMouseDown = nullptr;
    // The move empties list_ at once, so the next press can open a new list while the old panel
    // waits. The posted lambda does nothing itself; it holds the last reference, and the panel
    // goes when the lambda does. A shared_ptr keeps the lambda copyable, which a unique_ptr would
    // not.
    std::shared_ptr<platform::Panel> dying(std::move(list_));
    if (auto* w = GetWindow()) {
        w->Loop().Post([dying] {});
    }
}

void DropDown::Paint() {
    auto& c = Canvas();
    c.Clear(kWhite);
    Bevel(c, Width(), Height(), true);
    const int bw = Height() - 4;
    c.Fill({Width() - bw - 2, 2, bw, bw}, kFace);
    // The arrow of the list button.
    const int ax = Width() - bw - 2 + bw / 2, ay = Height() / 2 - 1;
    // Four rows, each a pixel shorter at both ends than the one above, make the downward triangle.
    for (int i = 0; i < 4; ++i) {
        c.Line(ax - 3 + i, ay + i, ax + 4 - i, ay + i, kInk);
    }
    if (index_ >= 0) {
        c.DrawText(font_, 3, (Height() - font_.TextHeight()) / 2, items_[index_], kInk);
    }
    Invalidate();
}

ProgressBar::ProgressBar(platform::Panel& parent, platform::Rect r) : platform::Panel(parent, r) {
    SetBackground(kFace);
    Paint();
}

void ProgressBar::SetMax(int m) {
    // Never below 1, because Paint divides by it. The value is then cut down to the new maximum.
    max_ = std::max(1, m);
    value_ = std::min(value_, max_);
    Paint();
}

void ProgressBar::SetValue(int v) {
    value_ = std::clamp(v, 0, max_);
    Paint();
}

void ProgressBar::Paint() {
    auto& c = Canvas();
    c.Clear(kFace);
    Bevel(c, Width(), Height(), true);
    const int inner = Width() - 4;
    // Multiplied before dividing, as whole-number division of the value first would give 0 until
    // the bar is full. With inner = 96 and 45 of 100, filled is 43: four blocks of 8 pixels and a
    // last one of 3.
    const int filled = inner * value_ / max_;
    // Blocks of 8 pixels with 2-pixel gaps, as the classic bar draws them.
    for (int x = 0; x < filled; x += 10) {
        c.Fill({2 + x, 2, std::min(8, filled - x), Height() - 4}, kBar);
    }
    Invalidate();
}

}  // namespace shell::adapter
