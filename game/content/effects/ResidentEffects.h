#pragma once
// A battle place's resident hit effects: the object "ParticleEffects" with its sixteen
// residents, the tracer among them, which start at `muzzle`.

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace holdout::content {

engine::GameObject* BuildParticleEffects(const engine::Vector3& muzzle);

}  // namespace holdout::content
