#pragma once
// The weapons' low-poly models ("Prefab/Guns/" + name), the hands that hold them and the
// grenade in the hand; the trails and the battle place's environment flash.

#include "engine/core/GameObject.h"

namespace holdout::content {

void RegisterWeaponTemplates();
// The trail pool and the environment flash of a battle place.
void BuildWeaponPlaceParts();
// Builds the hands, the weapon holder, the grenade, the muzzle point with its flashes and
// light, and the screen pulse under the weapon's object; fills the weapon's scene fields.
void BuildWeaponHands(engine::GameObject* gunObject, engine::GameObject* cameraShake);

}  // namespace holdout::content
