// The battle screen's firing: fire requests, held fire, the fire-rate wait, and the
// resolution of every shot the weapon fired, by weapon kind.

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/config/tables/ConfigUpgradeWeapon.h"
#include "game/config/tables/ConfigWeaponAnim.h"
#include "game/core/battle/Gameplay.h"
#include "game/core/framework/KvUtil.h"
#include "game/core/hub/KvSystem.h"
#include "game/effects/ControlDynamicObject.h"
#include "game/effects/ControlEffectObject.h"
#include "game/effects/ControlEffectObject_my.h"
#include "game/effects/EffectPoolManager.h"
#include "game/effects/Eff_BulletTrail.h"
#include "game/effects/ParticleEffects.h"
#include "game/effects/SoundManager.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieEffect.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/enemies/ZombieTroll.h"
#include "game/player/controller/PlayerController.h"
#include "game/player/weapons/GunController.h"
#include "game/ui/battle/MainUIEvent.h"

namespace holdout {

using engine::Vector3;

namespace {

constexpr float kFullTurn = 6.283185f;
// DynamicObject, Fence and Ground: what a ray without a target can strike.
constexpr int kFreeRayMask = 19456;
// How far ahead of the eye a shot's length is counted from.
constexpr float kShotStartAhead = 1.0f;

// A gun whose loader or animation config is absent gives speed 0 rather than failing, so a trail
// can still be emitted for it.
float BulletSpeedOf(const GunController& gun) {
    return gun.gunLoader && gun.gunLoader->configAnim ? gun.gunLoader->configAnim->bulletSpeed : 0.0f;
}

}  // namespace

// The weapon may report before the screen's set-up has cached the player.
GunController* MainUIEvent::Gun() const {
    PlayerController* owner = player.Get();
    if (!owner) {
        // The hub's player is used for this call only and isn't stored; CachePlayer does the
        // storing. A gun returned from here therefore doesn't prove that the player member is set.
        const KvSystem* hub = KvSystem::FindInstance();
        owner = hub ? hub->player.Get() : nullptr;
    }
    return owner ? owner->gun.Get() : nullptr;
}

// Start of every shot test in FireDoneEvent. Without a main camera the player's own position
// stands in, and without a player the result is the origin.
Vector3 MainUIEvent::EyePosition() const {
    if (!player) {
        return Vector3::zero();
    }
    if (player->mainCamera) {
        return player->mainCamera->transform().position();
    }
    return player->transform().position();
}

// Start point for bolts and for measuring trail length, while the shot tests begin at EyePosition.
// The two points may differ, so a trail's length isn't the tested distance.
Vector3 MainUIEvent::MuzzlePosition() const {
    GunController* gun = Gun();
    if (gun && gun->obFire) {
        return gun->obFire->transform().position();
    }
    return EyePosition();
}

// Fills the player member from the hub when it is empty and tells whether it is now set. Code that
// dereferences player must get true here first, because Gun() can succeed through the hub while
// the member is still empty.
bool MainUIEvent::CachePlayer() {
    if (!player) {
        if (const KvSystem* hub = KvSystem::FindInstance()) {
            player = hub->player;
        }
    }
    return static_cast<bool>(player);
}

int MainUIEvent::PenetrationLimit() const {
    // While the player's pow is on, the limit is lifted altogether by the largest int. Otherwise
    // the weapon's own limit applies, or 0 when no weapon config has been taken yet.
    if (player && player->pow) {
        return INT_MAX;
    }
    return gunConfigCur ? gunConfigCur->penetrateLimit : 0;
}

// Tries one shot and otherwise works down the reasons it can't happen: the game has ended, rounds
// remain but the gun isn't ready, or there are none left. Each case returns, so at most one of
// firing, reloading and the empty notice results from a call.
void MainUIEvent::FireBtnOnClick(bool isFirstTime) {
    GunController* gun = Gun();
    if (!gun || !CachePlayer()) {
        return;
    }
    KvSystem* hub = KvSystem::FindInstance();
    if (hub && hub->isGameEnded) {
        gun->StopShotting();
        return;
    }
    if (gun->GunCanFire()) {
        // The wait is restarted before the player fires. From here until UpdateFireRate sets End,
        // neither a new press nor held fire gets through to this method.
        countFireRate = 0.0f;
        countFireRateState = eCountFireRate::Counting;
        player->Fire(isFirstTime, {});
        return;
    }
    if (!hub) {
        return;
    }
    // Rounds are left although the gun refused to fire, so a reload is tried and the empty sound
    // and notice are skipped.
    if (hub->GetCurBulletGun(gun->gunID) > 0) {
        gun->CheckAndReload();
        return;
    }
    if (gun->handStatus == TwoHandStatus::Idle) {
        SoundManager::instance()->GunBulletEmpty(gun);
    }
    // When automatic buying is on and the hub reports that bullets can be bought, the method ends
    // here and the notice stays hidden.
    if (hub->userData.isAutoBuyAmmo && hub->CheckCanBuySomeBullet(gun->gunID)) {
        return;
    }
    if (noticeEmpty) {
        noticeEmpty->SetActive(true);
    }
}

// A release clears both flags and stops the gun whatever the wait or the hands are doing. A press
// during a reload or the fire-rate wait sets only the hovered flag; UpdateHeldFire later turns
// that into a shot for weapons that can repeat.
void MainUIEvent::OnFireBtnPressEvent(bool pressed) {
    GunController* gun = Gun();
    if (!pressed) {
        isFireBtnPressed = false;
        isFireBtnHovered = false;
        if (gun) {
            gun->StopShotting();
        }
        return;
    }
    isFireBtnHovered = true;
    if (gun && gun->handStatus != TwoHandStatus::Reloading && countFireRateState == eCountFireRate::End) {
        isFireBtnPressed = true;
        FireBtnOnClick(true);
    }
}

// Repeats fire while the button is down, but only between waits and outside a reload, so the pace
// comes from UpdateFireRate and not from the frame rate.
void MainUIEvent::UpdateHeldFire() {
    GunController* gun = Gun();
    if (!gun || gun->handStatus == TwoHandStatus::Reloading || countFireRateState != eCountFireRate::End) {
        return;
    }
    if (isFireBtnPressed) {
        // Three-step weapons repeat with false because the press already made their first shot.
        // Weapons that can be held pass true on each repeat, and other weapons need a new press.
        if (gun->isShoot3Steps) {
            FireBtnOnClick(false);
        } else if (gun->canHoldFire) {
            FireBtnOnClick(true);
        }
    } else if (isFireBtnHovered && (gun->isShoot3Steps || gun->canHoldFire)) {
        // The press came during a reload or a wait and was only remembered as hovered. It becomes
        // a real press now, so the shot counts as a first one.
        isFireBtnPressed = true;
        FireBtnOnClick(true);
    }
}

void MainUIEvent::UpdateFireRate() {
    if (countFireRateState != eCountFireRate::Counting) {
        return;
    }
    countFireRate += engine::Time::deltaTime();
    GunController* gun = Gun();
    // The elapsed seconds are turned into milliseconds to compare with fireRate. With a fireRate
    // of 120 and frames of 0.05 s, the sums are 50, 100 and 150, so the wait ends on the third
    // frame. A missing gun ends it at once, so that the button can't stay blocked.
    if (!gun || countFireRate * 1000.0f >= static_cast<float>(gun->fireRate)) {
        countFireRateState = eCountFireRate::End;
    }
}

void MainUIEvent::StopGunAnimation() {
    if (GunController* gun = Gun()) {
        gun->StopShotting();
    }
}

// Picks a point around toPoint within a cone seen from fromPoint and also leaves it in
// dirNextPoint. The angle is in degrees: at distance 10 and angle 5 the reach is 10 * tan(5°),
// about 0.87. The radius is drawn evenly, not the area, so points crowd towards the centre.
Vector3 MainUIEvent::RandomPoint(const Vector3& fromPoint, const Vector3& toPoint, float angle) {
    const float reach = (fromPoint - toPoint).magnitude() * std::tan(angle * engine::Mathf::PI / 180.0f);
    const float r = engine::Random::Range(0.0f, reach);
    const float a = engine::Random::Range(0.0f, kFullTurn);
    // The depth offset uses the cosine too, as the weapons were tuned with.
    dirNextPoint = Vector3(toPoint.x + r * std::cos(a), toPoint.y + r * std::sin(a), toPoint.z + r * std::cos(a));
    return dirNextPoint;
}

// Resolves one shot that the weapon has fired. It does the per-shot bookkeeping, picks a direction
// inside the current spread, and hands the eye-to-end segment to the method for the weapon kind.
// Those methods dereference player and gunConfigCur without checks of their own, so the early
// returns here must stay ahead of the dispatch.
void MainUIEvent::FireDoneEvent() {
    engine::Log::Debug("这是开枪事件");
    ++firesDone;
    GunController* gun = Gun();
    if (!gun || !CachePlayer()) {
        return;
    }
    const GunType kind = gunConfigCur ? gunConfigCur->GetGunType() : GunType::Unknown;
    Gameplay* gameplay = Gameplay::FindInstance();
    if (kind != GunType::ShockWave) {
        // Sets the check two frames ahead and restarts the count of zombies killed by this one
        // shot. Shock waves leave both as they were.
        countFrameCheckShot = engine::Time::frameCount() + 2;
        if (gameplay) {
            gameplay->SetCountZBDeadAtOneShot(0);
        }
    }
    if (isFireBtnPressed) {
        engine::Log::Debug("这是伤害吗");
    } else {
        // The added damage lasts only while the button is held; a shot made without it starts
        // again from none.
        gun->damageRecoup = 0.0f;
    }
    dam += static_cast<float>(gunConfigCur ? gunConfigCur->damage : 0) + gun->damageRecoup;
    // Each gun is listed once, however many shots it fires in the battle.
    if (gameplay && std::find(gameplay->listGunFireInBattle.begin(), gameplay->listGunFireInBattle.end(), gun->gunID) ==
                        gameplay->listGunFireInBattle.end()) {
        gameplay->listGunFireInBattle.push_back(gun->gunID);
    }
    gunConfigCur = gun->gunConfig;
    if (!gunConfigCur) {
        if (KvSystem* hub = KvSystem::FindInstance()) {
            gunConfigCur = hub->GetDefaultGun();
        }
    }
    // With neither the gun's own config nor the hub's default there is nothing to resolve, so the
    // shot ends before it is counted as spent ammunition.
    if (!gunConfigCur) {
        return;
    }
    if (gameplay) {
        gameplay->numberOfShootedAmmo += 1;
    }
    // The last radius is the lower bound for the next one, so quick shots don't tighten again at
    // once. If the bound is 0 and curRadius is 4, a draw of 3 makes an immediate second shot draw
    // from 3 to 4; halfway through the recovery it draws from 1.5 to 4.
    randomRadius = engine::Random::Range(minRandRadius, gun->curRadius);
    const float a = engine::Random::Range(0.0f, kFullTurn);
    // Before normalizing, the radius is the sideways offset at depth kSpreadDepth, so their ratio
    // sets how far the shot leaves the centre line. The vector is in the player's space and must
    // be turned into world space before it is added to the eye position.
    const Vector3 local = Vector3(randomRadius * std::sin(a), randomRadius * std::cos(a), kSpreadDepth).normalized();
    const Vector3 direction = player->transform().TransformDirection(local);
    minRandRadius = randomRadius;
    // The earlier recovery must stop first, or two tweens would write minRandRadius and pull it
    // below the radius just stored.
    tweenerMin.Kill();
    // The screen is the tween's target, so the tween dies with it before these run again.
    tweenerMin = engine::Tweens::Value<float>(
                     this, "minRandRadius", [this] { return minRandRadius; }, [this](float v) { minRandRadius = v; },
                     0.0f, kSpreadRecoverSeconds)
                     .SetEase(engine::Ease::Linear);
    // The shot is tested from the eye: a zombie standing nearer than its length's start, or
    // holding it, is still in front of the player. Its end stays where the weapons were tuned.
    const Vector3 fromPoint = EyePosition();
    const Vector3 toPoint = fromPoint + direction * (kShotStartAhead + lenghtTest);
    // Cleared once per trigger event and not per hit, because it is what keeps one shot from
    // hurting the same zombie twice.
    listZBOBHitted.clear();
    // Auto-aim goes its own way: it costs no accuracy, and the effect and bullet hit lists aren't
    // cleared for it here.
    if (kind == GunType::AutoAim) {
        FireDoneAutoAim(fromPoint, toPoint);
    } else {
        gun->DescreaseAccuracy();
        listPlayEff.clear();
        bulletHits.clear();
        switch (kind) {
            case GunType::ShotGun: FireDoneShotgun(fromPoint, toPoint); break;
            case GunType::MiniGrenades: FireDoneMiniGrenades(fromPoint, toPoint); break;
            case GunType::Lightning: FireDoneLighting(fromPoint, toPoint); break;
            case GunType::ShockWave: gun->ShockWaveEffectMove(toPoint); break;
            default: FireDoneNormal(fromPoint, toPoint, kind); break;
        }
    }
    if (gameplay) {
        gameplay->IsShoted = true;
    }
}

// Works in two passes: the first gathers the colliders along the segment, the second reduces them
// to the hits the bullet really makes, given its penetration limit and armor piercing. Since
// listZBOBHitted is passed on, a bullet that goes through several parts of one zombie hurts it
// only through the first in the list.
void MainUIEvent::FireDoneNormal(const Vector3& fromPoint, const Vector3& toPoint, GunType kind) {
    player->lastAct = LastAction::FireNormal;
    std::vector<engine::RaycastHit>& hits = rayHits;
    KvUtil::GetZombieColForGun(fromPoint, toPoint, gunConfigCur->radiusCast, hits);
    if (!KvUtil::GetZombiePartColForGun(fromPoint, toPoint, hits, gunConfigCur->radiusCast, PenetrationLimit(),
                                        gunConfigCur->armorPiercing, bulletHits)) {
        return;
    }
    // Copied: a hit may start another query that reuses the list.
    engine::ScratchList<BulletHit> entries;
    entries->assign(bulletHits.begin(), bulletHits.end());
    for (const BulletHit& entry : *entries) {
        ZombiePartDetectOnHit* detector =
            entry.hitObject ? entry.hitObject->gameObject().GetComponent<ZombiePartDetectOnHit>() : nullptr;
        // A detector marks something that goes through BulletHitZombie. Anything else is treated
        // as scenery or an object, with the full tested length passed along.
        if (detector) {
            BulletHitZombie(kind, detector, &listZBOBHitted, 0, entry.hitPosition, toPoint, fromPoint,
                            gunConfigCur->trailSize);
        } else {
            BulletFreeHit(entry, kind, gunConfigCur->trailSize, (toPoint - fromPoint).magnitude(), 0);
        }
    }
}

// Runs the two-pass test once per pellet, each with its own random end point. No list of struck
// zombies is passed, so several pellets, or several parts along one pellet's path, can each hurt
// the same zombie.
void MainUIEvent::FireDoneShotgun(const Vector3& fromPoint, const Vector3& toPoint) {
    player->lastAct = LastAction::FireShotGun;
    for (int order = 0; order < gunConfigCur->bulletCount; ++order) {
        // Clearing per pellet gives every pellet its own allowance of hit effects and keeps the
        // hits of the previous pellet from being resolved again.
        listPlayEff.clear();
        bulletHits.clear();
        const Vector3 p = RandomPoint(fromPoint, toPoint, gunConfigCur->angle);
        std::vector<engine::RaycastHit>& hits = rayHits;
        KvUtil::GetZombieColForGun(fromPoint, p, 0.0f, hits);
        if (!KvUtil::GetZombiePartColForGun(fromPoint, p, hits, gunConfigCur->radiusCast, PenetrationLimit(),
                                            gunConfigCur->armorPiercing, bulletHits)) {
            // A pellet that strikes nothing is skipped without ending the shot for the others.
            continue;
        }
        engine::ScratchList<BulletHit> entries;
        entries->assign(bulletHits.begin(), bulletHits.end());
        for (const BulletHit& entry : *entries) {
            ZombiePartDetectOnHit* detector =
                entry.hitObject ? entry.hitObject->gameObject().GetComponent<ZombiePartDetectOnHit>() : nullptr;
            if (detector) {
                BulletHitZombie(GunType::ShotGun, detector, nullptr, order, entry.hitPosition, p, fromPoint,
                                gunConfigCur->trailSize);
            } else {
                BulletFreeHit(entry, GunType::ShotGun, gunConfigCur->trailSize, (p - fromPoint).magnitude(), order);
            }
        }
    }
}

void MainUIEvent::Lightning(const Vector3& from, const Vector3& to) {
    GunController* gun = Gun();
    if (!gun || gun->strEffectLighting.empty()) {
        return;
    }
    // The bolt's own move between the two points is the lightning effect's, not built yet.
    if (engine::GameObject* bolt = EffectPoolManager::instance()->SpawnEff(gun->strEffectLighting)) {
        bolt->transform().SetPosition(from);
        bolt->transform().LookAt(to);
    }
}

// Finds the first thing struck, then lets the zombie pool build a chain from it, limited by
// bulletCount and kLightningReach. The query asks for one hit without armor piercing, because the
// spread to others comes from the chain and not from penetration.
void MainUIEvent::FireDoneLighting(const Vector3& fromPoint, const Vector3& toPoint) {
    player->lastAct = LastAction::FireLighting;
    std::vector<engine::RaycastHit> hits;
    KvUtil::GetZombieColForGun(fromPoint, toPoint, gunConfigCur->radiusCast, hits);
    if (!KvUtil::GetZombiePartColForGun(fromPoint, toPoint, hits, gunConfigCur->radiusCast, 1, false, bulletHits)) {
        return;
    }
    Vector3 start = MuzzlePosition();
    const BulletHit first = bulletHits.front();
    ZombiePartDetectOnHit* firstDetector =
        first.hitObject ? first.hitObject->gameObject().GetComponent<ZombiePartDetectOnHit>() : nullptr;
    KvSystem* hub = KvSystem::FindInstance();
    if (firstDetector && hub && hub->zombilePool) {
        const auto chain = hub->zombilePool->GetListColliderLighting(firstDetector, gunConfigCur->bulletCount,
                                                                      kLightningReach);
        for (const engine::Ref<ZombiePartDetectOnHit>& link : chain) {
            if (!link) {
                continue;
            }
            const Vector3 position = link->transform().position();
            Lightning(start, position);
            Lightning(start, position);
            // Each bolt starts where the last one ended. For links A and B the legs are muzzle to
            // A, then A to B; every leg is spawned twice.
            start = position;
            // The bolt still passes through a link with no part kind, but that link takes no hit.
            if (link->part == ZombiePart::None) {
                continue;
            }
            if (link->part == ZombiePart::Enviroment) {
                bool crit = false;
                Gun()->GetDamage(crit);
                if (auto* dynamic = link->gameObject().GetComponent<ControlDynamicObject>()) {
                    dynamic->BeHit(Vector3::zero(), GunType::Lightning);
                }
                continue;
            }
            // Thrown stones answer to their own object, which is not built yet.
            if (link->part != ZombiePart::Stone) {
                link->BeHit(position, Vector3::zero());
            }
        }
    } else {
        // Without a detector or a zombie pool there is no chain, so one bolt runs from the muzzle
        // to the point struck.
        Lightning(start, first.hitPosition);
    }
    // Bolts add no trail points, yet UpdateTrails must still run on the next frame, since it also
    // updates the zombie effects.
    frameDrawBullet = engine::Time::frameCount() + 1;
}

// Takes only the first hit, reports it to the zombie for its effects, and then throws the grenade.
// Most of the work on a zombie is not done by a direct hit: BulletHitZombie skips BeHit for this
// kind unless the zombie is a ZombieTroll.
void MainUIEvent::FireDoneMiniGrenades(const Vector3& fromPoint, const Vector3& toPoint) {
    player->lastAct = LastAction::FireMGL;
    std::vector<engine::RaycastHit> hits;
    KvUtil::GetZombieColForGun(fromPoint, toPoint, gunConfigCur->radiusCast, hits);
    if (!KvUtil::GetZombiePartColForGun(fromPoint, toPoint, hits, gunConfigCur->radiusCast, 1, false, bulletHits)) {
        return;
    }
    const BulletHit first = bulletHits.front();
    DrawBullet(first.hitPosition, gunConfigCur->trailSize, 0);
    if (first.hitObject) {
        if (auto* detector = first.hitObject->gameObject().GetComponent<ZombiePartDetectOnHit>()) {
            BulletHitZombie(GunType::MiniGrenades, detector, &listZBOBHitted, 0, first.hitPosition, toPoint, fromPoint,
                            gunConfigCur->trailSize);
        }
    }
    // The grenade goes to a point one forward vector short of the hit. With forward (0, 0, 1) and
    // a hit at z = 10, it is sent to z = 9.
    player->UseGrenades(first.hitPosition - player->transform().forward());
}

// Applies one bullet to one part: environment objects first, then the once-per-shot check, the
// damage, the sound and effects, and last the trail. A null hitted list turns the once-per-shot
// check off.
void MainUIEvent::BulletHitZombie(GunType gunType, ZombiePartDetectOnHit* part,
                                  std::vector<engine::Ref<engine::GameObject>>* hitted, int order,
                                  const Vector3& pointHitFast, const Vector3& toPoint, const Vector3& fromPoint,
                                  float trailSize) {
    if (!part) {
        return;
    }
    engine::GameObject* root = part->zombieRoot.Get();
    ZombieBase* zombie = root ? root->GetComponent<ZombieBase>() : nullptr;
    if (part->part == ZombiePart::Enviroment) {
        if (auto* dynamic = part->gameObject().GetComponent<ControlDynamicObject>()) {
            dynamic->BeHit(pointHitFast, gunType);
            if (gunType != GunType::AutoAim) {
                DrawBullet(pointHitFast, trailSize, order);
            }
            return;
        }
    }
    // A thrown stone takes its hit on its own object, which is not built yet; it falls through
    // to the zombie's part below as one without that object.
    if (hitted) {
        // Zombies are compared by root object, so a second part of the same one returns here with
        // no damage, sound or trail. Parts without a root all compare as null, so only the first
        // of them goes on.
        const bool already = std::any_of(hitted->begin(), hitted->end(),
                                         [root](const engine::Ref<engine::GameObject>& r) { return r.Get() == root; });
        if (already) {
            return;
        }
        hitted->emplace_back(root);
    }
    // A zombie that is already dead takes no damage and gives no effects, but the bullet still
    // gets its trail below.
    if (zombie && !zombie->isDeadAlready) {
        bool effects = true;
        if (gunType != GunType::MiniGrenades || dynamic_cast<ZombieTroll*>(zombie)) {
            // A false result is treated as a protected zombie: the shield effect and sound replace
            // the normal ones.
            if (!part->BeHit(pointHitFast, toPoint - fromPoint)) {
                ControlEffectObject::instance()->HitProtectedZombie(&root->transform(), pointHitFast);
                SoundManager::instance()->PlayAudio2D(KvUtil::GetPathEffByID(static_cast<EffectID>(kTrollProtectedSound)),
                                                      0.0f, 1.0f, 0.0f);
                effects = false;
            }
        }
        if (effects) {
            SoundManager::instance()->ZombieBeHit(part);
            if (tatBullet) {
                const auto found = std::find_if(listPlayEff.begin(), listPlayEff.end(),
                                                [root](const auto& played) { return played.first == root; });
                if (found != listPlayEff.end()) {
                    // The first hit stores a count of 1, and the test lets it rise to 2 and then
                    // 3. One zombie therefore shows at most three hit effects before listPlayEff
                    // is cleared.
                    if (found->second <= 2) {
                        ++found->second;
                        ZombieEffect::instance().PlayEffectByPart(pointHitFast, part->part, part);
                    }
                } else if (gunType != GunType::AutoAim && gunType != GunType::MiniGrenades) {
                    ZombieEffect::instance().PlayEffectByPart(pointHitFast, part->part, part);
                    listPlayEff.emplace_back(root, 1);
                }
            }
        }
    }
    if (trailSize == 0.0f || (gunConfigCur && gunConfigCur->idItem == kSmokeTrailWeapon)) {
        return;
    }
    DrawBullet(pointHitFast, trailSize, order);
}

// Gives a shot that struck no zombie its visible end. Auto-aim sends out bulletCount projectiles
// with no target, all to the same point; kinds other than lightning and auto-aim leave a trail
// point.
void MainUIEvent::AfterFreeHit(const Vector3& point, GunType gunType, float trailSize, int order, bool dynamic) {
    if (gunType == GunType::Lightning) {
        Lightning(MuzzlePosition(), point);
        if (dynamic) {
            frameDrawBullet = engine::Time::frameCount() + 1;
        }
    } else if (gunType == GunType::AutoAim) {
        GunController* gun = Gun();
        const int count = gunConfigCur ? gunConfigCur->bulletCount : 0;
        for (int i = 0; gun && i < count; ++i) {
            gun->AutoAimEffectMove(nullptr, point);
        }
    } else {
        DrawBullet(point, trailSize, order);
    }
}

void MainUIEvent::BulletFreeHit(const BulletHit& hit, GunType gunType, float trailSize, float raycastLength, int order) {
    if (!hit.hitObject) {
        return;
    }
    engine::GameObject& struck = hit.hitObject->gameObject();
    bool dynamic = false;
    // The dynamic object is tried first, so something that also has a surface component is hit
    // only once. With neither component the method returns before any trail or bolt.
    if (auto* object = struck.GetComponent<ControlDynamicObject>()) {
        object->BeHit(hit.hitPosition, gunType);
        dynamic = true;
    } else if (auto* surface = struck.GetComponent<ControlEffectObject_my>()) {
        surface->BeHit(hit.hitPosition, gunType, raycastLength);
    } else {
        // Gifts take their hits on their own object, which is not built yet.
        return;
    }
    AfterFreeHit(hit.hitPosition, gunType, trailSize, order, dynamic);
}

void MainUIEvent::BulletFreeHit(const Vector3& fromPoint, const Vector3& direction, GunType gunType, float trailSize,
                                int order) {
    if (Gameplay* gameplay = Gameplay::FindInstance()) {
        // Set before the ray is cast, so a shot that strikes nothing at all still ends full
        // accuracy.
        gameplay->IsFullAccuracy = false;
    }
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(fromPoint, direction, hit, engine::Mathf::Infinity, kFreeRayMask) || !hit.transform) {
        return;
    }
    engine::Log::Debug("碰到的是僵尸");
    BulletFreeHit(BulletHit{hit.transform, hit.point, hit.normal, hit.distance}, gunType, trailSize,
                  (fromPoint - hit.point).magnitude(), order);
}

