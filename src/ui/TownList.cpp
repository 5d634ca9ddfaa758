// SPDX-License-Identifier: GPL-3.0-or-later
// TownList: laying out, drawing and picking the rows of towns and autosaves.
#include "ui/TownList.h"

#include <algorithm>

#include "ui/MapOverviewWindow.h"
#include "ui/widgets/ClassicLook.h"

namespace ui {

namespace {

constexpr int kPad = 4;
// Lines autosave names up with the town names above them: 4 of padding, the 40-pixel picture and 4
// more make 48.
constexpr int kAutosaveIndent = 48;
constexpr platform::Rgb kCurrentMark{0, 128, 0};

}  // namespace

TownList::TownList(platform::Panel& parent, platform::Rect bounds) : Panel(parent, bounds) {
    SetFocusable(true);
    Redraw();
}

// The old selection is looked up by kind and name before rows_ is replaced, because old points
// into rows_. If several rows match, the first is taken. onSelectionChanged is not raised even
// when the selection moves or goes, so the caller must refresh whatever depends on it.
void TownList::SetRows(std::vector<TownRow> rows) {
    const TownRow* old = selected_ >= 0 ? &rows_[static_cast<std::size_t>(selected_)] : nullptr;
    int keep = -1;
    if (old != nullptr) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].kind == old->kind && rows[i].name == old->name) {
                keep = static_cast<int>(i);
                break;
            }
        }
    }
    rows_ = std::move(rows);
    selected_ = keep;
    // Keeps the scroll position on a real row: a top of 8 becomes 3 when only 4 rows remain, and 0
    // when there are none.
    top_ = std::clamp(top_, 0, std::max(0, static_cast<int>(rows_.size()) - 1));
    Redraw();
}

// Any index out of range means no selection. Selecting the same row again does nothing, so the
// callback runs only on a change, and last, when the scroll position and picture are already up to
// date.
void TownList::Select(int index) {
    if (index < -1 || index >= static_cast<int>(rows_.size())) {
        index = -1;
    }
    if (index == selected_) {
        return;
    }
    selected_ = index;
    if (index >= 0) {
        ScrollTo(index);
    }
    Redraw();
    if (onSelectionChanged) {
        onSelectionChanged();
    }
}

int TownList::RowHeight(int index) const {
    return rows_[static_cast<std::size_t>(index)].kind == TownRow::Kind::Town ? kTownRowHeight
                                                                              : kAutosaveRowHeight;
}

// Lays out rows from top_ down; drawing, clicks and scrolling all rely on it, so they agree on
// where a row is. Only whole rows count, and the first that does not fit ends the list: with 80
// pixels between the borders, two towns use 60 and a third is left out, even if a 16-pixel
// autosave after it would fit.
std::vector<TownList::ShownRow> TownList::ShownRows() const {
    std::vector<ShownRow> shown;
    int y = widgets::kBorderWidth;
    for (int i = top_; i < static_cast<int>(rows_.size()); ++i) {
        const int h = RowHeight(i);
        if (y + h > Height() - widgets::kBorderWidth) {
            break;
        }
        shown.push_back({i, {widgets::kBorderWidth, y, Width() - 2 * widgets::kBorderWidth, h}});
        y += h;
    }
    return shown;
}

// Returns -1 on the border and in the space below the last whole row.
int TownList::IndexAt(int y) const {
    for (const ShownRow& row : ShownRows()) {
        if (y >= row.bounds.y && y < row.bounds.y + row.bounds.h) {
            return row.index;
        }
    }
    return -1;
}

// Scrolls as little as possible. A row above the top becomes the top; for one below, the top moves
// down a row at a time, since heights differ. With room for two towns, going from top 0 to row 3
// stops at top 2.
void TownList::ScrollTo(int index) {
    if (index < top_) {
        top_ = index;
        return;
    }
    while (top_ < index) {
        const std::vector<ShownRow> shown = ShownRows();
        // back() needs a non-empty list, and none is shown when the panel is too low for a single
        // row. The loop then ends with the wanted row at the top.
        if (!shown.empty() && shown.back().index >= index) {
            return;
        }
        ++top_;
    }
}

void TownList::OnMouseDown(platform::MouseButton b, int x, int y) {
    Panel::OnMouseDown(b, x, y);
    if (b == platform::MouseButton::Left) {
        const int index = IndexAt(y);
        // A click beside the rows keeps the selection.
        if (index >= 0) {
            Select(index);
        }
    }
}

void TownList::OnDoubleClick(platform::MouseButton b, int x, int y) {
    Panel::OnDoubleClick(b, x, y);
    const int index = IndexAt(y);
    if (b == platform::MouseButton::Left && index >= 0 && onRowDoubleClick) {
        onRowDoubleClick(index);
    }
}

bool TownList::OnMouseWheel(int, int dy, bool shift) {
    if (dy == 0 || shift) {
        return false;
    }
    // Moves one row per unit of dy, a positive dy towards the start: top 5 with dy 2 gives 3. The
    // last row may end up alone at the top. The selection stays, even when scrolled out of sight.
    const int last = std::max(0, static_cast<int>(rows_.size()) - 1);
    top_ = std::clamp(top_ - dy, 0, last);
    Redraw();
    return true;
}

void TownList::Redraw() {
    platform::Surface& s = Canvas();
    s.Fill({0, 0, Width(), Height()}, widgets::kWindow);
    for (const ShownRow& row : ShownRows()) {
        DrawRow(s, rows_[static_cast<std::size_t>(row.index)], row.bounds, row.index == selected_);
    }
    widgets::DrawSunkenBorder(s, {0, 0, Width(), Height()});
    Invalidate();
}

void TownList::DrawRow(platform::Surface& s, const TownRow& row, platform::Rect r,
                       bool selected) const {
    const platform::Rgb back = selected ? widgets::kHighlight : widgets::kWindow;
    const platform::Rgb text = selected ? widgets::kHighlightText : widgets::kWindowText;
    s.Fill(r, back);
    const platform::Font bold = widgets::BoldDialogFont();
    const platform::Font font = widgets::DialogFont();
    if (row.kind == TownRow::Kind::Autosave) {
        s.DrawText(font, r.x + kAutosaveIndent, r.y + 1, row.name, text);
        return;
    }
    const platform::Rect picture{r.x + kPad, r.y + (r.h - kPictureHeight) / 2, kPictureWidth,
                                 kPictureHeight};
    s.Fill(picture, MapOverviewWindow::kGrass);
    // Each object becomes one pixel: X 100 and Y 70 fall on column 3, row 2. Objects outside the
    // picture are skipped so they cannot mark the text or other rows, and where two share a pixel
    // the later one shows.
    for (const world::Building& object : row.objects) {
        const int x = picture.x + static_cast<int>(object.X) / 32;
        const int y = picture.y + static_cast<int>(object.Y) / 32;
        if (x >= picture.x && x < picture.x + picture.w && y >= picture.y &&
            y < picture.y + picture.h) {
            s.SetPixel(x, y, KindColour(KindOf(object)));
        }
    }
    const int left = picture.x + kPictureWidth + kPad;
    std::string name = row.name;
    s.DrawText(bold, left, r.y + 1, name, text);
    if (row.current) {
        // The name is measured in the bold font it was drawn with, or the mark would not follow it
        // correctly. On a selected row the mark takes the highlight's text colour instead of
        // green.
        s.DrawText(font, left + bold.TextWidth(name) + kPad, r.y + 1, "(playing)",
                   selected ? text : kCurrentMark);
    }
    s.DrawText(font, left, r.y + 15, row.detail, text);
}

}  // namespace ui
