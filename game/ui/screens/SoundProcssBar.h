#pragma once
// A slider's click while it is dragged: at most one a soundLenghtTime, that long after the
// movement started.

#include <string>

#include "engine/core/GameObject.h"
#include "game/config/tables/EffectID.h"

namespace holdout {

class SoundProcssBar : public engine::Behaviour {
public:
    // Bound to the slider's change.
    void OnSliderChange() { checkSliding = true; }
    void Update() override;

    float soundLenghtTime = 0.3f;
    EffectID soundName = EffectID::ClickNormal;
    bool checkSliding = false;
    float countTime = 0.0f;
};

}  // namespace holdout