void MainUIEvent::MiniGrenadesFreeHit(const Vector3& fromPoint, const Vector3& direction, GunType gunType,
                                      float trailSize, int order) {
    if (Gameplay* gameplay = Gameplay::FindInstance()) {
        gameplay->IsFullAccuracy = false;
    }
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(fromPoint, direction, hit, engine::Mathf::Infinity, kFreeRayMask) || !hit.transform) {
        return;
    }
    // The grenade is thrown to whatever the ray struck, before the components are looked at, so it
    // goes off even where the object has nothing to hit.
    player->UseGrenades(hit.point);
    engine::GameObject& struck = hit.transform->gameObject();
    if (auto* object = struck.GetComponent<ControlDynamicObject>()) {
        object->BeHit(hit.point, gunType);
    } else if (auto* surface = struck.GetComponent<ControlEffectObject>()) {
        surface->BeHit(hit.point, gunType, 0.0f);
    } else {
        return;
    }
    DrawBullet(hit.point, trailSize, order);
}

// The order names a trail slot. When it already exists its end is moved: a bullet of order 0 that
// goes through two zombies adds a point at the first and moves it to the second, leaving one
// trail. Only a new point schedules drawing, for the next frame.
void MainUIEvent::DrawBullet(const Vector3& point, float trailSize, int order) {
    curSizeTrail = trailSize;
    if (order < static_cast<int>(listPointTrail.size())) {
        listPointTrail[static_cast<size_t>(order)] = point;
    } else {
        listPointTrail.push_back(point);
        frameDrawBullet = engine::Time::frameCount() + 1;
    }
}

