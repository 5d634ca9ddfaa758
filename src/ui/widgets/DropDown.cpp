// SPDX-License-Identifier: GPL-3.0-or-later
// DropDown: the field, the opened list (an overlay over the whole window) and choosing.
#include "ui/widgets/DropDown.h"

#include <algorithm>

#include "platform/Window.h"

namespace ui::widgets {

namespace {
// Shows the chosen item in a field and, while open, lays a Popup over the window's root panel to
// pick another. popup_ doubles as the open flag: Open creates the popup and Close destroys it.
// List clicks and arrow keys meet in Choose, which closes the list, stores the index and raises
// onPressed only if the choice changed. index_ is either -1 or a valid position in items_, and the
// drawing code relies on that.
constexpr int kButtonWidth = 16;
// The popup's transparent colour: whatever is painted in it lets the window show through, so the
// list itself must not use it.
constexpr platform::Rgb kSeeThrough{255, 0, 255};
}  // namespace

// Covers the whole window so that a press anywhere closes it; only the list is drawn.
class DropDown::Popup : public platform::Panel {
public:
    Popup(DropDown& owner, platform::Panel& root)
        : platform::Panel(root, {0, 0, root.Width(), root.Height()}), owner_(owner) {
        SetTransparentKey(kSeeThrough);
        const platform::Point at = owner.WindowPosition();
        // An empty list still opens, as one blank row.
        const int rows = std::max(owner.ListCount(), 1);
        list_ = {at.x, at.y + owner.Height(), owner.Width(), rows * RowHeight() + 2};
        // For a field at y 160, 20 high, in a window of 200, a list of 47 would end at 227, so it
        // moves up to y 113. If it fits neither way it stays below and is cut off.
        if (list_.y + list_.h > Height() && at.y - list_.h >= 0)
            list_.y = at.y - list_.h;  // no room below: open upwards
        hot_ = owner.ListIndex();
        Redraw();
    }

    int RowHeight() const { return owner_.font_.TextHeight() + 2; }

    void OnMouseMove(platform::ButtonMask, int x, int y) override {
        const int row = RowAt(x, y);
        // Leaving the list gives row -1, which keeps the last highlighted row.
        if (row >= 0 && row != hot_) {
            hot_ = row;
            Redraw();
        }
    }
    void OnMouseDown(platform::MouseButton, int x, int y) override {
        const int row = RowAt(x, y);
        // Choose and Close both destroy this popup, so none of its members may be used after
        // either call; the local reference stays valid.
        DropDown& owner = owner_;
        if (row >= 0)
            owner.Choose(row);  // destroys this popup
        else
            owner.Close();
    }

private:
    int RowAt(int x, int y) const {
        // The top and bottom outline rows don't count as part of the list.
        if (x < list_.x || x >= list_.x + list_.w || y <= list_.y || y >= list_.y + list_.h - 1)
            return -1;
        // With rows 15 high, offsets 1 to 15 from the list's top give row 0 and offset 16 gives
        // row 1.
        const int row = (y - list_.y - 1) / RowHeight();
        // Turns the blank row of an empty list into -1, so a press there just closes it.
        return row < owner_.ListCount() ? row : -1;
    }
    void Redraw() {
        platform::Surface& s = Canvas();
        s.Clear(kSeeThrough);
        s.Fill(list_, kWindow);
        s.RectOutline(list_, kBlack);
        const int rh = RowHeight();
        for (int i = 0; i < owner_.ListCount(); ++i) {
            const platform::Rect row{list_.x + 1, list_.y + 1 + i * rh, list_.w - 2, rh};
            platform::Rgb ink = kWindowText;
            if (i == hot_) {
                s.Fill(row, kHighlight);
                ink = kHighlightText;
            }
            s.DrawText(owner_.font_, row.x + 2, row.y + 1, owner_.List(i), ink);
        }
        Invalidate();
    }

