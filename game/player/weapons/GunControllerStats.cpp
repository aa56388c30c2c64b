// The weapon's numbers: statistics from the balance row and the boosts, the spread that shots
// and turning widen and time narrows, the damage of a hit, and the shot's visuals.

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/pool/Pool.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Templates.h"
#include "game/config/tables/ConfigUpgradeWeapon.h"
#include "game/core/data/BoostItems.h"
#include "game/core/hub/KvSystem.h"
#include "game/effects/EffectPoolManager.h"
#include "game/effects/GunShotEffects.h"
#include "game/player/controller/PlayerController.h"
#include "game/player/weapons/GunController.h"
#include "game/progression/cloud/DeviceInfo.h"
#include "game/ui/battle/MainUIEvent.h"

namespace holdout {

namespace {

// The top of the spread scale: it becomes maxAccuracy and the numerator of the tween durations.
// UpdateAccuracy divides by a literal 100, so both must change together for full spread to give
// maxRadius.
constexpr int kFullSpread = 100;
constexpr float kSpeedBoostAnimSpeed = 1.5f;

// The flash element of each muzzle-flash name; any other name takes the first.
int FlashIndex(const std::string& name) {
    static const std::map<std::string, int> indexes{{"ef1", 0}, {"ef2", 1}, {"ef3", 2}, {"ef4", 3}};
    const auto found = indexes.find(name);
    return found != indexes.end() ? found->second : 0;
}

}  // namespace

// Reads the boosts once and folds them into the fields, so a boost that starts or ends later
// counts only after another call.
void GunController::TakeStatistics(const UpgradeWeaponRecord& record) {
    gunID = record.idItem;
    level = record.level;
    // Multiplying first keeps the half: with whole numbers, 25 * 3 / 2 is 37, while 25 * (3 / 2)
    // would stay 25.
    damage = BoostActive(static_cast<int>(BoostItems::IncreaseDamage50)) ? record.damage * 3 / 2 : record.damage;
    const bool faster = BoostActive(static_cast<int>(BoostItems::IncreaseFireSpeed30));
    // The value falls as the weapon gets faster: the boost turns 100 into 70.
    fireRate = faster ? record.fireRate * 7 / 10 : record.fireRate;
    gunAnimSpeed = faster ? kSpeedBoostAnimSpeed : 1.0f;
    alphaUpRadius = record.alphaUpRadius;
    alphaDownRadius = record.alphaDownRadius;
    curAccuracy = 0.0f;
    minAccuracy = 0;
    fatalPercent = record.fatalPercent;
    maxAccuracy = kFullSpread;
    maxChangeAccuracy = 3;
}

// ---- spread --------------------------------------------------------------------------

void GunController::TweenAccuracy(float target, float duration) {
    // The setter moves curAccuracy, and OnUpdate then refreshes the radius. Callers kill the
    // running tween first, since two at once would both write curAccuracy.
    accuracyTweener = engine::Tweens::Value<float>(
                          this, "curAccuracy", [this] { return curAccuracy; }, [this](float v) { curAccuracy = v; },
                          target, duration)
                          .SetEase(engine::Ease::Linear)
                          .OnUpdate([this] { UpdateAccuracy(); });
}

// Widens the spread by one step; despite the name, curAccuracy goes up, and a higher value means a
// larger radius. IncreaseAccuracy is the way back.
void GunController::DescreaseAccuracy() {
    // The rate divides the duration below, so zero must stop here; the negated test also stops
    // NaN.
    if (maxAccuracy - minAccuracy <= 0 || !(alphaUpRadius > 0.0f)) {
        return;
    }
    if (accuracyTweener.IsActive()) {
        accuracyTweener.Kill();
    }
    // A range of 100 over 3 steps rounds up to 34, so completed steps without recovery between
    // them go 34, 68, 100. Rounding down to 33 would need a fourth to reach the top.
    const float step = std::ceil(static_cast<float>(maxAccuracy - minAccuracy) / static_cast<float>(maxChangeAccuracy));
    needUpdateAccuracy = true;
    const float target = std::min(curAccuracy + step, static_cast<float>(maxAccuracy));
    if (target == curAccuracy) {
        return;
    }
    TweenAccuracy(target, static_cast<float>(kFullSpread) / (alphaUpRadius * static_cast<float>(maxChangeAccuracy)));
    timeUpdateAccuracy = engine::Clock::UtcNowTicks();
}

// Widens by the distance itself, one point per unit, rather than by a fixed step: from 98, a
// deltaDist of 5 stops at 100. The duration is that of a shot's step, however small the distance.
void GunController::DescreaseAccuracyMoving(float deltaDist) {
    if (maxAccuracy - minAccuracy <= 0 || !(alphaUpRadius > 0.0f)) {
        return;
    }
    if (accuracyTweener.IsActive()) {
        accuracyTweener.Kill();
    }
    const float target = std::min(curAccuracy + deltaDist, static_cast<float>(maxAccuracy));
    if (target == curAccuracy) {
        return;
    }
    TweenAccuracy(target, static_cast<float>(kFullSpread) / (alphaUpRadius * static_cast<float>(maxChangeAccuracy)));
    needUpdateAccuracy = true;
    timeUpdateAccuracy = engine::Clock::UtcNowTicks();
}

void GunController::IncreaseAccuracy() {
    if (maxAccuracy - minAccuracy < 1 || curAccuracy == static_cast<float>(minAccuracy)) {
        return;
    }
    if (accuracyTweener.IsActive()) {
        accuracyTweener.Kill();
    }
    // A weapon without a recovery rate snaps back, rather than waiting on a tween that never ends.
    if (!(alphaDownRadius > 0.0f)) {
        curAccuracy = static_cast<float>(minAccuracy);
        UpdateAccuracy();
        return;
    }
    // The duration shrinks with the spread left to lose, so the pace is constant and restarting
    // midway keeps it: with alphaDownRadius 50, recovery from 100 takes 2 and from 40 takes 0.8.
    const float share = (curAccuracy - static_cast<float>(minAccuracy)) / static_cast<float>(maxAccuracy - minAccuracy);
    TweenAccuracy(static_cast<float>(minAccuracy), static_cast<float>(kFullSpread) / alphaDownRadius * share);
}

void GunController::UpdateAccuracy() {
    // With maxRadius 40, a curAccuracy of 34 gives 13.6. The radius is set before the event so
    // that a listener reading it gets the new value.
    curRadius = maxRadius * curAccuracy / 100.0f;
    MainUIEvent::instance()->UpdateTaget();
}

// ---- damage --------------------------------------------------------------------------

int GunController::GetDamage(bool& isCrit) {
    // Each call rolls anew and overwrites percentRandom and damageOverHeat, so one hit needs one
    // call, with the result passed along as ShockWaveEffectMove does.
    isCrit = false;
    KvSystem* hub = KvSystem::FindInstance();
    const int r = hub ? hub->random.Next(0, 100) : engine::Random::Range(0, 100);
    percentRandom = r;
    damageOverHeat = 0;
    const int bonus = static_cast<int>(damageRecoup);
    int base = damage + bonus;
    if (static_cast<float>(r) <= fatalPercent) {
        isCrit = true;
        // Only the weapon's damage doubles, not the bonus: damage 30 and bonus 5 give 65 here
        // against 35 for a plain hit. A percentOverHeat of 0.5 then makes 32 of the 65, as the
        // cast cuts off the fraction.
        base = 2 * damage + bonus;
    }
    const int result = static_cast<int>(percentOverHeat * static_cast<float>(base));
    damageOverHeat = result;
    return result;
}

// ---- shot visuals --------------------------------------------------------------------

void GunController::PlayFireEffect(const std::string& FlashEffect) {
    // The device level thins the effects: the light needs High, the surrounding flash anything but
    // Low, and the muzzle flash plays on all levels.
    const PerformanceLevel device = DeviceInfo::instance().performanceLevel();
    if (device == PerformanceLevel::High) {
        if (lightEffect) {
            lightEffect->SetEnabled(true);
        }
        if (gunConfig && static_cast<GunType>(gunConfig->gunType) == GunType::ShockWave && EffSoundGun) {
            EffSoundGun->testNao = true;
        }
        lightDuration = kLightSeconds;
    }
    if (EnviromentFlashEffect && device != PerformanceLevel::Low) {
        EnviromentFlashEffect->Play();
    }
    if (engine::ParticleSystem* flash = effectFire[static_cast<size_t>(FlashIndex(FlashEffect))].Get()) {
        flash->Play();
    }
}

engine::GameObject* GunController::SpawnMyTrail(const engine::Vector3& position) {
    const engine::GameObject* templateObject = engine::Templates::LoadTemplate(myTrail);
    if (!spawnPool || !templateObject) {
        return nullptr;
    }
    return spawnPool->Spawn(templateObject, position, templateObject->transform().rotation());
}

engine::GameObject* GunController::SpawnSmokeTrail(const engine::Vector3& position) {
    const engine::GameObject* templateObject = engine::Templates::LoadTemplate(smokeTrail);
    if (!spawnPool || !templateObject) {
        return nullptr;
    }
    return spawnPool->Spawn(templateObject, position, templateObject->transform().rotation());
}

engine::GameObject* GunController::SpawnShockWave(const engine::Vector3& position) {
    engine::GameObject* wave = EffectPoolManager::instance()->SpawnEff(strEffectShockWave);
    if (wave) {
        wave->transform().SetPosition(position);
    }
    return wave;
}

void GunController::Despawn(engine::GameObject* obj) {
    if (spawnPool && obj) {
        spawnPool->Despawn(obj);
    }
}

void GunController::AutoAimEffectMove(ZombiePartDetectOnHit* part, const engine::Vector3& des) {
    if (!obFire) {
        return;
    }
    if (engine::GameObject* trail = SpawnMyTrail(obFire->transform().position())) {
        if (auto* move = trail->GetComponent<MyTrail>()) {
            move->Init(this, part, des);
        }
    }
}

void GunController::SmokeTrailEffectMove(const engine::Vector3& des) {
    if (!obFire) {
        return;
    }
    if (engine::GameObject* trail = SpawnSmokeTrail(obFire->transform().position())) {
        if (auto* move = trail->GetComponent<SmokeTrail>()) {
            move->Init(this, des);
        }
    }
}

void GunController::ShockWaveEffectMove(const engine::Vector3& des) {
    if (!obFire) {
        return;
    }
    engine::GameObject* wave = SpawnShockWave(obFire->transform().position());
    if (!wave) {
        return;
    }
    bool isCrit = false;
    KvSystem* hub = KvSystem::FindInstance();
    // The hit is worked out at launch by the gun the hub's player holds now, which can differ from
    // this one; that gun's percentRandom and damageOverHeat change with it. This controller steps
    // in when no such gun is found.
    GunController* current = hub && hub->player && hub->player->gun ? hub->player->gun.Get() : this;
    const int hit = current->GetDamage(isCrit);
    if (auto* move = wave->GetComponent<ShockWave>()) {
        move->Init(des, hit, isCrit);
    }
    if (rings) {
        rings->testPlay = true;
    }
}

}  // namespace holdout
