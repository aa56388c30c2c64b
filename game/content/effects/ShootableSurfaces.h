#pragma once
// Makes a scene prop shootable: bullets strike its mesh collider and its ControlEffectObject_my
// shows the material's effect; rays of the grenade launcher and of simulated shots strike a box
// just outside it, on a layer bullets do not test, whose ControlEffectObject turns the effect to
// the face struck.

#include "engine/core/GameObject.h"
#include "game/core/framework/KvUtil.h"
#include "game/effects/EffectType.h"

namespace holdout::content {

// `layer` is the prop's own: Ground for floors and walls, DynamicObject for props.
void MakeShootable(engine::GameObject* prop, EffectType material, KvLayer layer, bool withFace = true);

}  // namespace holdout::content
