#pragma once
// The zombie model quality dialog: three choices and "BtnOK". Keeping the current quality goes
// back to the battle; another one is stored, which reloads through the map.

#include <functional>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "game/core/hub/GameTypes.h"

namespace holdout {

class GuiSpawnZombieEvent : public engine::Behaviour {
public:
    void Start() override;
    // The handler of all its buttons, given the clicked control.
    void OnClick(engine::GameObject* clicked);
    void SetQualityHigh();
    void SetQualityMid();
    void SetQualityLow();

    // The three boxes' tick marks.
    engine::Ref<engine::GameObject> cbHighPoly;
    engine::Ref<engine::GameObject> cbMidPoly;
    engine::Ref<engine::GameObject> cbLowPoly;
    ZombieQuality nextQuality = ZombieQuality::None;

private:
    void Tick(ZombieQuality quality);
    void Ok();
    std::map<std::string, std::function<void()>> actions;
};

}  // namespace holdout
