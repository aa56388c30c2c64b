#pragma once
// The dialog that tells the player a price is beyond the balance, and offers more money.

namespace holdout {

class DialogNotEnough {
public:
    // The kind of money missing, the dialog's one parameter.
    enum class eTypeMoney { None = 0, PayMoney = 1, GameMoney = 2, FreeGold = 3 };

    // The screen manager's name of the dialog's controller.
    static constexpr const char* controllerName = "dialogNotEnoughController";
};

}  // namespace holdout
