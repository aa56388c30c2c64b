#pragma once
// The dialog that tells the player a price is beyond the balance, and offers more money.
//
// Until it is built it keeps the kind of money it was last shown for.

#include "engine/core/GameObject.h"
#include "game/ui/framework/GuiController.h"

namespace holdout {

class DialogNotEnough : public engine::Behaviour {
public:
    // The kind of money missing, the dialog's one parameter.
    enum class eTypeMoney { None = 0, PayMoney = 1, GameMoney = 2, FreeGold = 3 };

    // The screen manager's name of the dialog's controller.
    static constexpr const char* controllerName = "dialogNotEnoughController";

    void Init() {}
    void ShowMe(const GuiParams& params2) {
        lastKind = static_cast<eTypeMoney>(ParamOr(params2, 0, 0));
        ++shows;
    }
    void HideMe() {}

    eTypeMoney lastKind = eTypeMoney::None;
    int shows = 0;
};

}  // namespace holdout
