// SPDX-License-Identifier: GPL-3.0-or-later
// ListView: a list of keyed items with a text, a tag and an optional 16 x 16 icon.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Font.h"
#include "platform/Panel.h"
#include "platform/Surface.h"
#include "ui/widgets/ClassicLook.h"
#include "ui/widgets/ScrollBar.h"

namespace ui::widgets {

struct ListItem {
    std::string key;
    std::string text;
    std::string tag;
    std::optional<platform::Surface> icon;  // 16 x 16, platform::kIconKey pixels transparent
};

// Single selection; items stay in the order they were added. A list taller than the box
// gets a scroll bar.
class ListView : public platform::Panel {
public:
    static constexpr int kIconSize = 16;

    ListView(platform::Panel& parent, platform::Rect bounds);

    // Appends an item and returns its index (from 0).
    int Add(std::string key, std::string text, std::string tag = {},
            const platform::Surface* icon = nullptr);
    void Clear();
    int Count() const { return static_cast<int>(items_.size()); }
    const ListItem& Item(int index) const { return items_.at(index); }
    // The index of the item with that key (letter case counts), or -1.
    int FindKey(std::string_view key) const;

    // -1 when nothing is selected. Selecting from code raises nothing and scrolls the item
    // into view.
    int SelectedIndex() const { return selected_; }
    void SetSelectedIndex(int index);
    const ListItem* SelectedItem() const;

    void SetFont(platform::Font font);
    int ItemHeight() const;
    int TopIndex() const { return top_; }
    void SetTopIndex(int index);

    // A click on an item (it is selected first), and a double click on one.
    std::function<void(int index)> onItemClick;
    std::function<void(int index)> onItemDoubleClick;

    void OnMouseDown(platform::MouseButton b, int x, int y) override;
    void OnClick(platform::MouseButton b) override;
    void OnDoubleClick(platform::MouseButton b, int x, int y) override;
    void OnResize() override;
    // The wheel scrolls the lines (Shift and sideways turns are not for a vertical list).
    bool OnMouseWheel(int dx, int dy, bool shift) override;

private:
    int VisibleRows() const;
    int IndexAt(int y) const;
    void Relayout();
    void Redraw();

    std::vector<ListItem> items_;
    int selected_ = -1;
    int top_ = 0;
    int pressedIndex_ = -1;
    bool ignoreNextClick_ = false;
    platform::Font font_ = DialogFont();
    std::unique_ptr<ScrollBar> scrollBar_;
};

}  // namespace ui::widgets
