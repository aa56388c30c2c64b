#pragma once
// The skip-quest dialog's controller: the quest id and whether it is an achievement.

#include "game/ui/framework/GuiController.h"

namespace holdout {

class GuiSkipQuestEvent;

class GuiSkipQuestController : public GuiController {
public:
    engine::GameObject* Init() override;
    void Show(const GuiParams& params2) override;
    void Hide(const GuiParams& params2) override;

    engine::Ref<GuiSkipQuestEvent> guiSkipQuestEvent;
};

}  // namespace holdout