    DropDown& owner_;
    platform::Rect list_;
    int hot_ = -1;
};

DropDown::DropDown(platform::Panel& parent, platform::Rect bounds, platform::Font font)
    : platform::Panel(parent, bounds), font_(std::move(font)) {
    SetBackground(kWindow);
    SetFocusable(true);
    Redraw();
}

// Defined here, where Popup is a complete type, because the unique_ptr has to be able to delete
// it.
DropDown::~DropDown() = default;

void DropDown::AddItem(std::string text) {
    items_.push_back(std::move(text));
    Redraw();
}

void DropDown::Clear() {
    // Closed first, so that no open popup is left showing items that are gone.
    Close();
    items_.clear();
    index_ = -1;
    Redraw();
}

void DropDown::SetListIndex(int index) {
    // An index out of range clears the choice instead of failing.
    index_ = index >= 0 && index < ListCount() ? index : -1;
    Redraw();
}

std::string DropDown::Text() const {
    return index_ >= 0 ? items_[index_] : std::string();
}

void DropDown::Open() {
    if (popup_)
        return;
    platform::Window* window = GetWindow();
    // A panel that is in no window has no root to cover, so the list stays closed.
    if (!window)
        return;
    popup_ = std::make_unique<Popup>(*this, window->Root());
}

void DropDown::Close() {
    popup_.reset();
}

void DropDown::Choose(int index) {
    Close();
    // Compared before SetListIndex overwrites index_. The handler runs last, with the list closed
    // and the new choice in place; picking the same item again only closes the list.
    const bool changed = index != index_;
    SetListIndex(index);
    if (changed && onPressed)
        onPressed();
}

void DropDown::OnMouseDown(platform::MouseButton b, int, int) {
    if (b != platform::MouseButton::Left)
        return;
    if (popup_)
        Close();
    else
        Open();
}

void DropDown::OnKeyDown(const platform::KeyEvent& e) {
    // With nothing chosen, index_ is -1 and Down picks item 0. The choice stops at both ends
    // rather than wrapping, and each step raises onPressed.
    if (e.key == platform::keys::Down && index_ + 1 < ListCount())
        Choose(index_ + 1);
    else if (e.key == platform::keys::Up && index_ > 0)
        Choose(index_ - 1);
    platform::Panel::OnKeyDown(e);
}

void DropDown::OnGotFocus() {
    Redraw();
    platform::Panel::OnGotFocus();
}

void DropDown::OnLostFocus() {
    Redraw();
    platform::Panel::OnLostFocus();
}

void DropDown::OnResize() {
    Redraw();
}

void DropDown::Redraw() {
    platform::Surface& s = Canvas();
    s.Clear(kWindow);
    const platform::Rect field{2, 2, Width() - 4 - kButtonWidth, Height() - 4};
    if (index_ >= 0) {
        platform::Rgb ink = kWindowText;
        if (HasFocus()) {
            s.Fill({field.x + 1, field.y + 1, field.w - 2, field.h - 2}, kHighlight);
            ink = kHighlightText;
        }
        s.DrawText(font_, field.x + 2, field.y + (field.h - font_.TextHeight()) / 2, items_[index_],
                   ink);
    }
    const platform::Rect button{Width() - 2 - kButtonWidth, 2, kButtonWidth, Height() - 4};
    // Painted after the text, so an item too long for the field disappears under the button.
    s.Fill(button, kButtonFace);
    DrawRaisedBorder(s, button);
    const int cx = button.x + button.w / 2 - 1, cy = button.y + button.h / 2 - 1;
    // The arrow is four rows of 7, 5, 3 and 1 pixels, each starting one pixel further right.
    for (int i = 0; i < 4; ++i)
        s.Fill({cx - 3 + i, cy + i, 7 - 2 * i, 1}, kBlack);
    DrawSunkenBorder(s, {0, 0, Width(), Height()});
    Invalidate();
}

}  // namespace ui::widgets
