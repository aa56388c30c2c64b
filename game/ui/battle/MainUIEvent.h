#pragma once
// The battle screen's event handler, as far as the battle flow drives it: the mission or boss
// bar, the wave alert and the last-hit presentation, and its pause button with the back key;
// the weapon tells it its kind, crosshair, picture and every shot.
//
// Until the battle screen exists it draws only its pause button and keeps what it was asked
// to show.

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/framework/SingletonMono.h"
#include "game/player/weapons/OverHeatUIControl.h"

namespace holdout {

// The aim mark of the battle screen.
struct TargetPanel {
    engine::Ref<engine::Transform> Center;
};

class MainUIEvent : public SingletonMono<MainUIEvent> {
public:
    // The aim mark's centre stands at the screen's centre, the screen object's own place.
    void Awake() override {
        engine::GameObject* center = engine::GameObject::Create("Center");
        center->transform().SetParent(&transform(), false);
        targetPanel.Center = &center->transform();
    }

    // True shows the mission progress bar and hides the boss bar; false the reverse.
    void SetProgressVisible(bool visible) { progressVisible = visible; }
    // Announces a wave, holding the number shown.
    void ActiveAlert(int number) {
        dem = number;
        ++alertsShown;
    }
    // The battle's total of kills is reached.
    void SetLastHit() { ++lastHits; }
    // Whether the last hit's slow motion runs; it never does until the battle screen plays it.
    bool IsRunLastHit() const { return false; }
    void Init() { ++inits; }
    // The green splash of spit and toxic blasts, and the toad's.
    void BehitVenom() { ++venomSplashes; }
    void BehitToad() { ++toadSplashes; }
    // A shot as if the fire button were pressed; until the battle screen fires, only counted.
    void SimulateFireBtnOnClick() { ++simulatedFires; }
    // Switches off the screen's running effects when the battle is left.
    void DisableEffect() { ++effectsDisabled; }
    // The pause button: the battle screen gives way to the pause screen and the game pauses.
    void IGMBtnOnClick();
    // The back key pauses a running battle as the pause button does.
    void Update() override;

    // The weapon was taken up: its kind, its picture.
    void UpdateGunType() { ++gunTypeUpdates; }
    void UpdatePicGun(int idGun) { picGun = idGun; }
    // Sizes the crosshair to the weapon's spread; logs a size that is not a number.
    void UpdateTaget();
    // The hit resolution of a shot the weapon fired on its last frame.
    void FireDoneEvent() { ++firesDone; }
    void SimulateFireDoneEvent() { ++simulatedFiresDone; }

    engine::Ref<OverHeatUIControl> overHeat;
    int gunTypeUpdates = 0;
    int picGun = 0;
    float targetSize = 0.0f;
    int firesDone = 0;
    int simulatedFiresDone = 0;

    TargetPanel targetPanel;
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
    int effectsDisabled = 0;
};

}  // namespace holdout
