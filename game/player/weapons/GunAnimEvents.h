#pragma once
// The receivers of the weapon clips' events: on the hands' object the end of each hand clip,
// on the weapon model the weapon clips' (and the low-end look of its mesh).

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"

namespace holdout {

// Hands the events of the hand clips to the player's current weapon.
class HandAnimEvent : public engine::Behaviour {
public:
    HandAnimEvent();
    void EndHandAnimationEvt(const engine::AnimationEvent& evt);
    void StartHandAnimationEvt(const engine::AnimationEvent& evt);
};

class GunAnimEvent : public engine::Behaviour {
public:
    GunAnimEvent();
    // On a low-end device the weapon's mesh takes the plain diffuse look.
    void Start() override;
    void EndGunAnimationEvt(int animIdx);

    engine::Ref<engine::GameObject> gunMesh;
};

}  // namespace holdout
