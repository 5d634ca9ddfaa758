// ADAPTER: stand-in launcher widgets (label, push button, check box, drop-down list, progress
// bar) until the shared widgets of the controls branch are merged; replace the uses, then
// delete this file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Font.h"
#include "platform/Panel.h"

namespace shell::adapter {

inline constexpr platform::Rgb kFace{212, 208, 200};
inline constexpr platform::Rgb kInk{0, 0, 0};

// Text on the parent's face colour; sized to its text unless a width is given.
class Label : public platform::Panel {
public:
    Label(platform::Panel& parent, int x, int y, std::string text, platform::Font font);
    void SetText(std::string text);
    const std::string& Text() const { return text_; }

private:
    void Paint();
    std::string text_;
    platform::Font font_;
};

class PushButton : public platform::Panel {
public:
    PushButton(platform::Panel& parent, platform::Rect r, std::string caption, platform::Font f);
    void OnClick(platform::MouseButton b) override;
    std::function<void()> onPressed;

private:
    void Paint();
    std::string caption_;
    platform::Font font_;
};

class CheckBox : public platform::Panel {
public:
    CheckBox(platform::Panel& parent, platform::Rect r, std::string caption, platform::Font f);
    void OnClick(platform::MouseButton b) override;
    bool Checked() const { return checked_; }
    void SetChecked(bool on);
    std::function<void()> onToggled;

private:
    void Paint();
    std::string caption_;
    platform::Font font_;
    bool checked_ = false;
};

// A choice-only drop-down list; a click opens the list below it, a click on an entry picks it.
class DropDown : public platform::Panel {
public:
    DropDown(platform::Panel& parent, platform::Rect r, platform::Font f);
    void AddItem(std::string text);
    const std::vector<std::string>& Items() const { return items_; }
    int ListIndex() const { return index_; }
    void SetListIndex(int i);
    void OnMouseDown(platform::MouseButton b, int x, int y) override;

private:
    void Paint();
    void CloseList();
    std::vector<std::string> items_;
    int index_ = -1;
    platform::Font font_;
    std::unique_ptr<platform::Panel> list_;
};

class ProgressBar : public platform::Panel {
public:
    ProgressBar(platform::Panel& parent, platform::Rect r);
    int Max() const { return max_; }
    int Value() const { return value_; }
    void SetMax(int m);
    void SetValue(int v);

private:
    void Paint();
    int max_ = 100;
    int value_ = 0;
};

}  // namespace shell::adapter
