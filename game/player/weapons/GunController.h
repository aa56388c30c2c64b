#pragma once
// The player's weapon, as far as the player, the sounds, the effects and the view read it.
//
// Until the weapons exist it holds only the loaded weapon's row and records what it was asked:
// the loads, the trigger, the demonstration shots, the stops and the accuracy the view's
// turning costs.

#include <functional>

#include "engine/core/Component.h"

namespace holdout {

struct GunConfigRecord;

// What a weapon was loaded from.
struct GunLoader {
    const GunConfigRecord* configAnim = nullptr;
};

class GunController : public engine::Behaviour {
public:
    // Loads the weapon of the equipment slot for a battle; first for the battle's first load.
    void Init(int slot, bool first) {
        ++loads;
        loadedSlot = slot;
        firstLoad = first;
    }
    void Fire(bool isFirstTime, const std::function<void()>& callbackEvent) { ++fired; }
    void SimulateFire() { ++simulatedShots; }
    void StopShotting() { ++stops; }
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
    int loads = 0;
    int loadedSlot = -1;
    bool firstLoad = false;
    int fired = 0;
    int simulatedShots = 0;
    int stops = 0;
};

}  // namespace holdout
