/*
 * Runs the player's weapon as one state machine: firing, reloading, swapping and throwing
 * grenades. SetStatusAndPlayAni plays the clips of a hand state, and the end of a hand clip comes
 * back through EndHandAnimationEvt, which picks the next state. GunCanFire and ChangeGun read
 * handStatus to decide what is allowed. Update does the deferred work: it reports a shot, times
 * out the flash, restores accuracy, asks for a reload and loads the next weapon. Init makes a
 * weapon current and starts by bringing it up.
 */
#include "game/player/weapons/GunController.h"

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/pool/Pool.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigUpgradeWeapon.h"
#include "game/config/tables/ConfigWeaponAnim.h"
#include "game/core/data/BoostItems.h"
#include "game/core/hub/KvSystem.h"
#include "game/effects/EnviromenSplashSetColor.h"
#include "game/effects/GunShotEffects.h"
#include "game/effects/SoundManager.h"
#include "game/player/controller/CameraAnim.h"
#include "game/player/controller/PlayerController.h"
#include "game/player/weapons/OverHeatUIControl.h"
#include "game/player/weapons/PosEffOnGun.h"
#include "game/progression/quests/QuestManager.h"
#include "game/ui/battle/MainUIEvent.h"
#include "game/ui/screens/KvTutorialManager.h"

