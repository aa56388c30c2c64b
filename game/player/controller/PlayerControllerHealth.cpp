// The player's hit points and mana: hits through the armour, death and revival, healing,
// regeneration, immortality and power mode.

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffect.h"
#include "game/core/battle/Gameplay.h"
#include "game/core/hub/KvSystem.h"
#include "game/effects/SoundManager.h"
#include "game/player/controller/ArmorController.h"
#include "game/player/controller/PlayerController.h"
#include "game/player/weapons/GunController.h"
#include "game/progression/quests/KvAchievementManager.h"
#include "game/progression/quests/QuestManager.h"
#include "game/services/TrackingManager.h"
#include "game/ui/framework/GuiManager.h"
#include "game/ui/screens/KvTutorialManager.h"

namespace holdout {

namespace {
// In the tutorial's first levels a hit never takes the player below this share of maxHP.
constexpr int kTutorialFloorTenths = 4;
// Inclusive: at level 4 the floor still holds, at level 5 it does not.
constexpr int kTutorialLastLevel = 4;
}  // namespace

// Builds the six abilities that UpdateAbilities drives. Until this has run their pointers are
// null, which UpdateAbilities allows for.
void PlayerController::MakeAbilities() {
    auto area = [](Skill_Type kind) {
        auto ability = std::make_unique<SpAbArea>();
        ability->Initialize(kind);
        return ability;
    };
    spAbFire = area(Skill_Type::Fire);
    spAbFireSpecal = area(Skill_Type::FireSpecal);
    spAbFireEnvir = area(Skill_Type::FireEnvir);
    spAbFireMiniGrenade = area(Skill_Type::FireMiniGrenade);
    spAbIce = std::make_unique<SpAbIce>();
    spAbIce->Initialize();
    spAbLight = std::make_unique<SpAbLightning>();
    spAbLight->Initialize();
}

int PlayerController::aidKitCount() const { return KvSystem::instance()->aidKitCount(); }

// The count lives in the hub, not here. The flag goes up on every call, even when the value is the
// same as before; SetGrenadesCount works likewise.
void PlayerController::SetAidKitCount(int value) {
    KvSystem::instance()->SetAidKitCount(value);
    isChangeAidKitCount = true;
}

int PlayerController::grenadesCount() const { return KvSystem::instance()->grenadesCount(); }

void PlayerController::SetGrenadesCount(int value) {
    KvSystem::instance()->SetGrenadesCount(value);
    isChangeGrenadesCount = true;
}

// Fills the player up, as Revive needs. HP regeneration goes back to 0, and powed is cleared here
// rather than in PlayerUnPow, so it outlasts the end of power mode.
void PlayerController::RefreshHpAndMp() {
    const int full = KvSystem::instance()->GetTotalSkill().HP;
    SetMaxHP(full);
    SetCurHP(full);
    SetRegHP(0);
    powed = false;
    SetCurMP(kStartMana);
}

// ---- every frame ---------------------------------------------------------------------

void PlayerController::Update() {
    UpdateImmortal();
    UpdateRegeneration();
    UpdateAbilities();
}

// BeginImmortal lasts until the next Update, which zeroes the timer; time is added from the frame
// after. With timeImmortal at 3 seconds and frames of 0.5, the state falls back to Nomal on the
// sixth counted frame.
void PlayerController::UpdateImmortal() {
    if (currentPlayerState == ePlayerState::BeginImmortal) {
        currentTimeImmortal = 0.0f;
        currentPlayerState = ePlayerState::Immortal;
    } else if (currentPlayerState == ePlayerState::Immortal) {
        currentTimeImmortal += engine::Time::deltaTime();
        if (currentTimeImmortal >= timeImmortal) {
            currentPlayerState = ePlayerState::Nomal;
        }
    }
}

// On the wall clock, so it goes on while game time is slowed or paused; one step however
// long the gap was.
void PlayerController::UpdateRegeneration() {
    const int64_t now = engine::Clock::UtcNowTicks();
    if (now - regTimeCounter <= kRegenerationMilliseconds * engine::Clock::TicksPerMillisecond) {
        return;
    }
    if (_curHP < _maxHP && _regHP > 0) {
        SetCurHP(std::min(_curHP + _regHP, _maxHP));
    }
    if (_curMP < _maxMP) {
        SetCurMP(std::min(_curMP + _regMP, _maxMP));
    }
    // The counter restarts even when nothing was added, so time spent at full HP and mana is not
    // saved up for a later step.
    regTimeCounter = now;
}

void PlayerController::UpdateAbilities() {
    const float seconds = engine::Time::deltaTime();
    for (SpAbArea* area : {spAbFire.get(), spAbFireSpecal.get(), spAbFireMiniGrenade.get(), spAbFireEnvir.get()}) {
        if (area) {
            area->OnUpdate(seconds);
        }
    }
    if (spAbIce) {
        spAbIce->OnUpdate(seconds);
    }
    if (spAbLight) {
        spAbLight->OnUpdate(seconds);
    }
}

// ---- hits ----------------------------------------------------------------------------

void PlayerController::BeHit(int dame, ZombieModel myModel, ZombieBase* attacker) {
    // The hit is recorded before any early return, so these fields also take in hits that
    // immortality or the Map scene then ignores; CountPlayerBehit below leaves those out.
    ++hitsTaken;
    lastHitDamage = dame;
    lastHitModel = myModel;
    lastAttacker = attacker;
    KvSystem* hub = KvSystem::instance();
    if (currentPlayerState == ePlayerState::Immortal || hub->curSceneID == SceneID::Map) {
        return;
    }
    Gameplay* gameplay = Gameplay::IsInstanceValid() ? Gameplay::instance() : nullptr;
    if (gameplay) {
        gameplay->isAttacked = true;
        ++gameplay->CountPlayerBehit;
    }
    if (KvTutorialManager::isTutorialPlay && hub->level() <= kTutorialLastLevel) {
        // Integer arithmetic: a maxHP of 100 gives 40. At 50 HP a hit of 30 would leave 20, so HP
        // is set to 40 and the hit becomes 0; a hit of 5 goes on to the armour unchanged.
        const int floor = _maxHP * kTutorialFloorTenths / 10;
        if (_curHP - dame < floor) {
            SetCurHP(floor);
            dame = 0;
        }
        if (_curHP - dame <= 0) {
            dame = _curHP - 1;
        }
    }
    // The armour works on what the tutorial has left of the hit. Of 20 with 5 absorbed, 15 comes
    // off the HP and is added to dameTake.
    const int absorbed = armor ? armor->ReduceDame(dame) : 0;
    const int lost = dame - absorbed;
    dameTake += lost;
    SetCurHP(_curHP - lost);
    if (_curHP <= 0) {
        // A fatal hit kills only while the battle is not won. After a win the player is kept at 1
        // HP and the hit goes on to the achievement, sound and feedback; a death returns before
        // them.
        if (!hub->IsWin()) {
            PlayerDead();
            if (!hub->IsWin()) {
                GuiManager::instance()->Show("reviveUIController");
            }
            return;
        }
        SetCurHP(1);
    }
    if (hub->achievementManager) {
        hub->achievementManager->CheckProperty(AchievementType::BehitCount, gameplay ? gameplay->CountPlayerBehit : 0);
    }
    SoundManager::instance()->PlayerBehit();
    ShowBehitFeedback(myModel, attacker);
}

void PlayerController::PlayerDead() {
    SoundManager::instance()->PlayerDead();
    // Fire refuses a dead player, but a burst already running has to be ended through the weapon
    // itself.
    if (gun) {
        gun->StopShotting();
    }
    SetCurHP(0);
    currentPlayerState = ePlayerState::Dead;
}

void PlayerController::Revive() {
    lastAct = LastAction::Revive;
    currentPlayerState = ePlayerState::BeginImmortal;
    RefreshHpAndMp();
    // The height is dropped after scaling, so the point lies level with the player and comes
    // closer when the view is tilted: at 60 degrees up it is half of kReviveBlastDistance away.
    engine::Vector3 ahead = transform().forward().normalized() * kReviveBlastDistance;
    ahead.y = 0.0f;
    UseGrenades(transform().position() + ahead);
}

void PlayerController::UseAidKid() {
    if (aidKitCount() < 1 || _curHP >= _maxHP) {
        return;
    }
    SetAidKitCount(aidKitCount() - 1);
    SetCurHP(_maxHP);
    SetAidKitCount(aidKitCount());
    KvSystem* hub = KvSystem::instance();
    if (hub->questManager) {
        hub->questManager->Counter(QuestType::UseAID, -1, 1);
    }
    if (hub->trackingManager) {
        hub->trackingManager->AidKitUsed();
    }
}

void PlayerController::PlusHeath(int value) { SetCurHP(std::min(_curHP + value, _maxHP)); }

// ---- power mode and the trigger ------------------------------------------------------

void PlayerController::PlayerPow() {
    // pow is cleared by PlayerUnPow; powed stays set until RefreshHpAndMp.
    pow = true;
    powed = true;
    if (mainCamera) {
        grayScaleEffect = mainCamera->gameObject().AddComponent<engine::GrayscaleEffect>();
        grayScaleEffect->SetEnabled(true);
    }
}

void PlayerController::PlayerUnPow() {
    // The damage sum is zeroed as the mode ends, so what was lost before does not carry over.
    dameTake = 0;
    pow = false;
    if (grayScaleEffect) {
        engine::Object::Destroy(grayScaleEffect.Get());
        grayScaleEffect = nullptr;
    }
    destinationRot = transform().rotation();
}

void PlayerController::Fire(bool isFirstTime, const std::function<void()>& callbackEvent) {
    if (currentPlayerState != ePlayerState::Dead && gun) {
        gun->Fire(isFirstTime, callbackEvent);
    }
}

void PlayerController::SimulateFire() {
    if (gun) {
        gun->SimulateFire();
    }
}

}  // namespace holdout
