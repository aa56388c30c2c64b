#pragma once
// The daily-bonus screen's controller: the screen is made shrunk and switched off, and opens itself.

#include "game/ui/framework/GuiController.h"

namespace holdout {

class DailyBonusGui;

class DailyBonusGuiController : public GuiController {
public:
    engine::GameObject* Init() override;
    void Show(const GuiParams& params2) override;
    void Hide(const GuiParams& params2) override;

    engine::Ref<DailyBonusGui> dailyBonusGui;
};

}  // namespace holdout
