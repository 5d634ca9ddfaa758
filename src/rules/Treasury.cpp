// Money checks and bookings with rising money labels.
#include <memory>

#include "rules/Rules.h"
#include "world/Money.h"

namespace rules {

std::string NotEnoughMoneyMessage(std::string_view actionText) {
    std::string text = "There is not enough money in the\r\nbank to ";
    text += actionText;
    text += '.';
    return text;
}

bool Rules::CanAfford(std::int64_t amount, std::string_view actionText) {
    if (amount <= state_.Balance) {
        return true;
    }
    host_.ShowMessage(NotEnoughMoneyMessage(actionText));
    return false;
}

void Rules::AddTransaction(float X, float Y, std::int64_t amount, bool silent) {
    if (!silent) {
        auto label = std::make_shared<world::MoneyLabel>();
        label->Key = state_.PropCount.NextKey(std::string(1, world::kTransactionPrefix));
        label->X = X;
        label->Y = Y;
        label->CurPhase = 0;
        label->Amount = world::LabelText(amount);
        label->Color = amount < 0 ? world::kCostColor : world::kIncomeColor;
        state_.Transactions.Add(label->Key, label);
        state_.Animations.Add(label->Key, world::AnimationEntry{label});
        host_.EnableAnimationTimer(true);
    }
    state_.Balance = world::SaturatingAdd(state_.Balance, amount);
}

}  // namespace rules
