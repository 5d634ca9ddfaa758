// SPDX-License-Identifier: GPL-3.0-or-later
// TownsWindow: the list, the command buttons and the name box, and which of them may be used.
#include "ui/TownsWindow.h"

#include "ui/ShadowText.h"
#include "ui/widgets/ClassicLook.h"

namespace ui {

namespace {

constexpr platform::Rgb kText{255, 255, 255};
constexpr platform::Rgb kNoticeColour{255, 220, 120};
constexpr platform::Rect kListBounds{6, 20, 388, 188};
constexpr int kNameTop = 214;
constexpr int kNoticeTop = 240;
constexpr int kButtonTop = 268;
// Five buttons of 74 with four gaps of 4 take 386 pixels, just inside the list's 388. Widening
// either measure pushes the last button past the list's edge.
constexpr int kActionWidth = 74, kActionGap = 4, kActionHeight = 24;
// Captions, tips and commands_ share one index, the numeric value of Command. The constructor
// casts the index to a Command and UpdateButtons casts back, so a new or moved command must change
// place in both tables as well.
constexpr std::array<const char*, TownsWindow::kCommandCount> kCaptions = {
    "Open", "Save As…", "Rename", "Delete", "New Town"};
constexpr std::array<const char*, TownsWindow::kCommandCount> kTips = {
    "Open the selected town or autosave", "Save this town under a new name",
    "Rename the selected town", "Delete the selected town and its autosaves",
    "Start a new town on an empty map"};

LineButtonProps ButtonProps(const ToolWindowStyle& style, std::string caption, std::string tip) {
    LineButtonProps p;
    p.ColorNormal = style.back;
    p.ColorLight = style.light;
    p.ColorDark = style.dark;
    p.Caption = std::move(caption);
    p.ToolTip = std::move(tip);
    return p;
}

}  // namespace

TownsWindow::TownsWindow(platform::Panel& host, platform::EventLoop& loop,
                         const ToolWindowStyle& style)
    : ToolWindow(host, loop, style) {
    list_ = std::make_unique<TownList>(*this, kListBounds);
    list_->onSelectionChanged = [this] { UpdateButtons(); };
    // The callback is looked up at the time of the double click, so the host may set or replace it
    // after construction.
    list_->onRowDoubleClick = [this](int row) {
        if (onRowDoubleClick) {
            onRowDoubleClick(row);
        }
    };
    TrackFocus(*list_);
    for (int i = 0; i < kCommandCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        commands_[index] = std::make_unique<LineButton>(
            *this, loop,
            platform::Rect{kListBounds.x + i * (kActionWidth + kActionGap), kButtonTop,
                           kActionWidth, kActionHeight},
            ButtonProps(style, kCaptions[index], kTips[index]));
        commands_[index]->onPressed = [this, i] {
            if (onCommand) {
                onCommand(static_cast<Command>(i));
            }
        };
    }
    nameBox_ = std::make_unique<widgets::TextBox>(*this, platform::Rect{74, kNameTop, 216, 20});
    // Enter and the OK button share SubmitName, Escape and Cancel share CloseNameBox, so keyboard
    // and mouse cannot drift apart.
    nameBox_->onEnter = [this] { SubmitName(); };
    nameBox_->onEscape = [this] { CloseNameBox(); };
    TrackFocus(*nameBox_);
    okButton_ = std::make_unique<LineButton>(*this, loop, platform::Rect{294, kNameTop, 46, 20},
                                             ButtonProps(style, "OK", ""));
    okButton_->onPressed = [this] { SubmitName(); };
    cancelButton_ = std::make_unique<LineButton>(*this, loop, platform::Rect{344, kNameTop, 50, 20},
                                                 ButtonProps(style, "Cancel", ""));
    cancelButton_->onPressed = [this] { CloseNameBox(); };
    // Puts the window in its resting state, with no name being asked. It touches the box, both its
    // buttons and possibly the list, so all of them must have been created by now.
    CloseNameBox();
    PaintFrame();
}

void TownsWindow::SetRows(std::vector<TownRow> rows) {
    list_->SetRows(std::move(rows));
    // The list does not report a selection changed by new rows, and the same row may now have
    // another current flag, so the buttons are brought up to date here.
    UpdateButtons();
}

// Derives the buttons' state afresh from the selected row. With nothing selected, Open, Rename and
// Delete are all off; an autosave allows only Open. Save As and New Town do not depend on the
// selection and are left alone. The town test comes first in the Delete condition, which keeps a
// null row from being read.
void TownsWindow::UpdateButtons() {
    const int selected = list_->Selected();
    const TownRow* row =
        selected >= 0 ? &list_->Rows()[static_cast<std::size_t>(selected)] : nullptr;
    const bool town = row != nullptr && row->kind == TownRow::Kind::Town;
    const auto set = [this](Command c, bool enabled) {
        commands_[static_cast<std::size_t>(c)]->SetEnabled(enabled);
    };
    set(Command::Open, row != nullptr);
    set(Command::Rename, town);
    // The town being played cannot be deleted under the player's feet.
    set(Command::Delete, town && !row->current);
}

// Opens the name box for a command, which is remembered in naming_ and handed back with the name.
// A call while the box is already open replaces the command, prompt and text. An earlier notice is
// dropped so it does not seem to concern the new question.
void TownsWindow::AskName(Command command, std::string prompt, std::string proposal) {
    naming_ = command;
    prompt_ = std::move(prompt);
    notice_.clear();
    nameBox_->SetText(std::move(proposal));
    // Selecting after the text is set lets the player's first keystroke replace the whole
    // proposal.
    nameBox_->SelectAll();
    nameBox_->SetVisible(true);
    okButton_->SetVisible(true);
    cancelButton_->SetVisible(true);
    nameBox_->Focus();
    // The prompt is painted on the frame, not held by a child panel, so it appears only after a
    // repaint.
    PaintFrame();
}

void TownsWindow::SetNameLength(int characters) {
    nameBox_->SetMaxLength(characters);
}

// The box's visibility is the only record that a name is being asked; there is no separate flag to
// keep in step.
bool TownsWindow::AskingName() const {
    return nameBox_->Visible();
}

void TownsWindow::CloseNameBox() {
    // Read before the box is hidden, as hiding it may take the focus away. The list then takes
    // over the focus, but only if the box had it, so that closing does not pull the focus from
    // elsewhere.
    const bool hadFocus = nameBox_->HasFocus();
    nameBox_->SetVisible(false);
    okButton_->SetVisible(false);
    cancelButton_->SetVisible(false);
    prompt_.clear();
    if (hadFocus) {
        list_->Focus();
    }
    PaintFrame();
}

// Passes the text on as it stands, even when empty, and leaves the box open. The handler can
// therefore answer with ShowNotice and let the player correct the name.
void TownsWindow::SubmitName() {
    if (AskingName() && onName) {
        onName(naming_, nameBox_->Text());
    }
}

// The notice stays through later repaints until another replaces it, a name is asked for or the
// window is closed. An empty text removes it. An open name box is not affected.
void TownsWindow::ShowNotice(std::string text) {
    notice_ = std::move(text);
    PaintFrame();
}

// Command buttons are listed even when disabled; OK and Cancel only while a name is asked. The
// pointers belong to the window and must not outlive it.
std::vector<const LineButton*> TownsWindow::ShownButtons() const {
    std::vector<const LineButton*> shown;
    for (const auto& b : commands_) {
        shown.push_back(b.get());
    }
    if (AskingName()) {
        shown.push_back(okButton_.get());
        shown.push_back(cancelButton_.get());
    }
    return shown;
}

void TownsWindow::AfterClose() {
    // A name left half entered is abandoned with the window, so the next showing does not resume
    // the question.
    CloseNameBox();
    notice_.clear();
}

// PaintFrame calls this after clearing the picture, so an empty prompt or notice simply leaves its
// place blank. The prompt starts at 6 and the name box at 74, which gives it 68 pixels before it
// runs under the box.
void TownsWindow::PaintContent(platform::Surface& s) {
    const platform::Font font = widgets::DialogFont();
    if (!prompt_.empty()) {
        DrawShadowText(s, font, kListBounds.x, kNameTop + 3, prompt_, kText);
    }
    if (!notice_.empty()) {
        DrawShadowText(s, font, kListBounds.x, kNoticeTop, notice_, kNoticeColour);
    }
}

}  // namespace ui
