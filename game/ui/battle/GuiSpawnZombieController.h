#pragma once
// The zombie model quality dialog's controller, a test screen.

#include "game/ui/framework/GuiController.h"

namespace holdout {

class GuiSpawnZombieEvent;

class GuiSpawnZombieController : public GuiController {
public:
    engine::GameObject* Init() override;
    void Show(const GuiParams& params2) override;
    void Hide(const GuiParams& params2) override;
    // A test screen: it overwrites the player's figures, so it shows only with cheats on.
    bool CanShow() const override;

    engine::Ref<GuiSpawnZombieEvent> guiEvent;
};

}  // namespace holdout
