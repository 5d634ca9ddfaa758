// SPDX-License-Identifier: GPL-3.0-or-later
// DropDown: a choice-only drop-down list (a field showing the choice and a list that opens).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Font.h"
#include "platform/Panel.h"
#include "ui/widgets/ClassicLook.h"

namespace ui::widgets {

class DropDown : public platform::Panel {
public:
    DropDown(platform::Panel& parent, platform::Rect bounds, platform::Font font = DialogFont());
    ~DropDown() override;

    void AddItem(std::string text);
    void Clear();
    int ListCount() const { return static_cast<int>(items_.size()); }
    const std::string& List(int index) const { return items_.at(index); }
    // -1 when nothing is chosen. Setting it from code raises nothing.
    int ListIndex() const { return index_; }
    void SetListIndex(int index);
    // The chosen item's text, or empty.
    std::string Text() const;

    bool IsOpen() const { return popup_ != nullptr; }
    void Open();
    void Close();

    // Raised when the player chooses an item.
    std::function<void()> onPressed;

    void OnMouseDown(platform::MouseButton b, int x, int y) override;
    void OnKeyDown(const platform::KeyEvent& e) override;
    void OnGotFocus() override;
    void OnLostFocus() override;
    void OnResize() override;

private:
    class Popup;
    void Choose(int index);
    void Redraw();

    platform::Font font_;
    std::vector<std::string> items_;
    int index_ = -1;
    std::unique_ptr<Popup> popup_;
};

}  // namespace ui::widgets
