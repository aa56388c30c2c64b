#pragma once
// The hit overlay: claw, bite and splat marks at the edge of the screen a hit came from.
// Each mark replays one of three particle systems, so at most three differently shaped marks
// show at once and a new one of a shape moves the old one.

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "game/enemies/ZombieStateManager.h"

namespace engine {
class ParticleSystem;
}

namespace holdout {

// The screen edge a mark is placed at.
enum class ePlayerBehit { Bottom = 0, Left = 1, Right = 2, Top = 3 };

class PlayerBehit : public engine::Behaviour {
public:
    // Shows one mark at the edge, shaped by the limb; values outside the enumerations show
    // nothing.
    void CreateBehitEffect(ePlayerBehit behit, AnimAttackType animAttack);
    void ShowMe();
    void Init() {}

    engine::Ref<engine::Transform> transBottom;
    engine::Ref<engine::Transform> transLeft;
    engine::Ref<engine::Transform> transRight;
    engine::Ref<engine::Transform> transTop;
    engine::Ref<engine::Transform> transCenter;
    // A hand's claws (turned by the limb), a head's bite, and a hit without a limb.
    engine::Ref<engine::ParticleSystem> par1;
    engine::Ref<engine::ParticleSystem> par2;
    engine::Ref<engine::ParticleSystem> par3;
    float ParSize = 1.2f;
    // Degrees of par1 for LeftHandDown, LeftHandUp, RightHandDown and RightHandUp.
    float rot1 = 0.0f;
    float rot2 = -90.0f;
    float rot3 = 180.0f;
    float rot4 = 90.0f;
    engine::Vector3 pos;
    engine::Vector3 alpha;

private:
    const engine::Transform* Anchor(ePlayerBehit behit) const;
};

}  // namespace holdout
