// SPDX-License-Identifier: GPL-3.0-or-later
// TownsWindow: the "Towns" tool window: the player's towns and their autosaves, and the buttons
// that open, copy, rename, delete and start them, with a name box for the names they need.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/LineButton.h"
#include "ui/ToolWindow.h"
#include "ui/TownList.h"
#include "ui/widgets/TextBox.h"

namespace ui {

namespace tool_windows {
inline const ToolWindowStyle kTowns{
    "Towns", {96, 88, 120}, {148, 140, 176}, {56, 48, 80}, 400, 300, 120, 60, false};
}  // namespace tool_windows

class TownsWindow : public ToolWindow {
public:
    // The buttons along the bottom, in order.
    enum class Command { Open, SaveAs, Rename, Delete, NewTown };
    static constexpr int kCommandCount = 5;

    TownsWindow(platform::Panel& host, platform::EventLoop& loop,
                const ToolWindowStyle& style = tool_windows::kTowns);

    void SetRows(std::vector<TownRow> rows);
    const TownList& List() const { return *list_; }
    TownList& List() { return *list_; }

    // Asks for a name in the name box (Save As, Rename, New Town): the box shows with the
    // prompt and the proposed name selected, and takes the keyboard. OK or Enter hands the
    // typed name to onName; Cancel or Esc closes the box.
    void AskName(Command command, std::string prompt, std::string proposal);
    bool AskingName() const;
    // The most characters the name box takes.
    void SetNameLength(int characters);
    void CloseNameBox();
    // A line under the list: why a name was refused, or what went wrong (empty clears it).
    void ShowNotice(std::string text);
    const std::string& Notice() const { return notice_; }

    // Every button shown now, with its caption (the name box's OK and Cancel included).
    std::vector<const LineButton*> ShownButtons() const;

    std::function<void(Command)> onCommand;
    std::function<void(Command, const std::string& name)> onName;
    std::function<void(int row)> onRowDoubleClick;

protected:
    void PaintContent(platform::Surface& s) override;
    void AfterClose() override;

private:
    void UpdateButtons();
    void SubmitName();

    std::unique_ptr<TownList> list_;
    std::array<std::unique_ptr<LineButton>, kCommandCount> commands_;
    std::unique_ptr<widgets::TextBox> nameBox_;
    std::unique_ptr<LineButton> okButton_;
    std::unique_ptr<LineButton> cancelButton_;
    Command naming_ = Command::SaveAs;
    std::string prompt_;
    std::string notice_;
};

}  // namespace ui
