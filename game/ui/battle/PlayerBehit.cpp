/*
 * Shows a mark at the screen edge where the player was hit: the edge picks an anchor, the attack
 * picks the particle effect, and the mark is moved, sized and played there.
 */
#include "game/ui/battle/PlayerBehit.h"

#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"

namespace holdout {

namespace {
constexpr float kRadiansPerDegree = 0.01745329f;
}

const engine::Transform* PlayerBehit::Anchor(ePlayerBehit behit) const {
    switch (behit) {
        case ePlayerBehit::Bottom: return transBottom.Get();
        case ePlayerBehit::Left: return transLeft.Get();
        case ePlayerBehit::Right: return transRight.Get();
        case ePlayerBehit::Top: return transTop.Get();
    }
    // Reached only by a value outside the four edges; CreateBehitEffect then plays nothing and
    // leaves pos at zero.
    return nullptr;
}

void PlayerBehit::CreateBehitEffect(ePlayerBehit behit, AnimAttackType animAttack) {
    pos = engine::Vector3::zero();
    const engine::Transform* anchor = Anchor(behit);
    if (!anchor) {
        return;
    }
    pos = anchor->localPosition();
    // Marks of one edge scatter by up to a unit left and down.
    alpha = engine::Vector3(static_cast<float>(engine::Random::Range(-1, 1)),
                            static_cast<float>(engine::Random::Range(-1, 1)), 0.0f);
    pos += alpha;
    engine::ParticleSystem* mark = nullptr;
    float degrees = 0.0f;
    switch (animAttack) {
        case AnimAttackType::None: mark = par3.Get(); break;
        // The four hand swings share one effect and differ only in its angle.
        case AnimAttackType::LeftHandDown: mark = par1.Get(); degrees = rot1; break;
        case AnimAttackType::LeftHandUp: mark = par1.Get(); degrees = rot2; break;
        case AnimAttackType::RightHandDown: mark = par1.Get(); degrees = rot3; break;
        case AnimAttackType::RightHandUp: mark = par1.Get(); degrees = rot4; break;
        case AnimAttackType::Head: mark = par2.Get(); break;
    }
    if (!mark) {
        return;
    }
    // Only the shared swing effect is turned. Its angle is kept in degrees and converted to
    // radians, so 90 becomes about 1.57.
    if (mark == par1.Get()) {
        mark->SetStartRotation(degrees * kRadiansPerDegree);
    }
    // Position and size are set before Play, so the new mark starts with them.
    mark->transform().SetLocalPosition(pos);
    mark->SetStartSize(ParSize);
    mark->Play();
}

void PlayerBehit::ShowMe() { transform().SetLocalPosition(engine::Vector3::zero()); }

}  // namespace holdout
