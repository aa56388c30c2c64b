#pragma once
// The hit overlay's screen controller: makes the overlay from its template on the first show
// and puts it in place on every show.

#include "game/ui/framework/GuiController.h"

namespace holdout {

class PlayerBehit;

class PlayerBehitController : public GuiController {
public:
    PlayerBehitController() { PrefabName = "PlayerBehit"; }

    // Loads the template at PrefabPath + PrefabName and keeps the instance and its overlay.
    engine::GameObject* Init() override;
    void Show(const GuiParams& params2) override;
    void Hide(const GuiParams& params2) override { GuiController::Hide(params2); }

    engine::Ref<PlayerBehit> playerBehit;
};

}  // namespace holdout
