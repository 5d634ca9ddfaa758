// SPDX-License-Identifier: GPL-3.0-or-later
// TownList: the towns window's list, a row per town (a small map, its name and figures) with its
// autosaves in rows of their own beneath it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Panel.h"
#include "world/Objects.h"

namespace ui {

struct TownRow {
    enum class Kind { Town, Autosave };
    Kind kind = Kind::Town;
    std::string name;    // the town's name, or what tells the autosave apart
    std::string detail;  // the figures under the name
    bool current = false;
    std::vector<world::Building> objects;  // the town's map (towns only)
};

class TownList : public platform::Panel {
public:
    static constexpr int kTownRowHeight = 30;
    static constexpr int kAutosaveRowHeight = 16;
    // The small map: one pixel for 32 x 32 of the map's 1280 x 640.
    static constexpr int kPictureWidth = 40, kPictureHeight = 20;

    TownList(platform::Panel& parent, platform::Rect bounds);

    // Replaces the rows; the selection stays on the row of the same name and kind if there is
    // one, else it goes.
    void SetRows(std::vector<TownRow> rows);
    const std::vector<TownRow>& Rows() const { return rows_; }
    int Selected() const { return selected_; }
    void Select(int index);
    // The rows that show now, with where they are in the list's own pixels.
    struct ShownRow {
        int index;
        platform::Rect bounds;
    };
    std::vector<ShownRow> ShownRows() const;

    std::function<void()> onSelectionChanged;
    std::function<void(int index)> onRowDoubleClick;

    void OnMouseDown(platform::MouseButton b, int x, int y) override;
    void OnDoubleClick(platform::MouseButton b, int x, int y) override;
    bool OnMouseWheel(int dx, int dy, bool shift) override;

private:
    int RowHeight(int index) const;
    int IndexAt(int y) const;
    void ScrollTo(int index);
    void Redraw();
    void DrawRow(platform::Surface& s, const TownRow& row, platform::Rect r, bool selected) const;

    std::vector<TownRow> rows_;
    int selected_ = -1;
    int top_ = 0;  // the first row shown
};

}  // namespace ui
