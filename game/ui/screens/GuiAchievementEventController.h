/*
 * Declares how the achievement screen is made, shown and hidden, with a reference to the screen
 * kept between those calls.
 */
#pragma once
// The achievement screen's controller.

#include "game/ui/framework/GuiController.h"

namespace holdout {

// A forward declaration is enough, since the type is named only inside a Ref.
class GuiAchievementEvent;

class GuiAchievementEventController : public GuiController {
public:
    engine::GameObject* Init() override;
    void Show(const GuiParams& params2) override;
    void Hide(const GuiParams& params2) override;

    engine::Ref<GuiAchievementEvent> guiAchievementEvent;
};

}  // namespace holdout
