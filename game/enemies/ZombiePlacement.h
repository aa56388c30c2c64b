#pragma once
// A spawn point: the rectangle round it where zombies appear (its world scale on x and z) and
// the way they enter.

#include "engine/core/GameObject.h"
#include "game/enemies/ZombieModel.h"

namespace holdout {

class ZombiePlacement : public engine::Behaviour {
public:
    float GetHalfWidth() const { return transform().lossyScale().x * 0.5f; }
    float GetHalfLength() const { return transform().lossyScale().z * 0.5f; }

    AppearanceType appearanceType = AppearanceType::Normal;
};

}  // namespace holdout
