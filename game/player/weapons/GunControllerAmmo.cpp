// Magazines and reloads: a shot takes a bullet, an empty magazine refills from the stock
// through the reload clip (or at once under the boosts), and leaving a battle returns the
// magazines to the stock.

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "game/core/battle/Gameplay.h"
#include "game/core/data/BoostItems.h"
#include "game/core/hub/KvSystem.h"
#include "game/effects/SoundManager.h"
#include "game/player/weapons/GunController.h"
#include "game/progression/quests/KvAchievementManager.h"
#include "game/progression/quests/QuestManager.h"
#include "game/ui/map/ControlResult.h"

namespace holdout {

namespace {

// Moves bullets between the current weapon's magazine, kept in dicCurBullet under gunID, and the
// stock held by the hub. CheckAndReload decides whether a refill is due, DoReload enters the
// reload state, and ReloadCompleted puts the bullets in. While a reload is already running,
// AutoReload polls at this interval. Without a hub the stock reads as zero, so no reload starts.
constexpr float kReloadPollSeconds = 0.1f;

bool NoLimitBullet() { return GunController::BoostActive(static_cast<int>(BoostItems::NoLimitBullet)); }
bool NeverReload() { return GunController::BoostActive(static_cast<int>(BoostItems::NeverReload)); }

int Stock(int gunID) {
    const KvSystem* hub = KvSystem::FindInstance();
    return hub ? hub->GetCurBulletGun(gunID) : 0;
}

int Refill(int current, int clipSize, int gunID) {
    KvSystem* hub = KvSystem::FindInstance();
    return hub ? hub->ReloadAmmo(current, clipSize, gunID) : current;
}

}  // namespace

int GunController::curBullet() const {
    const auto found = dicCurBullet.find(gunID);
    return found != dicCurBullet.end() ? found->second : 0;
}

// Creates the weapon's entry if it has none yet. A positive count also re-arms the empty sound in
// DoReload.
void GunController::SetCurBullet(int value) {
    dicCurBullet[gunID] = value;
    isChangeBulletNum = true;
    if (value > 0) {
        emptySounded = false;
    }
}

void GunController::DescreaseBullet() {
    if (curBullet() > 0) {
        SetCurBullet(curBullet() - 1);
        KvSystem* hub = KvSystem::FindInstance();
        if (hub && hub->achievementManager) {
            hub->achievementManager->Counter(AchievementType::ShotBullet);
        }
        if (hub && hub->questManager) {
            hub->questManager->Counter(QuestType::LordOfWard);
        }
        ++ControlResult::dicBulShtCo.get()[gunID];
    }
    // With clipSize 30 and both boosts, the last bullet writes 0 and then 30 in the same call, so
    // CheckAndReload finds nothing to do. With NeverReload alone the hub decides the new count.
    if (curBullet() == 0 && NeverReload()) {
        SetCurBullet(NoLimitBullet() ? clipSize : Refill(curBullet(), clipSize, gunID));
    }
}

void GunController::CheckAndReload() {
    if (curBullet() > 0 || Stock(gunID) <= 0) {
        return;
    }
    if (NeverReload()) {
        SetCurBullet(Refill(curBullet(), clipSize, gunID));
        return;
    }
    // A reload is already under way, so look again in 0.1 seconds instead of starting a second
    // one.
    if (handStatus == TwoHandStatus::Reloading) {
        AutoReloadStart(kReloadPollSeconds);
        return;
    }
    // A looping shot clip would not stop by itself, so the end clip takes over before the reload.
    if (CameraAnimationShake && CameraAnimationShake->IsPlaying(GunAnimName(GunAnimIdx::AnimCamShot))) {
        PlayCamAnimation(GunAnimName(GunAnimIdx::AnimCamShotEnd));
    }
    DoReload();
}

void GunController::DoReload() {
    if (isEndBattle) {
        return;
    }
    if (Stock(gunID) < 1) {
        // Once each time magazine and stock run dry, not on every frame they stay so.
        if (!emptySounded) {
            emptySounded = true;
            ++emptySoundsPlayed;
            SoundManager::instance()->GunEmptyReload(this);
        }
        return;
    }
    emptySounded = false;
    // Only idle and firing may turn into a reload. In other states the request is dropped without
    // a retry, and the counters below do not move.
    switch (handStatus) {
        case TwoHandStatus::Idle:
        case TwoHandStatus::ShootStart:
        case TwoHandStatus::ShootIdle:
        case TwoHandStatus::ShootEnd:
            break;
        default:
            return;
    }
    SetStatusAndPlayAni(TwoHandStatus::Reloading);
    PlayReloadSound();
    KvSystem* hub = KvSystem::FindInstance();
    if (hub && hub->questManager) {
        hub->questManager->Counter(QuestType::Reload);
    }
    // The kill count goes to the achievement before the reset; the other order would report 0.
    if (Gameplay* gameplay = Gameplay::FindInstance()) {
        if (hub && hub->achievementManager) {
            hub->achievementManager->CheckProperty(AchievementType::KillZBSeriesNoReload,
                                                   gameplay->CountZBDeadAtOneReload);
        }
        gameplay->CountZBDeadAtOneReload = 0;
    }
}

void GunController::AutoReloadStart(float time) { StartRoutine(AutoReload(time), "AutoReloadStart"); }

// Tests again after the wait, since the magazine or the current weapon may have changed meanwhile.
engine::Routine GunController::AutoReload(float time) {
    co_await engine::WaitSeconds(time);
    if (curBullet() < 1 && Stock(gunID) > 0) {
        if (handStatus == TwoHandStatus::Reloading) {
            AutoReloadStart(kReloadPollSeconds);
        } else {
            DoReload();
        }
    }
}

// The magazine fills here, not in DoReload, so a reload that never completes leaves it as it was.
void GunController::ReloadCompleted() {
    SetCurBullet(NoLimitBullet() ? clipSize : Refill(curBullet(), clipSize, gunID));
}

void GunController::PlayReloadSound() { soundReload = SoundManager::instance()->GunReload(this); }

// Call once per battle: the entries keep their counts, so a second call would add the same bullets
// again.
void GunController::ReAddBullet() {
    KvSystem* hub = KvSystem::FindInstance();
    if (!hub) {
        return;
    }
    for (const auto& [id, bullets] : dicCurBullet) {
        hub->AddBulletGun(id, bullets);
    }
}

}  // namespace holdout
