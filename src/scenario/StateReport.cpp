// SPDX-License-Identifier: GPL-3.0-or-later
// The state report: the fixed keys, in their order, and the function that fills each.
#include "scenario/StateReport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/MessageBox.h"
#include "rules/Forecast.h"
#include "scenario/InputWindow.h"
#include "shell/Launcher.h"
#include "shell/MainWindow.h"
#include "shell/Program.h"
#include "store/Autosave.h"
#include "store/Towns.h"
#include "ui/widgets/MultiLineTextBox.h"
#include "ui/widgets/TextBox.h"

namespace shell {

namespace {

using Json = nlohmann::ordered_json;

// Whole numbers beyond this are written as they are: their digits would no longer be exact.
constexpr double kWholeLimit = 1e15;

// What the fillers read; main is nullptr while the main window is not loaded.
struct Sources {
    // A reference, because a report cannot be built without the program: Run, Display,
    // SettingsKeys and TownsKeys read from it even while there is no main window.
    Program& program;
    // Not owned. Each filler that reads through it has to test it first and still write its keys,
    // as null, when it is nullptr.
    MainWindow* main;
};

// Turns a date into JSON for fields that may be unset. A default-constructed date stands for "no
// date" and becomes null, so a reader of the report does not take it for a real day.
Json DateValue(const world::Date& d) {
    if (d == world::Date()) {
        return nullptr;  // an unset date field
    }
    return d.ToIso();
}

// Three numbers in the fixed order red, green, blue; a reader picks them out by position, so the
// order must stay.
Json Rgb(const world::RgbColor& c) {
    return Json::array({c.R, c.G, c.B});
}

// Writes one building as an object, its members in the order of the assignments below, since
// ordered_json keeps insertion order. CurPhase, X and Y go through StateNumber, so a position held
// as 64.0 is written as 64, while 64.5 keeps its fraction.
Json BuildingValue(const world::Building& b) {
    Json o = Json::object();
    o["Key"] = b.Key;
    o["Name"] = b.Name;
    o["BuildingType"] = b.BuildingType;
    o["OtherInfo"] = b.OtherInfo;
    o["Cost"] = b.Cost;
    o["CostToClear"] = b.CostToClear;
    o["TaxPayment"] = b.TaxPayment;
    o["LastTaxPaid"] = DateValue(b.LastTaxPaid);
    Json textures = Json::array();
    for (const auto& t : b.Textures) {
        textures.push_back(t);
    }
    o["Textures"] = std::move(textures);
    o["AllowSelection"] = b.AllowSelection;
    o["StartDate"] = DateValue(b.StartDate);
    o["PhaseDays"] = b.PhaseDays;
    o["CurPhase"] = StateNumber(b.CurPhase);
    o["MaxPhases"] = b.MaxPhases;
    o["X"] = StateNumber(b.X);
    o["Y"] = StateNumber(b.Y);
    return o;
}

// ---- One filler per key group --------------------------------------------------------------

void Money(Json& s, const Sources& src) {
    // Without a main window the keys are still written, as null and in the same order as below.
    // The report thus has the same top-level keys in each phase, and a reader can tell "not
    // loaded" from a balance of 0.
    if (src.main == nullptr) {
        for (const char* key : {"balance", "date", "date_text", "balance_text", "paused"}) {
            s[key] = nullptr;
        }
        return;
    }
    const world::GameState& world = src.main->State();
    const auto& bar = src.main->StatusBar();
    s["balance"] = world.Balance;
    s["date"] = world.CurrentDate.ToIso();
    // The two texts are taken from the status bar itself, not worked out again from the world.
    // They report what the bar holds, which can then be compared with the raw balance and date
    // beside them.
    s["date_text"] = bar.DateText();
    s["balance_text"] = bar.BalanceText();
    s["paused"] = world.Clock.Paused;
}

void View(Json& s, const Sources& src) {
    // A pointer rather than a reference, so that one null test covers the missing main window for
    // the keys below.
    const world::ViewStateRecord* v = src.main ? &src.main->State().ViewState : nullptr;
    // Writes the value, or null when there is no view state. The arguments are evaluated before
    // this test runs, which is why the calls below carry their own test of v: without it they
    // would read through a null pointer. The 0 they pass in that case is dropped here and does not
    // reach the report.
    auto field = [&](const char* key, std::int32_t value) { s[key] = v ? Json(value) : Json(); };
    field("mX", v ? v->OriginX : 0);
    field("mY", v ? v->OriginY : 0);
    field("lmX", v ? v->LastOriginX : 0);
    field("lmY", v ? v->LastOriginY : 0);
    field("oX", v ? v->AnchorX : 0);
    field("oY", v ? v->AnchorY : 0);
    field("CurX", v ? v->PointerX : 0);
    field("CurY", v ? v->PointerY : 0);
    field("CX", v ? v->HoveredX : 0);
    field("CY", v ? v->HoveredY : 0);
    field("Tool", v ? v->Tool : 0);
    // The two flags do not go through field, whose parameter is a 32-bit integer: true would come
    // out as 1 instead of true.
    s["ToolActive"] = v ? Json(v->ToolActive) : Json();
    s["SelectionDrawn"] = v ? Json(v->SelectionDrawn) : Json();
}

void World(Json& s, const Sources& src) {
    if (src.main == nullptr) {
        for (const char* key :
             {"PropCount", "buildings", "cells", "CellList", "animations", "transactions"}) {
            s[key] = nullptr;
        }
        return;
    }
    const auto& w = src.main->State();
    s["PropCount"] = w.PropCount.Value;
    Json buildings = Json::array();
    for (const auto& e : w.Buildings) {
        // An entry without a building behind it is skipped, so the array can be shorter than the
        // container and an index into it is not an index into w.Buildings.
        if (e.Value) {
            buildings.push_back(BuildingValue(*e.Value));
        }
    }
    s["buildings"] = std::move(buildings);
    Json cells = Json::array();
    for (const auto& e : w.Tiles) {
        // The inner braces are name and value pairs. Json::object makes that reading explicit
        // instead of leaving the library to choose between an array and an object.
        cells.push_back(Json::object({{"key", e.Key}, {"Data", e.Value.Data}}));
    }
    s["cells"] = std::move(cells);
    // Absent and empty are kept apart: a missing list is null, a list without entries is [].
    if (w.CellList) {
        Json list = Json::array();
        for (const auto& entry : *w.CellList) {
            list.push_back(entry);
        }
        s["CellList"] = std::move(list);
    } else {
        s["CellList"] = nullptr;
    }
    Json animations = Json::array();
    for (const auto& e : w.Animations) {
        // Animations are reported by the key worked out from their value, not by the key they are
        // stored under.
        animations.push_back(world::AnimationKey(e.Value));
    }
    s["animations"] = std::move(animations);
    Json transactions = Json::array();
    for (const auto& e : w.Transactions) {
        // Entries without a transaction are passed over, as with the buildings above; the
        // dereference below relies on it.
        if (!e.Value) {
            continue;
        }
        const auto& t = *e.Value;
        transactions.push_back(Json::object({{"Key", t.Key},
                                             {"Amount", t.Amount},
                                             {"Color", Rgb(t.Color)},
                                             {"CurPhase", t.CurPhase},
                                             {"X", StateNumber(t.X)},
                                             {"Y", StateNumber(t.Y)}}));
    }
    s["transactions"] = std::move(transactions);
}

// The common shape of a window entry, used for the floating windows and for the launcher, so that
// a reader can treat them alike.
Json WindowBox(bool visible, int x, int y, int w, int h) {
    return Json::object({{"visible", visible}, {"x", x}, {"y", y}, {"w", w}, {"h", h}});
}

void Windows(Json& s, const Sources& src) {
    Json windows = Json::object();
    if (src.main) {
        // A window that is loaded but hidden is still listed, with visible false and its place and
        // size. The third bound member, stepped, is not used here.
        for (const auto& [name, p, stepped] : src.main->FloatingWindows().All()) {
            windows[std::string(name)] =
                WindowBox(p->Visible(), p->X(), p->Y(), p->Width(), p->Height());
        }
    } else {
        // With no main window to ask, the names are spelled out and each gets null. A window added
        // to or renamed in what All() returns needs the same change here, or the set of names
        // under "windows" will differ between the launcher and the game.
        for (const char* name : {"WndBuildings", "WndRoads", "WndInfo", "WndDebug", "WndMsgBox",
                                 "WndMusic", "WndMap", "WndFinances", "WndTowns"}) {
            windows[name] = Json();
        }
    }
    if (Launcher* splash = src.program.Splash()) {
        // The launcher is centred on the desktop.
        const auto& win = splash->Window();
        const platform::Size desktop = src.program.Display().DesktopSize();
        const int w = win.ClientWidth(), h = win.ClientHeight();
        // The position is worked out, not read from the window. On a 1920 x 1080 desktop a client
        // area of 800 x 600 gives x = (1920 - 800) / 2 = 560 and y = (1080 - 600) / 2 = 240. A
        // client area larger than the desktop gives negative values.
        windows["frmSplash"] =
            WindowBox(win.Visible(), (desktop.w - w) / 2, (desktop.h - h) / 2, w, h);
    } else {
        // A launcher that is gone gets a box of zeros with visible false, not null as the unloaded
        // windows above, so "visible" can be read here in each phase.
        windows["frmSplash"] = WindowBox(false, 0, 0, 0, 0);
    }
    s["windows"] = std::move(windows);
    s["front_control"] = src.main ? Json(src.main->FrontControl()) : Json();
}

void Panels(Json& s, const Sources& src) {
    s["message"] = src.main ? Json(src.main->MessageText()) : Json();
    if (src.main != nullptr) {
        const auto& info = src.main->Info().Lines();
        s["info"] = Json::object({{"name", info.Name.Text},
                                  {"name_color", Rgb(info.Name.Color)},
                                  {"cost", info.CostToClear.Text},
                                  {"third", info.Days.Text},
                                  {"third_visible", info.Days.Visible},
                                  {"payback", info.Payback.Text},
                                  {"payback_visible", info.Payback.Visible}});
    } else {
        s["info"] = nullptr;
    }
    s["debug_text"] = src.main ? Json(src.main->DebugText()) : Json();
    // An empty cursor name means none has been applied and is reported as null, the same as having
    // no main window. The && tests the pointer before it is used.
    s["cursor"] =
        src.main && !src.main->AppliedCursor().empty() ? Json(src.main->AppliedCursor()) : Json();
    if (src.main != nullptr) {
        Json toolbar = Json::object();
        const auto& bar = src.main->Toolbar();
        // Toolbar entries count from 1, so the loop includes EntryCount() itself: with 5 entries
        // it asks for 1 to 5. Separators have no selected state to report and are left out.
        for (int i = 1; i <= bar.EntryCount(); ++i) {
            if (!bar.IsSeparator(i)) {
                toolbar[bar.EntryKey(i)] = bar.ButtonSelected(bar.EntryKey(i));
            }
        }
        s["toolbar"] = std::move(toolbar);
        s["selected_road"] = src.main->State().SelectedRoad;
    } else {
        s["toolbar"] = nullptr;
        s["selected_road"] = nullptr;
    }
}

void CatalogueKeys(Json& s, const Sources& src) {
    if (src.main == nullptr) {
        s["catalogue"] = nullptr;
        return;
    }
    const auto& w = src.main->Buildings();
    Json o = Json::object();
    // An empty key means that nothing is selected; it is written as null, not as "".
    o["selected"] = w.SelectedKey().empty() ? Json() : Json(w.SelectedKey());
    o["BuildingName"] = w.BuildingName();
    o["Cost"] = w.Cost();
    o["ClearCost"] = w.ClearCost();
    o["TaxPayments"] = w.TaxPayments();
    o["PhaseDays"] = w.PhaseDays();
    o["Phases"] = w.Phases();
    s["catalogue"] = std::move(o);
}

void Audio(Json& s, const Sources& src) {
    if (src.main == nullptr) {
        s["sounds"] = nullptr;
        s["music"] = nullptr;
        return;
    }
    Json sounds = Json::array();
    for (const auto& name : src.main->PlayedSounds()) {
        sounds.push_back(name);
    }
    s["sounds"] = std::move(sounds);
    // Held as a local value, so the fields below come from a single reading of the music box and
    // belong together.
    const audio::MusicState m = src.main->MusicBox().State();
    Json playlist = Json::array();
    for (const auto& path : m.playlist) {
        playlist.push_back(path);
    }
    s["music"] = Json::object({{"Music", m.Music},
                               {"Volume", m.Volume},
                               {"ticker", m.ticker},
                               {"playlist", std::move(playlist)},
                               {"playing", m.playing}});
}

void SettingsKeys(Json& s, const Sources& src) {
    // Only the keys the settings file holds; a key never stored is left out.
    constexpr std::string_view kAbsent =
        "\x01"
        "absent";
    Json settings = Json::object();
    for (const char* key :
         {"DisplayMode", "Music", "Volume", "Sounds", "AutosaveMinutes", "AutosaveKeep"}) {
        // kAbsent is handed over as the fallback, so getting it back means the key is not stored;
        // an empty stored value still differs from it and is written. Its literal is in two pieces
        // because a \x escape takes in all hex digits that follow: joined, it would also swallow
        // the "ab" of "absent". Values stay text, so a stored 5 is reported as "5".
        const std::string value = src.program.Settings().GetSetting(key, kAbsent);
        if (value != kAbsent) {
            settings[key] = value;
        }
    }
    s["settings"] = std::move(settings);
}

void Timers(Json& s, const Sources& src) {
    if (src.main == nullptr) {
        s["timers"] = nullptr;
        return;
    }
    const MainWindow& m = *src.main;
    s["timers"] = Json::object({{"tmrRender", m.TimerRunning(MapTimer::Present)},
                                {"tmr10", m.TimerRunning(MapTimer::Watch)},
                                {"tmrScroll", m.TimerRunning(MapTimer::Scroll)},
                                {"tmrAnimation", m.TimerRunning(MapTimer::Animation)},
                                {"tmrDate", m.DateTimerRunning()}});
}

void Display(Json& s, const Sources& src) {
    // These two come from the program and are known without a main window; the scale and size
    // below need one.
    s["display_mode"] = src.program.Screen().DisplayMode;
    s["fullscreen"] = src.program.Screen().Switched();
    if (src.main != nullptr) {
        const platform::Window& w = src.main->Window();
        const platform::Size size = w.ScreenSize();
        s["window_scale"] = w.Scale();
        s["window_size"] = Json::array({size.w, size.h});
    } else {
        s["window_scale"] = nullptr;
        s["window_size"] = nullptr;
    }
}

// The launcher's size on the display: its client area at the scale it is shown at.
Json LauncherWindowSize(const Launcher& splash) {
    const platform::Size size = splash.Window().ScreenSize();
    return Json::array({size.w, size.h});
}

// Keys beyond the fixed list: the run itself, the files in use, the launcher and the last
// message box.
void Run(Json& s, const Sources& src) {
    s["running"] = !src.program.Ended();
    // Null while the program runs, so that an exit status of 0 cannot be mistaken for a run that
    // has not ended.
    s["exit_status"] = src.program.Ended() ? Json(src.program.ExitStatus()) : Json();
    if (const auto box = platform::LastMessageBox()) {
        s["message_box"] = Json::object({{"title", box->title}, {"text", box->text}});
    } else {
        s["message_box"] = nullptr;
    }
    s["map_store"] = src.program.MapStore().string();
    Json folders = Json::array();
    for (const auto& folder : src.program.MusicFolders()) {
        folders.push_back(folder.string());
    }
    s["music_folders"] = std::move(folders);
    const auto [value, max] = src.program.StartupProgress();
    s["startup_progress"] = Json::object({{"value", value}, {"max", max}});
    if (Launcher* splash = src.program.Splash()) {
        Json items = Json::array();
        for (const auto& item : splash->ResolutionItems()) {
            items.push_back(item);
        }
        // Parts of the launcher that are hidden at the moment give null in place of their last
        // value: the loading text, the progress and the scale index. The town is given in Startup
        // mode alone. progress_max and the item list are written regardless of what is showing.
        s["launcher"] = Json::object(
            {{"mode", splash->GetMode() == Launcher::Mode::About ? "about" : "startup"},
             {"items", std::move(items)},
             {"selected", splash->ResolutionIndex()},
             {"loading_text", splash->LoadingVisible() ? Json(splash->LoadingText()) : Json()},
             {"progress", splash->ProgressVisible() ? Json(splash->ProgressValue()) : Json()},
             {"progress_max", splash->ProgressMax()},
             {"start_visible", splash->StartVisible()},
             {"sounds_visible", splash->SoundsVisible()},
             {"sounds_checked", splash->SoundsChecked()},
             {"scale_index", splash->ScaleVisible() ? Json(splash->ScaleIndex()) : Json()},
             {"version", splash->VersionText()},
             {"window_size", LauncherWindowSize(*splash)},
             {"town",
              splash->GetMode() == Launcher::Mode::Startup ? Json(splash->TownText()) : Json()},
             {"towns_shown", splash->TownsShown()}});
    } else {
        s["launcher"] = nullptr;
    }
    // The game's timed steps and the input that waits for them.
    s["busy"] = src.program.Busy();
    // A count of 0 says that no input is held; null says that there is no main window to hold any.
    s["held_input"] = src.main ? Json(static_cast<int>(src.main->HeldInput())) : Json();
    s["loads_done"] = src.main ? Json(src.main->LoadsDone()) : Json();
    s["saves_done"] = src.main ? Json(src.main->SavesDone()) : Json();
}

// The question that waits for the player's answer, with its buttons in window pixels.
void QuestionKey(Json& s, const Sources& src) {
    // The null test has to stay first, as the second half calls through the pointer. A question
    // that is not open is reported like a missing window.
    if (src.main == nullptr || !src.main->Question().Open()) {
        s["question"] = nullptr;
        return;
    }
    const ui::QuestionWindow& q = src.main->Question();
    Json buttons = Json::array();
    for (int i = 0; i < q.ButtonCount(); ++i) {
        const ui::LineButton& b = q.Button(i);
        const platform::Point at = b.WindowPosition();
        buttons.push_back(Json::object({{"label", b.Caption()},
                                        {"x", at.x},
                                        {"y", at.y},
                                        {"w", b.Width()},
                                        {"h", b.Height()}}));
    }
    s["question"] = Json::object({{"text", q.Text()}, {"buttons", std::move(buttons)}});
}

// Keeps "no number" apart from 0: an empty optional becomes null, a stored 0 stays 0.
Json OptionalNumber(const std::optional<std::int64_t>& n) {
    return n ? Json(*n) : Json();
}

// The town's accounts, newest month first, and the forecast.
void FinancesKey(Json& s, const Sources& src) {
    if (src.main == nullptr) {
        s["finances"] = nullptr;
        return;
    }
    const world::GameState& state = src.main->State();
    Json months = Json::array();
    // The months are stored oldest first and walked backwards: January, February, March are
    // reported as March, February, January. Index 0 of the array is therefore the latest month.
    for (auto it = state.Accounts.Months.rbegin(); it != state.Accounts.Months.rend(); ++it) {
        const world::LedgerMonth& m = *it;
        using K = world::LedgerKind;
        months.push_back(Json::object({{"month", m.Text()},
                                       {"construction", m.Sum(K::Construction)},
                                       {"roads", m.Sum(K::Roads)},
                                       {"blasting", m.Sum(K::Blasting)},
                                       {"tax_houses", m.Sum(K::TaxHouses)},
                                       {"tax_offices", m.Sum(K::TaxOffices)},
                                       {"tax_parks", m.Sum(K::TaxParks)},
                                       {"upkeep", m.Sum(K::Upkeep)},
                                       {"net", m.Net()},
                                       {"balance_end", m.BalanceEnd}}));
    }
    // Worked out afresh from the state for each report, so it matches the accounts listed with it.
    const rules::Forecast f = rules::ForecastFinances(state);
    s["finances"] =
        Json::object({{"months", std::move(months)},
                      {"forecast", Json::object({{"tax_30_days", f.Tax30Days},
                                                 {"upkeep_30_days", f.Upkeep30Days},
                                                 {"tax_when_complete", f.TaxWhenComplete},
                                                 {"months_left", OptionalNumber(f.MonthsLeft)}})}});
}

// The lines the game told the player in its ticker, and the pictures it wrote, this run.
void NewsKeys(Json& s, const Sources& src) {
    if (src.main == nullptr) {
        s["ticker_lines"] = nullptr;
        s["pictures"] = nullptr;
        return;
    }
    Json lines = Json::array();
    for (const std::string& line : src.main->TickerLines()) {
        lines.push_back(line);
    }
    s["ticker_lines"] = std::move(lines);
    Json pictures = Json::array();
    for (const auto& file : src.main->Pictures()) {
        pictures.push_back(file.string());
    }
    s["pictures"] = std::move(pictures);
}

// A box for a panel, with its text under a key the caller chooses; TownsKeys uses "label" for its
// buttons. The place comes from WindowPosition(), so it is already in window terms and needs no
// offset from a parent.
Json PanelBox(const platform::Panel& p, std::string_view key, const std::string& value) {
    const platform::Point at = p.WindowPosition();
    return Json::object(
        {{std::string(key), value}, {"x", at.x}, {"y", at.y}, {"w", p.Width()}, {"h", p.Height()}});
}

// The current town, the towns and autosaves on disk, and the towns window while it shows.
void TownsKeys(Json& s, const Sources& src) {
    const std::filesystem::path current = src.program.MapStore();
    // Written without looking at src.main, as are the towns and autosaves below, so they are
    // reported while the launcher is up too.
    s["town"] =
        Json::object({{"name", src.program.CurrentTownName()}, {"store", current.string()}});
    const store::TownPlaces places = src.program.Towns();
    Json towns = Json::array();
    std::vector<store::AutosaveInfo> autosaves;
    for (const store::TownSummary& t : store::ListTowns(places)) {
        // A town that holds no map has no date, balance or building count to show; these become
        // null, while its name, store and time of saving are still given.
        towns.push_back(Json::object({{"name", t.name},
                                      {"store", t.store.string()},
                                      {"date", t.holdsMap ? Json(t.date) : Json()},
                                      {"balance", t.holdsMap ? Json(t.balance) : Json()},
                                      {"buildings", t.holdsMap ? Json(t.buildings) : Json()},
                                      {"saved", static_cast<std::int64_t>(t.saved)}}));
        // Gathers the autosaves of each listed town into one list, to be sorted below. They are
        // moved because the listing they come from is not used again.
        for (store::AutosaveInfo& a : store::ListAutosaves(places, t.store)) {
            autosaves.push_back(std::move(a));
        }
    }
    s["towns"] = std::move(towns);
    // Newest first over all the towns. The sort is stable, so autosaves written at the same time
    // keep the order in which they were gathered: times 100 (town A), 200 (town B), 100 (town B)
    // come out as 200 B, 100 A, 100 B. A plain std::sort would leave the order of the two 100s
    // open.
    std::stable_sort(autosaves.begin(), autosaves.end(),
                     [](const store::AutosaveInfo& a, const store::AutosaveInfo& b) {
                         // Must stay a strict comparison: with >= two equal times would each come
                         // before the other, which the standard sorts do not allow.
                         return a.written > b.written;
                     });
    Json listed = Json::array();
    for (const store::AutosaveInfo& a : autosaves) {
        listed.push_back(Json::object({{"town", store::TownNameOf(places, a.town)},
                                       {"path", a.path.string()},
                                       {"written", static_cast<std::int64_t>(a.written)},
                                       {"date", a.date}}));
    }
    s["autosaves"] = std::move(listed);
    // The towns window's details are left for last so that this early return skips nothing else;
    // the keys above are already written.
    if (src.main == nullptr || !src.main->TownsList().Shown()) {
        s["towns_window"] = nullptr;
        return;
    }
    const ui::TownsWindow& w = src.main->TownsList();
    Json buttons = Json::array();
    for (const ui::LineButton* b : w.ShownButtons()) {
        buttons.push_back(PanelBox(*b, "label", b->Caption()));
    }
    Json rows = Json::array();
    const ui::TownList& list = w.List();
    const platform::Point origin = list.WindowPosition();
    // Goes through the rows on show, not the whole list. A row's index refers to list.Rows(), so
    // after scrolling the first row shown may well have index 3, and its name has to be looked up
    // by that index, not by its place in this loop.
    for (const ui::TownList::ShownRow& row : list.ShownRows()) {
        rows.push_back(
            Json::object({{"name", list.Rows()[static_cast<std::size_t>(row.index)].name},
                          {"x", origin.x + row.bounds.x},
                          {"y", origin.y + row.bounds.y},
                          {"w", row.bounds.w},
                          {"h", row.bounds.h}}));
    }
    s["towns_window"] =
        Json::object({{"buttons", std::move(buttons)},
                      {"rows", std::move(rows)},
                      {"selected", list.Selected() >= 0 ? Json(list.Selected()) : Json()},
                      {"notice", w.Notice()},
                      {"naming", w.AskingName()}});
}

// The text of the text box that has the focus in the window keys go to, else null.
void TextFocusKey(Json& s, const Sources& src) {
    // May be null when no text panel has the focus. dynamic_cast of a null pointer gives null, so
    // that case needs no test of its own and ends in the last branch.
    const platform::Panel* focus = FocusedTextPanel(src.program);
    if (const auto* box = dynamic_cast<const ui::widgets::TextBox*>(focus)) {
        s["text_focus"] = box->Text();
    } else if (const auto* lines = dynamic_cast<const ui::widgets::MultiLineTextBox*>(focus)) {
        s["text_focus"] = lines->Text();
    } else {
        s["text_focus"] = nullptr;
    }
}

using Filler = void (*)(Json&, const Sources&);

// The report's keys come out in this order.
constexpr Filler kFillers[] = {
    Money,  View,    World, Windows,     Panels,      CatalogueKeys, Audio,     SettingsKeys,
    Timers, Display, Run,   QuestionKey, FinancesKey, NewsKeys,      TownsKeys, TextFocusKey};

}  // namespace

// Both tests are needed. 128.0 becomes 128 and -3.0 becomes -3, while 128.5 fails the first test
// and stays a double. Infinity passes the first test, since truncating leaves it unchanged, and is
// stopped by the second; NaN equals nothing and fails at once. The limit also keeps the cast
// within the range of a 64-bit integer, outside which it would be undefined.
Json StateNumber(double value) {
    if (std::trunc(value) == value && std::abs(value) < kWholeLimit) {
        return static_cast<std::int64_t>(value);
    }
    return value;
}

std::string StateText(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// Main() is asked once, so all fillers see the same window or the same lack of one. They then run
// in the order of kFillers on one shared object. Keys keep the place of their first write, so the
// report's order is the order of that table and, within a filler, of its assignments. If two
// fillers wrote the same key, the later value would silently replace the earlier one.
Json BuildState(Program& program) {
    const Sources src{program, program.Main()};
    Json state = Json::object();
    for (Filler fill : kFillers) {
        fill(state, src);
    }
    return state;
}

}  // namespace shell
