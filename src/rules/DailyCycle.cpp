// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar's clock, the day handler (frame statistics, monthly tax) and the animation tick
// (phases, explosions, rising money labels).
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "rules/Forecast.h"
#include "rules/Rules.h"
#include "world/Geometry.h"
#include "world/TaxRhythm.h"

namespace rules {

namespace {

constexpr std::int16_t kLabelTicks = 20;
constexpr float kLabelRise = 2.0f;
constexpr float kExplosionStep = 0.25f;

}  // namespace

void Rules::AdvanceClock(std::uint32_t ms) {
    world::DayClock& clock = state_.Clock;
    if (!clock.Ticking()) {
        return;
    }
    const std::uint64_t elapsed = std::uint64_t{clock.ElapsedMs} + ms;
    if (elapsed < world::DayClock::kDayMs) {
        clock.ElapsedMs = static_cast<std::uint32_t>(elapsed);
        return;
    }
    clock.ElapsedMs = 0;
    // A later day could not be saved: the calendar stands still on the last one instead.
    if (state_.CurrentDate >= world::Date::LastStorable()) {
        return;
    }
    state_.CurrentDate = state_.CurrentDate.AddDays(1);
    DateChanged(state_.CurrentDate);
}

void Rules::SetPaused(bool paused) {
    state_.Clock.Paused = paused;
}

void Rules::DateChanged(world::Date today) {
    host_.DayPassed();
    // A month without bookings still has its place in the accounts and its balance.
    state_.Accounts.OpenMonth(today, state_.Balance);

    const world::ViewStateRecord& view = state_.ViewState;
    const double viewWidth = host_.ViewWidth();
    const double viewHeight = host_.ViewHeight();
    // Taxes only touch Transactions and Animations, so walking Buildings here is safe. Walked
    // read-only: a building's tax date is nothing the pictures of the map depend on, and
    // walking the list for writing would count as a change to it.
    for (const auto& entry : std::as_const(state_.Buildings)) {
        world::Building* b = entry.Value.get();
        if (b == nullptr || world::IsNonCatalogue(*b) || b->CurPhase != b->MaxPhases ||
            world::DaysBetween(b->LastTaxPaid, today) != world::kTaxIntervalDays) {
            continue;
        }
        const double x = b->X;
        const double y = b->Y;
        const bool visible = x + world::kTileWidth > view.OriginX && x < view.OriginX + viewWidth &&
                             y + world::kTileHeight > view.OriginY && y < view.OriginY + viewHeight;
        if (b->TaxPayment > 0 && visible) {
            host_.PlaySound("INCOME");
        }
        Book({TaxKindOf(*b), b->TaxPayment, {world::ToTileCoord(b->X), world::ToTileCoord(b->Y)}},
             visible);
        b->LastTaxPaid = today;
    }
    warnings_.Check(ForecastFinances(state_), state_.Balance, today, host_);
}

void Rules::AnimationTick() {
    if (state_.Animations.Empty()) {
        host_.EnableAnimationTimer(false);
        return;
    }
    const world::Date today = state_.CurrentDate;
    bool changed = false;

    // Advances one entry; returns true when the entry was taken out of Animations.
    auto step = [&](const world::AnimationEntry& entry) -> bool {
        const std::string key = world::AnimationKey(entry);
        if (const auto* label = std::get_if<std::shared_ptr<world::MoneyLabel>>(&entry)) {
            if (!*label) {
                state_.Animations.Remove(key);
                return true;
            }
            world::MoneyLabel& t = **label;
            ++t.CurPhase;
            t.Y -= kLabelRise;
            changed = true;
            if (t.CurPhase >= kLabelTicks) {
                state_.Transactions.Remove(key);
                state_.Animations.Remove(key);
                return true;
            }
            return false;
        }
        const auto& pointer = std::get<std::shared_ptr<world::Building>>(entry);
        if (!pointer) {
            state_.Animations.Remove(key);
            return true;
        }
        world::Building& b = *pointer;
        if (world::IsExplosion(b)) {
            b.CurPhase += kExplosionStep;
            changed = true;
            if (b.CurPhase < b.MaxPhases) {
                return false;
            }
            // Only the explosion's own cell and drawing entry go; a tile taken over in the
            // meantime keeps its new object.
            const std::string cellKey = world::CellKey(b.X, b.Y);
            if (const world::OccupiedTile* cell = state_.Tiles.Item(cellKey);
                cell != nullptr && cell->Data == key) {
                world::RemoveFromCellList(state_.CellList, b.X, b.Y);
                state_.Tiles.Remove(cellKey);
            }
            state_.Buildings.Remove(key);
            state_.Animations.Remove(key);
            return true;
        }
        // A phase is due once its day has come; a day missed while the timer was stopped is
        // caught up on the next tick instead of leaving the building unfinished for ever.
        const double days = static_cast<double>(world::DaysBetween(b.StartDate, today));
        if (static_cast<double>(b.CurPhase) * b.PhaseDays > days) {
            return false;
        }
        b.CurPhase += 1;
        changed = true;
        if (b.CurPhase < b.MaxPhases) {
            return false;
        }
        b.LastTaxPaid = today;
        state_.Animations.Remove(key);
        return true;
    };

    // After a removal the pass starts again at the first entry of the shortened list.
    bool removed = true;
    while (removed) {
        removed = false;
        for (auto it = state_.Animations.begin(); it != state_.Animations.end(); ++it) {
            const world::AnimationEntry entry = it->Value;  // keeps the object alive
            if (step(entry)) {
                removed = true;
                break;
            }
        }
    }
    if (changed && !host_.ScrollTimerEnabled()) {
        host_.Render();
    }
}

}  // namespace rules
