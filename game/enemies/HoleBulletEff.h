#pragma once
// A bullet-hole stamp shown on the screen.
//
// Until the stamps are drawn it is placed where asked and goes back to the effect pool after
// its time.

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace holdout {

class HoleBulletEff : public engine::Behaviour {
public:
    void ShowMe(const engine::Vector3& pos, float r, float destroyTime);

    float radius = 0.0f;
};

}  // namespace holdout
