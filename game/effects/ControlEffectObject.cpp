/*
 * Turns hits on a box-shaped surface into effects. Bullet hits go to the shared surface-hit
 * functions, and PrepareEffect places an effect on the box and turns it according to the face that
 * was hit. Enemy events instead move one of the resident effects held by ParticleEffects to the
 * point and set it off. The collider and the residents are cached in Start; missing residents are
 * looked up again on use, but the enemy events do nothing while the collider is missing.
 */
#include "game/effects/ControlEffectObject.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace holdout {

void ControlEffectObject::Start() {
    boxCollider = GetComponent<engine::BoxCollider>();
    particleEffects = FindParticleEffects();
}

// Searches only while nothing is cached, unlike TakeColliderAnew, which always replaces the cached
// collider, even with nothing.
bool ControlEffectObject::TakeCollider() {
    if (!boxCollider) {
        boxCollider = GetComponent<engine::BoxCollider>();
    }
    return static_cast<bool>(boxCollider);
}

bool ControlEffectObject::TakeColliderAnew() {
    boxCollider = GetComponent<engine::BoxCollider>();
    if (!boxCollider) {
        engine::Log::Debug("没有发现盒子碰撞体");
        return false;
    }
    return true;
}

void ControlEffectObject::BeHit(const engine::Vector3& pointHit, GunType type, float ll) {
    ResolveSurfaceHit(*this, pointHit, type, ll);
}

void ControlEffectObject::SimulateBeHit(const engine::Vector3& pointHit, GunType type) {
    ResolveSimulatedSurfaceHit(*this, pointHit, type);
}

void ControlEffectObject::PrepareEffect(engine::GameObject* eff, const engine::Vector3& pointHit) {
    if (!eff) {
        return;
    }
    engine::Transform& effect = eff->transform();
    engine::Transform* oldParent = effect.parent();
    // The effect becomes a child of the surface for a moment so that its local position can be
    // compared with the collider's size, whatever the surface's own position and rotation.
    // Afterwards it goes back to its old parent.
    effect.SetParent(&transform(), true);
    effect.SetPosition(pointHit);
    const engine::Vector3 p = effect.localPosition();
    // Without a collider a unit box is assumed, with its faces at 0.5 on either side of the
    // origin.
    const engine::Vector3 s = TakeCollider() ? boxCollider->size() : engine::Vector3::one();
    DirectionEff(effect, p, s.x, s.y, s.z, kForwardFace);
    effect.SetParent(oldParent, true);
}