void MainUIEvent::UpdateTrails() {
    // The frame must match exactly, so this has to run on every frame. If the marked frame is
    // missed, the points wait until something sets a new one.
    if (frameDrawBullet != engine::Time::frameCount()) {
        return;
    }
    for (auto it = listPointTrail.rbegin(); it != listPointTrail.rend(); ++it) {
        // All waiting points share curSizeTrail, so the size given last applies to each.
        DrawBullwtDelay(*it, curSizeTrail);
    }
    listPointTrail.clear();
    ZombieEffect::instance().Update();
}

void MainUIEvent::DrawBullwtDelay(const Vector3& point, float trailSize) {
    GunController* gun = Gun();
    if (!gun) {
        return;
    }
    if (gunConfigCur && gunConfigCur->idItem == kSmokeTrailWeapon) {
        gun->SmokeTrailEffectMove(point);
        return;
    }
    const float d = (MuzzlePosition() - point).magnitude();
    // Trails too short to look right are dropped. With a lengthEff of 2 and a minLengthEff of 5, a
    // point 6 away leaves 4 and is skipped, while one 8 away leaves 6 and is drawn.
    if (d - lengthEff < minLengthEff) {
        return;
    }
    ++trailsDrawn;
    lastTrailEnd = point;
    // The holder is searched for by name only until it is found, and the search is repeated on
    // later trails if it isn't there yet.
    if (!particleEffects) {
        if (engine::GameObject* holder = engine::GameObject::Find(ParticleEffects::kObjectName)) {
            particleEffects = holder->GetComponent<ParticleEffects>();
        }
    }
    if (particleEffects && particleEffects->effBulletTrail) {
        if (auto* trail = particleEffects->effBulletTrail->GetComponent<Eff_BulletTrail>()) {
            trail->Emit(point, d - lengthEff, BulletSpeedOf(*gun), trailSize,
                        gunConfigCur && gunConfigCur->GetGunType() == GunType::MiniGun);
        }
    }
}

void MainUIEvent::SimulateFireBtnOnClick() {
    ++simulatedFires;
    if (player) {
        player->SimulateFire();
    }
}

// Counterpart of the free hit for simulated shots: it tells the surface through SimulateBeHit and
// leaves the accuracy flag alone.
void MainUIEvent::SimulateBulletFreeHit(const Vector3& fromPoint, const Vector3& direction, GunType gunType,
                                        float trailSize) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(fromPoint, direction, hit, engine::Mathf::Infinity, kFreeRayMask) || !hit.transform) {
        return;
    }
    if (auto* surface = hit.transform->gameObject().GetComponent<ControlEffectObject>()) {
        surface->SimulateBeHit(hit.point, gunType);
        if (gunType != GunType::AutoAim) {
            SimulateDrawBullet(hit.point, trailSize);
        }
    }
}

void MainUIEvent::SimulateDrawBullet(const Vector3& point, float trailSize) {
    // Simulated shots have no order, so each adds a trail of its own and never moves an existing
    // one.
    listPointTrail.push_back(point);
    curSizeTrail = trailSize;
    frameDrawBullet = engine::Time::frameCount() + 1;
}

}  // namespace holdout
