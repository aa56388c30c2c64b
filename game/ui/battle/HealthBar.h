#pragma once
// The small bar over an enemy's head: the health of the whole enemy, its hat or its shield.
//
// Until the battle bars exist it keeps the last value shown and gives itself back 2 s after
// it (0.1 s after an empty one).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/enemies/ShowHPType.h"

namespace holdout {

class HealthBar : public engine::Behaviour {
public:
    void SetHPZB(float valueSlider) { Show(ShowHPType::Total, valueSlider); }
    void SetHPHat(float valueSlider) { Show(ShowHPType::Hat, valueSlider); }
    void SetHPShield(float valueSlider) { Show(ShowHPType::Shield, valueSlider); }

    static constexpr int kKeepMilliseconds = 2000;
    static constexpr int kKeepEmptyMilliseconds = 100;

    engine::Ref<engine::GameObject> goStick;
    ShowHPType shown = ShowHPType::Total;
    float value = 0.0f;

private:
    void Show(ShowHPType type, float valueSlider);
};

}  // namespace holdout
