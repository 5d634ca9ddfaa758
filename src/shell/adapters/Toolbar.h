// ADAPTER: stand-in toolbar (push and check buttons from string texts 101 and 102, radio groups
// between separators, ButtonClicked) until the Toolbar of the controls branch is merged;
// replace the uses, then delete this file.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Panel.h"

namespace shell::adapter {

class Toolbar : public platform::Panel {
public:
    explicit Toolbar(platform::Panel& parent);

    // 0 push button, 1 separator, 2 check button.
    void AddButton(int type, const std::string& key, const platform::Surface* picture,
                   const std::string& toolTip);
    bool ButtonSelected(const std::string& key) const;
    void SetButtonSelected(const std::string& key, bool selected);
    void ButtonClick(const std::string& key, bool dontRaiseEvent);
    void SelectNone();
    // Keys and states of the buttons, in toolbar order (separators left out).
    std::vector<std::pair<std::string, bool>> Buttons() const;

    std::function<void(const std::string& key, int state)> ButtonClicked;

private:
    struct Entry {
        std::string key;
        bool separator = false;
        bool check = false;
        bool selected = false;
        std::unique_ptr<platform::Panel> panel;
        std::unique_ptr<platform::Surface> picture;
    };
    void Clicked(std::size_t i);
    void PaintEntry(Entry& e);
    Entry* Find(const std::string& key);
    const Entry* Find(const std::string& key) const;

    std::vector<Entry> entries_;
    bool suppress_ = false;
};

// Fills the toolbar from string texts 101 (keys) and 102 (tooltips) and the "TLB_" icons.
// Throws std::runtime_error naming a missing text or icon ("string 101", "icon TLB_MAP").
void BuildToolbar(Toolbar& toolbar);

}  // namespace shell::adapter