void ControlEffectObject::DirectionEff(engine::Transform& effect, const engine::Vector3& myPos, float xSize, float ySize,
                                       float zSize, const std::string& dirEff) const {
    // The rotation is cleared first so that nothing remains from an earlier use. A point on none
    // of the faces leaves the face name empty, for which GetTran gives zero angles.
    effect.SetLocalRotation(engine::Quaternion::identity());
    // Later tests win, so a hit on an edge or corner counts as the face tested last.
    const char* face = "";
    if (CompareFloat(myPos.x, xSize / 2.0f)) {
        face = "x";
    }
    if (CompareFloat(myPos.x, -xSize / 2.0f)) {
        face = "-x";
    }
    if (CompareFloat(myPos.y, ySize / 2.0f)) {
        face = "y";
    }
    if (CompareFloat(myPos.y, -ySize / 2.0f)) {
        face = "-y";
    }
    if (CompareFloat(myPos.z, zSize / 2.0f)) {
        face = "z";
    }
    if (CompareFloat(myPos.z, -zSize / 2.0f)) {
        face = "-z";
    }
    int x = 0;
    int y = 0;
    int z = 0;
    GetTran(x, y, z, dirEff, face);
    effect.SetLocalEulerAngles({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
}

// Gives the Euler angles in degrees for turning from one named face to another. From z to x only
// fy is 1, so the result is (0, 90, 0), and to -x it is (0, 270, 0). From z to y only fx is 1,
// giving (-90, 0, 0). Names on one axis, such as z and -z, contain one another and leave all
// angles at 0.
void ControlEffectObject::GetTran(int& x, int& y, int& z, const std::string& dirFrom, const std::string& dirTo) {
    x = 0;
    y = 0;
    z = 0;
    if (dirTo.empty()) {
        return;
    }
    const std::string s = dirFrom + dirTo;
    if (dirFrom.find(dirTo) != std::string::npos || dirTo.find(dirFrom) != std::string::npos) {
        return;
    }
    // A factor is 1 for an axis that neither name mentions. Two faces on different axes leave
    // exactly one such axis, and the turn is made around it.
    const int fx = s.find('x') == std::string::npos ? 1 : 0;
    const int fy = s.find('y') == std::string::npos ? 1 : 0;
    const int fz = s.find('z') == std::string::npos ? 1 : 0;
    x = -90 * fx;
    y = 90 * fy;
    z = 90 * fz;
    if (s.find('-') != std::string::npos) {
        x -= 180 * fx;
        y += 180 * fy;
        z += 180 * fz;
    }
}

// Products in 32-bit floats, the quotient truncated toward zero.
bool ControlEffectObject::CompareFloat(float a, float b) const {
    // The quotient comes to about k * (a - b), so two values count as equal when they differ by
    // less than 1 / k. If k is 1000, 0.5004 against 0.5 gives 0.4, which truncates to 0 and
    // matches, while 0.502 gives 2 and does not.
    const auto scale = static_cast<float>(k);
    const float difference = scale * (scale * a) - scale * (scale * b);
    return std::trunc(difference / scale) == 0.0f;
}

// ---- enemy events ------------------------------------------------------------------------

ParticleEffects* ControlEffectObject::Residents() {
    // The result can still be null after the second search, so callers test it.
    if (!particleEffects) {
        particleEffects = FindParticleEffects();
    }
    return particleEffects.Get();
}

// Does nothing without the collider or the effect. The collider is not searched for here, so it
// must have been cached earlier.
void ControlEffectObject::BurstAt(const engine::Ref<EnvHitEff>& resident, const engine::Vector3& point) {
    if (!boxCollider || !resident) {
        return;
    }
    resident->transform().SetPosition(point);
    resident->Emit();
}

void ControlEffectObject::HitProtectedZombie(engine::Transform* par, const engine::Vector3& pointHit) {
    ParticleEffects* residents = Residents();
    if (!residents || !boxCollider || !residents->effBulletHitZombieProtected) {
        return;
    }
    // There is one such effect, so a new hit moves it away from the place of the previous one.
    EnvHitEff* effect = residents->effBulletHitZombieProtected.Get();
    effect->transform().SetPosition(pointHit);
    // Being attached after it is placed, the effect starts at the hit point and then follows the
    // given transform. It is not detached afterwards, and a call without a parent leaves it under
    // the last one.
    if (par) {
        effect->transform().SetParent(par, true);
    }
    effect->Emit();
}

void ControlEffectObject::BossTrollAttack(const engine::Vector3& pointHit) {
    if (ParticleEffects* residents = Residents()) {
        BurstAt(residents->effBossTrollAttack, pointHit);
    }
}

void ControlEffectObject::BossTrollPowAttack(const engine::Vector3& pointHit) {
    if (ParticleEffects* residents = Residents()) {
        BurstAt(residents->effBossTrollPowAttack, pointHit);
    }
}

void ControlEffectObject::TrollHowl(const engine::Vector3& pos) {
    ParticleEffects* residents = Residents();
    if (!residents || !boxCollider || !residents->effTrollHowl) {
        return;
    }
    residents->effTrollHowl->transform().SetPosition(pos);
    // The howl is started with Play rather than Emit, so it repeats the checks of BurstAt instead
    // of calling it.
    residents->effTrollHowl->Play();
}

void ControlEffectObject::ZombieServantDead(const engine::Vector3& pos) {
    if (ParticleEffects* residents = Residents()) {
        BurstAt(residents->effZombieServantDead, pos);
    }
}

}  // namespace holdout
