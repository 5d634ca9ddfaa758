// SPDX-License-Identifier: GPL-3.0-or-later
// A started game with the player's hands: clicks, keys and typed text through the main window,
// and the towns window's rows and buttons found by what they show.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "GameFixture.h"
#include "platform/SyntheticInput.h"
#include "platform/Window.h"

namespace shell::testing {

class PlayerFixture : public GameFixture {
protected:
    void Start() {
        main_ = StartGame(0);
        ASSERT_NE(main_, nullptr);
        main_->Window().DispatchFocus(true);  // the player's window has the keyboard
    }
    // The program ends without saving and a new one starts in the same folders.
    void Restart() {
        if (!program_->Ended()) {
            Window().DispatchCloseRequest();
            Settle();
            if (main_->Question().Open()) {
                Answer("Don't Save");
            }
        }
        ASSERT_TRUE(program_->Ended());
        program_->DestroyRetired();
        program_.reset();
        MakeProgram();
        Start();
    }
    platform::Window& Window() { return main_->Window(); }
    void Click(int x, int y) {
        Window().DispatchMouseDown(platform::MouseButton::Left, x, y);
        Window().DispatchMouseUp(platform::MouseButton::Left, x, y);
        Settle();
    }
    void RightClick(int x, int y) {
        Window().DispatchMouseDown(platform::MouseButton::Right, x, y);
        Window().DispatchMouseUp(platform::MouseButton::Right, x, y);
        Settle();
    }
    void ClickPanel(const platform::Panel& p) {
        const platform::Point at = p.WindowPosition();
        Click(at.x + p.Width() / 2, at.y + p.Height() / 2);
    }
    void Key(int key, bool ctrl = false, bool shift = false) {
        Window().DispatchKeyDown({key, shift, ctrl, false});
        if (key == platform::keys::Return) {
            Window().DispatchKeyPress('\r');
        } else if (key == platform::keys::Escape) {
            Window().DispatchKeyPress(27);
        }
        Settle();
    }
    // Text as the system's text input delivers it, through SDL's queue.
    void Type(const std::string& utf8) {
        program_->Loop().ProcessPending();  // the text box's focus turns the text input on
        platform::PostText(Window(), utf8, [this] {
            program_->Loop().ProcessPending();
            Settle();
        });
    }
    // A cottage on the tile (x, y) with the construct tool.
    void Build(int x, int y) {
        main_->EscapeKey();  // no tool window over the view
        Click(123, 13);      // CONSTRUCT
        main_->State().ViewState.HoveredX = x;
        main_->State().ViewState.HoveredY = y;
        Click(300, 200);
        main_->EscapeKey();
    }
    void Answer(std::string_view label) {
        const ui::QuestionWindow& q = main_->Question();
        for (int i = 0; i < q.ButtonCount(); ++i) {
            if (q.Button(i).Caption() == label) {
                ClickPanel(q.Button(i));
                return;
            }
        }
        ADD_FAILURE() << "the question has no button " << label;
    }
    const ui::TownsWindow& Towns() const { return main_->TownsList(); }
    // Ctrl+O, unless the window shows already (Esc, as the construct tool's end, hides it).
    void ShowTowns() {
        if (!Towns().Visible()) {
            Key('O', true);
        }
    }
    void PressTownsButton(std::string_view label) {
        for (const ui::LineButton* b : Towns().ShownButtons()) {
            if (b->Caption() == label) {
                ASSERT_TRUE(b->Enabled()) << label;
                ClickPanel(*b);
                return;
            }
        }
        ADD_FAILURE() << "the towns window has no button " << label;
    }
    bool TownsButtonEnabled(std::string_view label) const {
        for (const ui::LineButton* b : Towns().ShownButtons()) {
            if (b->Caption() == label) {
                return b->Enabled();
            }
        }
        return false;
    }
    // Clicks the row that shows this name; false when none does.
    bool SelectRow(std::string_view name) {
        ShowTowns();
        const ui::TownList& list = Towns().List();
        for (const ui::TownList::ShownRow& row : list.ShownRows()) {
            if (list.Rows()[static_cast<std::size_t>(row.index)].name == name) {
                const platform::Point at = list.WindowPosition();
                Click(at.x + row.bounds.x + 60, at.y + row.bounds.y + row.bounds.h / 2);
                return list.Selected() == row.index;
            }
        }
        return false;
    }
    std::vector<std::string> RowNames() const {
        std::vector<std::string> names;
        for (const ui::TownRow& row : Towns().List().Rows()) {
            if (row.kind == ui::TownRow::Kind::Town) {
                names.push_back(row.name);
            }
        }
        return names;
    }
    // Asks for a name with the button, then types it over the proposal and presses Enter.
    void NameWith(std::string_view button, const std::string& name) {
        ShowTowns();
        PressTownsButton(button);
        ASSERT_TRUE(Towns().AskingName());
        Key('A', true);  // Ctrl+A and Delete: the proposal goes
        Key(platform::keys::Delete);
        Type(name);
        Key(platform::keys::Return);
    }
    void AdvanceMinutes(int minutes) {
        program_->Loop().AdvanceBy(static_cast<std::uint64_t>(minutes) * 60 * 1000);
        Settle();
    }
    std::filesystem::path FirstStore() const { return game_.Path() / "map.mdb"; }
    std::filesystem::path TownsFolder() const { return game_.Path() / "towns"; }

    MainWindow* main_ = nullptr;
};

}  // namespace shell::testing
