// SPDX-License-Identifier: GPL-3.0-or-later
// ListView: rows, selection, clicks and scrolling.
#include "ui/widgets/ListView.h"

#include <algorithm>

#include "ui/widgets/ClassicLook.h"

namespace ui::widgets {

// Shows a column of rows and reports which one was clicked. Adding, clearing, changing the font
// and resizing end in Relayout, which creates or drops the scroll bar and then calls SetTopIndex
// to clamp the first row and repaint. A left press selects a row and stores it in pressedIndex_;
// OnClick later reports that stored row. OnDoubleClick raises its own callback and sets
// ignoreNextClick_, so the click that follows is swallowed.
ListView::ListView(platform::Panel& parent, platform::Rect bounds)
    : platform::Panel(parent, bounds) {
    SetBackground(kWindow);
    Relayout();
}

int ListView::Add(std::string key, std::string text, std::string tag,
                  const platform::Surface* icon) {
    ListItem item{std::move(key), std::move(text), std::move(tag), std::nullopt};
    // A null or invalid icon leaves the field empty, and Redraw then starts the text at x = 2
    // instead of 21.
    if (icon && icon->Valid())
        item.icon = icon->Clone();
    items_.push_back(std::move(item));
    Relayout();
    return Count() - 1;
}

void ListView::Clear() {
    items_.clear();
    // SelectedItem tests the index only against 0, so an old selection must not outlive the items.
    selected_ = -1;
    top_ = 0;
    Relayout();
}

// Scans from the front, so the first of several items with the same key is found.
int ListView::FindKey(std::string_view key) const {
    for (int i = 0; i < Count(); ++i)
        if (items_[i].key == key)
            return i;
    return -1;
}

// The pointer leads into items_, so a later Add or Clear can leave it dangling.
const ListItem* ListView::SelectedItem() const {
    return selected_ >= 0 ? &items_[selected_] : nullptr;
}

// An index out of range clears the selection. Scrolling is the least that shows the row whole:
// with 5 visible rows and top_ 0, selecting row 7 makes top_ 3.
void ListView::SetSelectedIndex(int index) {
    selected_ = index >= 0 && index < Count() ? index : -1;
    if (selected_ >= 0) {
        if (selected_ < top_)
            SetTopIndex(selected_);
        else if (selected_ >= top_ + VisibleRows())
            SetTopIndex(selected_ - VisibleRows() + 1);
    }
    Redraw();
}

void ListView::SetFont(platform::Font font) {
    font_ = std::move(font);
    Relayout();
}

int ListView::ItemHeight() const {
    return std::max(font_.TextHeight(), kIconSize) + 1;
}

// Counts whole rows; 100 pixels inside the border at 17 per row give 5, although Redraw also
// paints part of a sixth. The minimum of 1 keeps the scrolling sums usable in a tiny box.
int ListView::VisibleRows() const {
    return std::max((Height() - 2 * kBorderWidth) / ItemHeight(), 1);
}

void ListView::SetTopIndex(int index) {
    // With 10 items and 5 visible rows top_ stays within 0..5. The inner max matters for short
    // lists, as std::clamp needs its upper bound not below the lower.
    top_ = std::clamp(index, 0, std::max(Count() - VisibleRows(), 0));
    if (scrollBar_)
        scrollBar_->SetValue(top_);
    Redraw();
}

int ListView::IndexAt(int y) const {
    // Tested before dividing, because integer division rounds towards zero and would turn small
    // negative offsets into the top row.
    if (y < kBorderWidth)
        return -1;
    const int i = top_ + (y - kBorderWidth) / ItemHeight();
    return i < Count() ? i : -1;
}

void ListView::Relayout() {
    const bool needBar = Count() > VisibleRows();
    if (needBar && !scrollBar_) {
        scrollBar_ = std::make_unique<ScrollBar>(*this, platform::Rect{});
        // The bar has already clamped v and moved itself, so top_ is set directly.
        scrollBar_->onChanged = [this](int v) {
            top_ = v;
            Redraw();
        };
    } else if (!needBar) {
        scrollBar_.reset();
    }
    if (scrollBar_) {
        scrollBar_->SetBounds({Width() - kBorderWidth - ScrollBar::kWidth, kBorderWidth,
                               ScrollBar::kWidth, Height() - 2 * kBorderWidth});
        scrollBar_->SetRange(Count() - VisibleRows(), VisibleRows());
    }
    // Comes after SetRange, since the bar clamps the value it is given to its current range.
    SetTopIndex(top_);
}

void ListView::Redraw() {
    platform::Surface& s = Canvas();
    s.Clear(kWindow);
    const int bar = scrollBar_ ? ScrollBar::kWidth : 0;
    const int rowWidth = Width() - 2 * kBorderWidth - bar;
    const int ih = ItemHeight();
    // Rows are painted on their own surface so that a partly visible last row cannot cover the
    // border.
    platform::Surface rows(std::max(rowWidth, 1), std::max(Height() - 2 * kBorderWidth, 1));
    rows.Clear(kWindow);
    for (int i = top_, y = 0; i < Count() && y < rows.Height(); ++i, y += ih) {
        const ListItem& item = items_[i];
        int x = 2;
        if (item.icon) {
            rows.CopyTransparent(*item.icon, {0, 0, kIconSize, kIconSize}, x,
                                 y + (ih - kIconSize) / 2, platform::kIconKey);
            x += kIconSize + 3;
        }
        platform::Rgb ink = kWindowText;
        if (i == selected_) {
            const int tw = font_.TextWidth(item.text) + 4;
            // The highlight starts 2 pixels left of the text and is cut at the right edge of the
            // row.
            rows.Fill({x - 2, y, std::min(tw, rowWidth - x + 2), ih}, kHighlight);
            ink = kHighlightText;
        }
        rows.DrawText(font_, x, y + (ih - font_.TextHeight()) / 2, item.text, ink);
    }
    s.Copy(rows, kBorderWidth, kBorderWidth);
    DrawSunkenBorder(s, {0, 0, Width(), Height()});
    Invalidate();
}

void ListView::OnMouseDown(platform::MouseButton b, int, int y) {
    // Cleared before the button test, so a press with another button or below the last row leaves
    // no earlier row for OnClick to report.
    pressedIndex_ = -1;
    ignoreNextClick_ = false;
    if (b != platform::MouseButton::Left)
        return;
    pressedIndex_ = IndexAt(y);
    if (pressedIndex_ >= 0) {
        selected_ = pressedIndex_;
        Redraw();
    }
}

void ListView::OnClick(platform::MouseButton b) {
    if (b != platform::MouseButton::Left || pressedIndex_ < 0)
        return;
    if (ignoreNextClick_) {  // the release that ends a double click
        ignoreNextClick_ = false;
        return;
    }
    if (onItemClick)
        onItemClick(pressedIndex_);
}

void ListView::OnDoubleClick(platform::MouseButton b, int, int y) {
    if (b != platform::MouseButton::Left)
        return;
    const int index = IndexAt(y);
    if (index < 0)
        return;
    ignoreNextClick_ = true;
    if (onItemDoubleClick)
        onItemDoubleClick(index);
}

void ListView::OnResize() {
    Relayout();
}

bool ListView::OnMouseWheel(int, int dy, bool) {
    if (dy == 0)
        return false;
    // A positive dy moves towards the first row. The turn counts as handled even when the list is
    // already at its end.
    SetTopIndex(top_ - dy * kWheelLines);
    return true;
}

}  // namespace ui::widgets
