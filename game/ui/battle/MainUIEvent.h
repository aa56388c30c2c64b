#pragma once
// The battle screen's event handler, as far as the battle flow drives it: the mission or boss
// bar, the wave alert and the last-hit presentation.
//
// Until the battle screen exists it draws nothing and keeps what it was asked to show.

#include "game/core/framework/SingletonMono.h"

namespace holdout {

class MainUIEvent : public SingletonMono<MainUIEvent> {
public:
    // True shows the mission progress bar and hides the boss bar; false the reverse.
    void SetProgressVisible(bool visible) { progressVisible = visible; }
    // Announces a wave, holding the number shown.
    void ActiveAlert(int number) {
        dem = number;
        ++alertsShown;
    }
    // The battle's total of kills is reached.
    void SetLastHit() { ++lastHits; }
    void Init() { ++inits; }
    // The green splash of spit and toxic blasts, and the toad's.
    void BehitVenom() { ++venomSplashes; }
    void BehitToad() { ++toadSplashes; }
    // A shot as if the fire button were pressed; until the battle screen fires, only counted.
    void SimulateFireBtnOnClick() { ++simulatedFires; }

    bool progressVisible = true;
    int dem = 0;
    int alertsShown = 0;
    int lastHits = 0;
    int inits = 0;
    // The bars' shown values, which catch up with the real ones.
    float valueCurrentZombieDestroyed = 0.0f;
    float valueCurrentArmor = 0.0f;
    float valueCurrentPowDamage = 0.0f;
    int venomSplashes = 0;
    int toadSplashes = 0;
    int simulatedFires = 0;
};

}  // namespace holdout
