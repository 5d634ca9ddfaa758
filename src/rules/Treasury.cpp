// SPDX-License-Identifier: GPL-3.0-or-later
// Money checks and bookings with rising money labels.
#include <memory>

#include "rules/Rules.h"
#include "world/Money.h"

namespace rules {

// Takes a money action from check to screen: Affordable compares a price with the funds and on
// failure leaves a refusal text in the result, while Accept books the cost and fills the result
// for success. Both routes end in ShowActionResult, which passes the result on to the host. Book
// is where the balance, the ledger and the rising label change, and Accept goes through it. Accept
// does not look at the funds, so the check has to come before it.
std::string NotEnoughMoneyMessage(std::string_view actionText) {
    std::string text = "There is not enough money in the\r\nbank to ";
    text += actionText;
    text += '.';
    return text;
}

world::LedgerKind LedgerKindOf(BookingKind kind) {
    switch (kind) {
        case BookingKind::Construction:
            return world::LedgerKind::Construction;
        case BookingKind::Road:
            return world::LedgerKind::Roads;
        case BookingKind::Blasting:
            return world::LedgerKind::Blasting;
        case BookingKind::TaxHouses:
            return world::LedgerKind::TaxHouses;
        case BookingKind::TaxOffices:
            return world::LedgerKind::TaxOffices;
        case BookingKind::TaxParks:
            return world::LedgerKind::TaxParks;
        case BookingKind::Upkeep:
            return world::LedgerKind::Upkeep;
    }
    // Reached only by a value that none of the cases names; it is then recorded as construction.
    return world::LedgerKind::Construction;
}

BookingKind TaxKindOf(const world::Building& building) {
    // The sign is tested before the type: an Office with a TaxPayment of -50 is upkeep, while one
    // with 0 still counts as office tax.
    if (building.TaxPayment < 0) {
        return BookingKind::Upkeep;
    }
    if (building.BuildingType == "Office") {
        return BookingKind::TaxOffices;
    }
    if (building.BuildingType == "Park") {
        return BookingKind::TaxParks;
    }
    // Houses, and a group only a map stored by hand can hold.
    return BookingKind::TaxHouses;
}

bool Rules::Affordable(std::int64_t amount, std::string_view actionText,
                       ActionResult& result) const {
    if (CanAfford(amount)) {
        return true;
    }
    // Short of money the message says why; no sound goes with it.
    result.Refusal = NotEnoughMoneyMessage(actionText);
    return false;
}

void Rules::Book(const Booking& booking, bool label) {
    if (label) {
        auto moneyLabel = std::make_shared<world::MoneyLabel>();
        // One key is drawn and used for both collections below, so the label and its animation
        // entry can be matched.
        moneyLabel->Key = state_.PropCount.NextKey(std::string(1, world::kTransactionPrefix));
        moneyLabel->X = static_cast<float>(booking.At.X);
        moneyLabel->Y = static_cast<float>(booking.At.Y);
        moneyLabel->CurPhase = 0;
        moneyLabel->Amount = world::LabelText(booking.Amount);
        moneyLabel->Color = booking.Amount < 0 ? world::kCostColor : world::kIncomeColor;
        state_.Transactions.Add(moneyLabel->Key, moneyLabel);
        state_.Animations.Add(moneyLabel->Key, world::AnimationEntry{moneyLabel});
        host_.EnableAnimationTimer(true);
    }
    // The ledger is given the balance after the booking, so the addition comes first: from 1000,
    // an amount of -200 records 800.
    state_.Balance = world::SaturatingAdd(state_.Balance, booking.Amount);
    state_.Accounts.Record(state_.CurrentDate, LedgerKindOf(booking.Kind), booking.Amount,
                           state_.Balance);
    // The callback is optional and runs last, when state_ already holds the new balance.
    if (onBooking) {
        onBooking(booking);
    }
}

void Rules::Accept(ActionResult& result, BookingKind kind, const world::Building& object,
                   std::int64_t cost, const char* sound) {
    const world::Tile tile{world::ToTileCoord(object.X), world::ToTileCoord(object.Y)};
    // Callers pass the cost as a positive number and it is negated here: a cost of 500 becomes an
    // amount of -500, which Book draws in the cost colour.
    const Booking booking{kind, -cost, tile};
    Book(booking, true);
    result.Accepted = true;
    result.Sound = sound;
    result.Bookings.push_back(booking);
    result.ChangedTiles.push_back(tile);
}

void ShowActionResult(const ActionResult& result, GameHost& host) {
    // The three parts are tested independently, so a refusal shows its message without a redraw or
    // a sound.
    if (!result.Refusal.empty()) {
        host.ShowMessage(result.Refusal);
    }
    if (result.Accepted) {
        host.Render();
    }
    if (!result.Sound.empty()) {
        host.PlaySound(result.Sound);
    }
}

}  // namespace rules
