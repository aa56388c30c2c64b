#pragma once
// The revive offer: when the player dies before the battle is won, it freezes the zombies and
// for ten seconds offers a revive bought with gold; a refusal or the countdown's end loses the
// battle and opens the result screen.

#include "engine/core/GameObject.h"
#include "game/core/framework/GameStatic.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

namespace holdout {

class ReviveUI : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    void Show();
    void Hide();
    void OkClick();
    void CancleClick();
    void CalculateRevive();
    static void PauseAllZombie();
    static void ResumeAllZombie();

    // While set, zombies that the battle starts are paused.
    static inline GameStatic<bool> isNeedPauseZB{"ReviveUI.isNeedPauseZB", false};
    // A revive is being bought: the notice's revive button acts only then.
    static inline GameStatic<bool> isUsingRevive{"ReviveUI.isUsingRevive", false};

    engine::Ref<engine::UILabel> priceSP;
    int price = 10;
    engine::Ref<engine::UISprite> timeBack;
    int deadCound = 0;
    int curShow = 0;
    float timeAlive = 10.0f;
    float currTime = 10.0f;
    float maxWid = 642.0f;
    bool isCheckAutoDie = false;
};

}  // namespace holdout