namespace holdout {

namespace {

// The tutorial step at which its slow motion lets the weapon fire.
constexpr int32_t kTutorialFireStep = 5;
// The per-frame step waits this long on the wall clock before a spread recovery or a load.
constexpr int64_t kRecoveryWaitTicks = 100 * engine::Clock::TicksPerMillisecond;
constexpr int64_t kLoadWaitTicks = engine::Clock::TicksPerMillisecond;
constexpr float kReloadIdleDelay = 0.2f;

bool IsMiniGun(const UpgradeWeaponRecord* record) {
    return record && static_cast<GunType>(record->gunType) == GunType::MiniGun;
}

}  // namespace

GunController::GunController() = default;
GunController::~GunController() = default;

bool GunController::BoostActive(int boost) {
    const KvSystem* hub = KvSystem::FindInstance();
    return hub && boost >= 0 && boost < static_cast<int>(hub->curBoostItemUsed.size()) &&
           hub->curBoostItemUsed[static_cast<size_t>(boost)];
}

// ---- start-up and the per-frame step -------------------------------------------------

void GunController::Start() {
    spawnPool = engine::PoolManager::Get(kTrailPoolName);
    curGunIndex = -1;
    needLoadGun = false;
    gunSound = GetComponent<engine::AudioSource>();
    curAccuracy = 0.0f;
    minAccuracy = 0;
    maxAccuracy = 100;
    LoadAllGun(BoostActive(static_cast<int>(BoostItems::IncreaseFireSpeed30)));
    if (engine::GameObject* trail = engine::GameObject::Find("Eff_BulletTrail"); trail && obFire) {
        // The trail hangs under obFire, which Init later moves to the marker on the weapon, so the
        // trail follows from weapon to weapon.
        trail->transform().SetParent(&obFire->transform(), false);
        trail->transform().SetLocalPosition(engine::Vector3::zero());
        trail->transform().SetLocalRotation(engine::Quaternion::identity());
    }
    if (CameraAnimationShake) {
        camIsPlaying = CameraAnimationShake->GetComponent<CameraAnim>();
    }
    // Handed to Init by the first swap made in Update, where it allows an empty magazine to be
    // filled at once.
    firstChangeGun = true;
}

void GunController::Update() {
    // Fire only sets the flag; the event goes out on the next Update. That frame does nothing
    // else, so the flash timer, the recovery and a reload wait one frame more.
    if (fireEventStarted) {
        MainUIEvent::instance()->FireDoneEvent();
        fireEventStarted = false;
        return;
    }
    if (lightDuration > 0.0f) {
        lightDuration -= engine::Time::deltaTime();
        if (lightDuration <= 0.0f && lightEffect) {
            lightEffect->SetEnabled(false);
        }
    }
    const int64_t now = engine::Clock::UtcNowTicks();
    if (needUpdateAccuracy && now - timeUpdateAccuracy > kRecoveryWaitTicks) {
        IncreaseAccuracy();
        needUpdateAccuracy = false;
    }
    // Before a weapon is made current there is no magazine to reload.
    if (curBullet() < 1 && gunConfig) {
        DoReload();
    }
    if (needLoadGun && now - timeDelayLoadGun > kLoadWaitTicks) {
        const KvSystem* hub = KvSystem::FindInstance();
        // A swap needs the current slot to exist and a second weapon. Otherwise the request is
        // dropped, as needLoadGun is cleared either way. RotateSlots relies on this test when it
        // looks up curGunIndex.
        if (hub && hub->userData.equipedItems.ContainsKey(curGunIndex) && hub->userData.equipedItems.Count() > 1) {
            RotateSlots();
            Init(0, firstChangeGun);
            firstChangeGun = false;
        }
        needLoadGun = false;
    }
}

void GunController::RotateSlots() {
    auto& slots = KvSystem::instance()->userData.equipedItems;
    // Taken by value before the slots are cleared. The others move down one and the current weapon
    // goes last: slots 0, 1, 2 holding 7, 8, 9 with slot 0 current become 8, 9, 7, so Init(0)
    // picks up 8. This expects slots numbered from 0 without gaps.
    const int32_t current = *slots.Find(curGunIndex);
    std::map<int32_t, int32_t> bySlot;
    for (const auto& [slot, id] : slots) {
        bySlot[slot] = id;
    }
    const int count = static_cast<int>(bySlot.size());
    slots.Clear();
    for (int k = 0; k <= count - 2; ++k) {
        const auto next = bySlot.find(k + 1);
        slots.Set(k, next != bySlot.end() ? next->second : 0);
    }
    slots.Set(count - 1, current);
}

// ---- making a weapon current ---------------------------------------------------------

void GunController::Init(int indexEquip, bool first) {
    curGunIndex = indexEquip;
    // The shot flags are cleared first, so a burst cut short by a swap does not carry over into
    // the new weapon.
    isShoot3Steps = false;
    canHoldFire = false;
    isShootStartDone = false;
    isStartShooting = false;
    emptySounded = false;
    KvSystem* hub = KvSystem::FindInstance();
    gunConfig = hub ? hub->GetCurEquipedGun(indexEquip) : nullptr;
    if (!gunConfig && hub) {
        gunConfig = hub->GetDefaultGun();
    }
    if (gunConfig) {
        TakeStatistics(*gunConfig);
        MainUIEvent* ui = MainUIEvent::instance();
        ui->UpdateGunType();
        ui->UpdateTaget();
        ui->UpdatePicGun(gunID);
        maxRadius = gunConfig->radius;
        clipSize = gunConfig->clipSize;
        canHoldFire = gunConfig->canHoldBtnToFire;
        // Only a first load fills an empty magazine here. After a later swap to an empty weapon,
        // Update finds no bullets and goes through DoReload.
        if (curBullet() < 1 && first && hub) {
            SetCurBullet(hub->ReloadAmmo(curBullet(), clipSize, gunID));
        }
        // Accuracy is a percentage of the widest radius: with maxRadius 40 and curAccuracy 25 the
        // radius is 10.
        curRadius = maxRadius * curAccuracy / 100.0f;
    } else {
        engine::Log::Error("Missing gun config !!!");
    }
    needUpdateAccuracy = false;
    timeUpdateAccuracy = engine::Clock::UtcNowTicks();
    needLoadGun = false;
    LoadGun(gunID);
    OverHeatUIControl* overHeat = MainUIEvent::instance()->overHeat.Get();
    percentOverHeat = overHeat ? overHeat->GetPercentDamageIngame(gunID) : 1.0f;
    if (accuracyTweener.IsActive()) {
        accuracyTweener.Kill();
    }
    UpdateAccuracy();
    if (handModel) {
        handModel->SetActive(true);
    }
    if (gunModel) {
        gunModel->SetActive(true);
    }
    if (grenadeModel) {
        grenadeModel->SetActive(false);
    }
    if (PosEffOnGun* marker = gameObject().GetComponentInChildren<PosEffOnGun>(); marker && obFire) {
        obFire->transform().SetParent(&marker->transform(), false);
        obFire->transform().SetLocalPosition(engine::Vector3::zero());
        obFire->transform().SetLocalRotation(engine::Quaternion::identity());
    }
    SetStatusAndPlayAni(TwoHandStatus::BringGunUp);
    if (engine::GameObject* env = engine::GameObject::Find(kEnvParticlesName)) {
        EnviromentFlashEffect = env->GetComponent<engine::ParticleSystem>();
        ConfigManager& registry = ConfigManager::instance();
        const ConfigWeaponAnim* anims = registry.Filled(registry.configWeaponAnim);
        const GunConfigRecord* look = anims && gunConfig ? anims->GetConfigGunByID(gunConfig->idItem) : nullptr;
        if (look) {
            if (auto* splash = env->GetComponent<EnviromenSplashSetColor>()) {
                splash->SetColor(look->FlashEffectColor);
            }
            if (flashLightColor) {
                flashLightColor->SetColor(look->FlashEffectColor);
            }
        }
    }
    isChangeBulletNum = true;
}

// ---- hand states ---------------------------------------------------------------------

void GunController::PlayCameraIfFree(std::string_view clip, bool loop) {
    // A camera clip that is already running wins; the new one is skipped, not queued.
    if (camIsPlaying && camIsPlaying->isPlayingAnim()) {
        return;
    }
    if (loop) {
        PlayCamAnimationLoop(clip);
    } else {
        PlayCamAnimation(clip);
    }
}

void GunController::SetStatusAndPlayAni(const SetStatusEvent& evt) {
    if (soundReload) {
        soundReload->Stop();
        soundReload = nullptr;
    }
    const int value = static_cast<int>(evt.stt);
    if (value < 0 || value > static_cast<int>(TwoHandStatus::TakeGunDownChangeGun)) {
        return;
    }
    const GunConfigRecord* look = gunLoader ? gunLoader->configAnim : nullptr;
    switch (evt.stt) {
        case TwoHandStatus::None:
            break;
        case TwoHandStatus::BringGunUp:
            if (handModel && look) {
                handModel->transform().SetLocalPosition(look->hlocalPosition);
                handModel->transform().SetLocalRotation(look->hlocalRotation);
                handModel->transform().SetLocalScale(look->hlocalScale);
            }
            PlayHandAnimation(GunAnimName(GunAnimIdx::HandChangeGunUp));
            PlayGunAnimation(GunAnimName(GunAnimIdx::GunChangeGunUp));
            break;
        case TwoHandStatus::Idle:
            PlayHandAnimationLoop(GunAnimName(GunAnimIdx::HandIdle));
            PlayGunAnimationLoop(GunAnimName(GunAnimIdx::GunIdle));
            break;
        case TwoHandStatus::ShootStart:
            // Set on entering the state, not at the clip's end, so the next Fire can already go on
            // to ShootIdle.
            if (isShoot3Steps) {
                isShootStartDone = true;
                isStartShooting = true;
            }
            PlayHandAnimation(GunAnimName(GunAnimIdx::HandShootStart));
            PlayGunAnimation(GunAnimName(GunAnimIdx::GunShootStart));
            PlayCameraIfFree(GunAnimName(GunAnimIdx::AnimCamShotStart), false);
            break;
        case TwoHandStatus::ShootIdle:
            // Fire asks for this state again and again during a burst, but the first request uses
            // up the flag, so the loops are not restarted each time. handStatus is still set
            // below.
            if (isShoot3Steps && isShootStartDone) {
                isShootStartDone = false;
                PlayHandAnimationLoop(GunAnimName(GunAnimIdx::HandShootIdle));
                PlayGunAnimationLoop(GunAnimName(GunAnimIdx::GunShootIdle));
                PlayCameraIfFree(GunAnimName(GunAnimIdx::AnimCamShot), true);
            }
            break;
        case TwoHandStatus::ShootEnd:
            isStartShooting = false;
            PlayHandAnimation(GunAnimName(GunAnimIdx::HandShootEnd));
            PlayGunAnimation(GunAnimName(GunAnimIdx::GunShootEnd));
            PlayCameraIfFree(GunAnimName(GunAnimIdx::AnimCamShotEnd), false);
            break;
        case TwoHandStatus::Reloading:
            isStartShooting = false;
            PlayHandAnimation(GunAnimName(GunAnimIdx::HandReload));
            PlayGunAnimation(GunAnimName(GunAnimIdx::GunReload));
            PlayCameraIfFree(GunAnimName(GunAnimIdx::AnimCamShotEnd), false);
            break;
        case TwoHandStatus::TakeGunDownThrowGrenades:
        case TwoHandStatus::TakeGunDownChangeGun:
            isStartShooting = false;
            PlayHandAnimation(GunAnimName(GunAnimIdx::HandChangeGunDown));
            PlayGunAnimation(GunAnimName(GunAnimIdx::GunChangeGunDown));
            break;
        case TwoHandStatus::ThrowGrenadesStart:
            // The throw places the hands by the g fields of the weapon's record; BringGunUp puts
            // the h fields back afterwards.
            if (handModel && look) {
                handModel->transform().SetLocalPosition(look->glocalPosition);
                handModel->transform().SetLocalRotation(look->glocalRotation);
                handModel->transform().SetLocalScale(look->glocalScale);
            }
            PlayHandAnimation(GunAnimName(GunAnimIdx::HandThrowGrenadeStart));
            PlayGrenadeAnimation(GunAnimName(GunAnimIdx::ThrowGrenadeStart));
            break;
        case TwoHandStatus::ThrowGrenadesIdle:
            PlayHandAnimation(GunAnimName(GunAnimIdx::HandThrowGrenadeIdle));
            PlayGrenadeAnimation(GunAnimName(GunAnimIdx::ThrowGrenadeIdle));
            break;
        case TwoHandStatus::ThrowGrenadesEnd:
            PlayHandAnimation(GunAnimName(GunAnimIdx::HandThrowGrenadeEnd));
            if (grenadeModel) {
                grenadeModel->SetActive(false);
            }
            if (KvSystem* hub = KvSystem::FindInstance(); hub && hub->player) {
                hub->player->OnThrowingGrenades();
            }
            break;
    }
    // The clip has started already; only handStatus waits. During the delay other methods still
    // see the old state, and a later delayed request replaces the one pending. The callback runs
    // on this path only, so a request with no delay must not rely on it.
    if (evt.delayTime > 0.0f) {
        if (IsRoutineRunning(pendingStatus)) {
            StopRoutine(pendingStatus);
        }
        pendingStatus = StartRoutine(SetStatus(evt), "SetStatus");
    } else {
        handStatus = evt.stt;
    }
}

// Takes the event by value: the copy lives in the routine, while the caller's object may be gone
// before the wait is over.
engine::Routine GunController::SetStatus(SetStatusEvent evt) {
    co_await engine::WaitSeconds(evt.delayTime);
    handStatus = evt.stt;
    if (evt.callback) {
        evt.callback();
    }
}

// Each finished clip picks the next state. A grenade goes through TakeGunDownThrowGrenades,
// ThrowGrenadesStart, ThrowGrenadesIdle, ThrowGrenadesEnd, BringGunUp and then Idle; if one clip
// reports no end, the chain stops there and GunCanFire goes on refusing.
void GunController::EndHandAnimationEvt(int animIdx) {
    switch (static_cast<GunAnimIdx>(animIdx)) {
        case GunAnimIdx::HandShootStart:
            // A three-step weapon does not fall back to Idle: it waits in its start state for the
            // next Fire or StopShotting.
            if (isShoot3Steps) {
                isShootStartDone = true;
                return;
            }
            SetStatusAndPlayAni(TwoHandStatus::Idle);
            break;
        case GunAnimIdx::HandShootEnd:
            // Shooting may have begun again while the end clip ran; going to Idle then would cut
            // it off.
            if (!isStartShooting) {
                SetStatusAndPlayAni(TwoHandStatus::Idle);
            }
            break;
        case GunAnimIdx::HandReload:
            // The idle clip starts at once, but handStatus stays Reloading for 0.2 seconds more,
            // which keeps GunCanFire refusing. Then the status turns to Idle and ReloadCompleted
            // is called.
            SetStatusAndPlayAni(SetStatusEvent{TwoHandStatus::Idle, kReloadIdleDelay, [this] { ReloadCompleted(); }});
            break;
        case GunAnimIdx::HandThrowGrenadeStart:
            SetStatusAndPlayAni(TwoHandStatus::ThrowGrenadesIdle);
            break;
        case GunAnimIdx::HandThrowGrenadeIdle:
            SetStatusAndPlayAni(TwoHandStatus::ThrowGrenadesEnd);
            break;
        case GunAnimIdx::HandThrowGrenadeEnd:
            SetStatusAndPlayAni(TwoHandStatus::BringGunUp);
            if (gunModel) {
                gunModel->SetActive(true);
            }
            break;
        case GunAnimIdx::HandChangeGunUp:
            SetStatusAndPlayAni(TwoHandStatus::Idle);
            break;
        case GunAnimIdx::HandChangeGunDown:
            // The same clip lowers the weapon for a swap and for a throw, so the state decides
            // which of the two goes on.
            if (handStatus == TwoHandStatus::Idle || handStatus == TwoHandStatus::TakeGunDownChangeGun) {
                UnLoadGun();
            } else if (handStatus == TwoHandStatus::TakeGunDownThrowGrenades) {
                SetStatusAndPlayAni(TwoHandStatus::ThrowGrenadesStart);
                if (gunModel) {
                    gunModel->SetActive(false);
                }
                if (grenadeModel) {
                    grenadeModel->SetActive(true);
                }
            }
            break;
        default:
            break;
    }
}

void GunController::StartHandAnimationEvt(int animIdx, float timeLength) {
    // A second way to report a clip's end, by its length instead of an event at the end. Both lead
    // to EndHandAnimationEvt, so a clip carrying both would report twice.
    StartRoutine(WaitForEndAnimation(animIdx, timeLength), "WaitForEndAnimation");
}

engine::Routine GunController::WaitForEndAnimation(int animIdx, float timeLength) {
    co_await engine::WaitSeconds(timeLength);
    EndHandAnimationEvt(animIdx);
}

// ---- firing --------------------------------------------------------------------------

bool GunController::GunCanFire() const {
    if (curBullet() < 1 || isEndBattle) {
        return false;
    }
    // The allowed states are listed, so a state added later cannot fire until it is put here.
    // Reloading, bringing up, lowering and throwing all refuse.
    switch (handStatus) {
        case TwoHandStatus::None:
        case TwoHandStatus::Idle:
        case TwoHandStatus::ShootStart:
        case TwoHandStatus::ShootIdle:
        case TwoHandStatus::ShootEnd:
            break;
        default:
            return false;
    }
    if (!KvTutorialManager::isSlowMotion) {
        return true;
    }
    const KvSystem* hub = KvSystem::FindInstance();
    return hub && hub->userData.tutorialStep == kTutorialFireStep;
}

void GunController::Fire(bool isFirstTime, const std::function<void()>& callbackEvent) {
    (void)callbackEvent;
    if (!GunCanFire()) {
        CheckAndReload();
        return;
    }
    // A three-step mini gun not yet in ShootIdle only spins up: no shot, bullet or event. From
    // Idle, the first call leads to ShootStart, the second to ShootIdle, and the third is the
    // first to fire.
    const bool spinning = isShoot3Steps && IsMiniGun(gunConfig) && handStatus != TwoHandStatus::ShootIdle;
    if (!spinning) {
        SoundManager::instance()->GunShoot(this);
        PlayFireEffect(gunLoader ? gunLoader->FlashEffect : std::string());
        DescreaseBullet();
        fireEventStarted = true;
    }
    const KvSystem* hub = KvSystem::FindInstance();
    if (curBullet() <= 0 && hub && hub->GetCurBulletGun(gunID) >= 1) {
        CheckAndReload();
        return;
    }
    // Other weapons play the shot clip on the first call only; held fire goes on shooting without
    // restarting it.
    if (!isFirstTime && !isShoot3Steps) {
        return;
    }
    if (isStartShooting && (!isFirstTime || IsMiniGun(gunConfig))) {
        SetStatusAndPlayAni(TwoHandStatus::ShootIdle);
        return;
    }
    SetStatusAndPlayAni(TwoHandStatus::ShootStart);
    SoundManager::instance()->GunShootStart(this);
}

void GunController::StopShotting() {
    engine::Log::Debug("StopShotting");
    CheckAndReload();
    // Only a three-step weapon still in its start or loop has an end clip to play. With
    // isStartShooting cleared, the end of that clip leads back to Idle.
    if (isShoot3Steps && (handStatus == TwoHandStatus::ShootStart || handStatus == TwoHandStatus::ShootIdle)) {
        isShootStartDone = false;
        isStartShooting = false;
        SetStatusAndPlayAni(TwoHandStatus::ShootEnd);
        SoundManager::instance()->GunShootEnd(this);
    }
}

void GunController::ChangeGun() {
    const KvSystem* hub = KvSystem::FindInstance();
    if (!hub || hub->userData.equipedItems.Count() <= 1) {
        return;
    }
    // Shooting, throwing or a swap under way refuses a new one, while a reload may be broken off.
    // This call only lowers the weapon; the end of that clip calls UnLoadGun.
    if (handStatus != TwoHandStatus::Idle && handStatus != TwoHandStatus::Reloading) {
        return;
    }
    SetStatusAndPlayAni(TwoHandStatus::TakeGunDownChangeGun);
    if (hub->questManager) {
        hub->questManager->Counter(QuestType::ChangeGun);
    }
}

void GunController::ThrowGrenades() {
    // Written directly first, so the end of the lowering clip finds this state and goes on to the
    // grenade, not to UnLoadGun.
    handStatus = TwoHandStatus::TakeGunDownThrowGrenades;
    SetStatusAndPlayAni(TwoHandStatus::TakeGunDownThrowGrenades);
    if (KvSystem* hub = KvSystem::FindInstance(); hub && hub->player) {
        hub->player->Immortal();
    }
}

void GunController::SimulateFire() {
    // Shows a shot without making one: neither hand state nor ammunition is tested, and
    // DescreaseBullet is not called.
    if (KvSystem* hub = KvSystem::FindInstance(); hub && hub->player && hub->player->cameraAnim) {
        hub->player->cameraAnim->PlayCamAnim(CameraAnim::PosCamAnim::phatTest);
    }
    PlayFireEffect(gunLoader ? gunLoader->FlashEffect : std::string());
    MainUIEvent::instance()->SimulateFireDoneEvent();
}

void GunController::SetLastHit() { engine::Log::Debug("last cai gi hit"); }

}  // namespace holdout
