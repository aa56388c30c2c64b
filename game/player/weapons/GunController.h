#pragma once
// The player's weapon, as far as the sounds, the effects and the view read it.
//
// Until the weapons exist it holds only the loaded weapon's row and records the accuracy the
// view's turning costs.

#include "engine/core/Component.h"

namespace holdout {

struct GunConfigRecord;

// What a weapon was loaded from.
struct GunLoader {
    const GunConfigRecord* configAnim = nullptr;
};

class GunController : public engine::Behaviour {
public:
    // A fast turn of the view widens the spread by this much.
    void DescreaseAccuracyMoving(float amount) {
        accuracyLostMoving += amount;
        ++accuracyLossCount;
    }
    // The battle ends for this weapon.
    void UnLoad() { unloaded = true; }

    GunLoader gunLoader;
    // What the turning cost so far, and in how many calls.
    float accuracyLostMoving = 0.0f;
    int accuracyLossCount = 0;
    bool unloaded = false;
};

}  // namespace holdout
