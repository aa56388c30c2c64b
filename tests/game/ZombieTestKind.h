#pragma once
// A zombie kind made for the tests: set up by the base's steps and three of its own, bound to
// a state machine class the test picks, with attack and death clips whose events reach it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Templates.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieStateManager.h"

namespace holdout::testing {

// A state machine of a chosen animation family and attack row that requests as the kinds do:
// an attack is refused while Attacking is held, and the return to "Idle" after an attack
// starts the attack pause.
template <int FamilyNumber, AttackDraw Row>
class TestStateManager : public ZombieStateManager {
public:
    std::optional<AnimGlobalState> Family() const override {
        if (FamilyNumber < 0) {
            return std::nullopt;
        }
        return static_cast<AnimGlobalState>(FamilyNumber);
    }
    AttackDraw AttackRow() const override { return Row; }

    void Attack(AnimAttackType atType) override {
        ++attackRequests;
        if (IsLock(AnimLock::Attacking)) {
            return;
        }
        attackType = atType;
        SetLock(AnimLock::Attacking);
        nextState = ZombieState::Attack;
        UpdateState();
    }
    void BeHit(ZombiePart beHitPart, AnimSkill beHitSkill, bool isExplode) override {
        actionPart = beHitPart;
        actionSkill = beHitSkill;
        nextState = ZombieState::BeHit;
        UpdateState();
    }
    void Dead(ZombiePart beDeadPart, AnimSkill beHitSkill, AnimStrength beHitStrength) override {
        actionPart = beDeadPart;
        actionSkill = beHitSkill;
        actionStrength = beHitStrength;
        nextState = ZombieState::Dead;
        UpdateState();
    }
    void Idle() override {
        nextState = ZombieState::Idle;
        UpdateState();
    }
    void InitCurrentLayer() override { ++layersInitialised; }
    void Move() override {
        nextState = ZombieState::Move;
        UpdateState();
    }
    void OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) override {
        currentAnimationInfo = current;
        if (current.IsName("Idle") && previous.IsName("Attack")) {
            WaitForAttackDone();
        }
    }
    void SetMoveSpeed(float speed) override { lastMoveSpeed = speed; }

    int attackRequests = 0;
    int layersInitialised = 0;
    float lastMoveSpeed = 0.0f;
};

using WalkMachine = TestStateManager<static_cast<int>(AnimGlobalState::Walk), AttackDraw::Walk>;
using CrawlMachine = TestStateManager<static_cast<int>(AnimGlobalState::Crawl), AttackDraw::Crawl>;
using BossMachine = TestStateManager<static_cast<int>(AnimGlobalState::Boss), AttackDraw::Boss>;
using DogMachine = TestStateManager<static_cast<int>(AnimGlobalState::Dog), AttackDraw::Head>;
using BoomerMachine = TestStateManager<static_cast<int>(AnimGlobalState::Boomer), AttackDraw::Head>;
using ToadMachine = TestStateManager<static_cast<int>(AnimGlobalState::Toad), AttackDraw::Head>;
// A class with no family and no row of its own.
using PlainMachine = TestStateManager<-1, AttackDraw::LeftHand>;

class TestZombie : public ZombieBase {
public:
    void CacheStateManager() override { SetStateManager<WalkMachine>(); }
    ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Homeless; }

    void UpdateInit() override {
        stepsRun.push_back(initZombieState);
        switch (initZombieState) {
            case InitState::INIT_STEP_SUB_1:
                initZombieState = InitState::INIT_STEP_SUB_2;
                break;
            case InitState::INIT_STEP_SUB_2:
                CacheStateManager();
                initZombieState = InitState::INIT_STEP_SUB_3;
                break;
            case InitState::INIT_STEP_SUB_3:
                livingState = ZombieLivingState::ZOMBIE_INITIALIZED;
                initZombieState = InitState::INIT_END;
                break;
            default:
                ZombieBase::UpdateInit();
                break;
        }
    }
    bool StartAction(AppearanceType appType, const engine::Vector3& pos) override {
        ++startsAsked;
        if (!ZombieBase::StartAction(appType, pos)) {
            return false;
        }
        livingState = ZombieLivingState::ZOMBIE_LIVING;
        willStartAction = false;
        transform().SetPosition(pos);
        return true;
    }

    void FixedUpdate() override {
        if (willStartAction) {
            StartAction(zombieAppType, zombieStartPos);
        }
        if (livingState != ZombieLivingState::ZOMBIE_DESPAWNED && !IsInitialized()) {
            UpdateInit();
        }
    }
    void Update() override {
        if (IsInitialized() && isStartedAction) {
            UpdateBase();
        }
    }

    // The machine of the test's choice, as a kind's set-up binds it.
    template <class T>
    T* Bind() {
        SetStateManager<T>();
        return static_cast<T*>(stateManager());
    }
    void ShowHP(float value, ShowHPType type) { listHpShow.emplace_back(value, type); }

    std::vector<InitState> stepsRun;
    int startsAsked = 0;
};

inline constexpr const char* kTestZombiePath = "Test/Zombie/TestZombie";
inline constexpr float kAttackClipSeconds = 1.0f;
inline constexpr float kAttackDoneSeconds = 0.5f;
inline constexpr float kDeathClipSeconds = 2.0f;

// A clip of the given length that holds the root still, with one event.
inline std::shared_ptr<engine::AnimationClip> ClipWithEvent(const std::string& name, float length,
                                                            const std::string& event, float at, float argument) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->SetCurve("", engine::AnimatedProperty::LocalScaleX, engine::AnimationCurve::Constant(0.0f, length, 1.0f));
    engine::AnimationEvent raised;
    raised.functionName = event;
    raised.time = at;
    raised.floatParameter = argument;
    clip->AddEvent(raised);
    return clip;
}

// The test kind's template: the zombie, a shadow, and the clips "attack" and "dead".
inline void RegisterTestZombie() {
    engine::Templates::Register(kTestZombiePath, [] {
        engine::GameObject* zombie = engine::GameObject::Create("TestZombie");
        zombie->AddComponent<TestZombie>();
        engine::GameObject* shadow = engine::GameObject::Create("Shadow");
        shadow->transform().SetParent(&zombie->transform());
        shadow->transform().SetLocalPosition({0.2f, 0.5f, -0.1f});
        auto* animation = zombie->AddComponent<engine::Animation>();
        animation->SetPlayAutomatically(false);
        animation->AddClip(ClipWithEvent("attack", kAttackClipSeconds, "AttackDone", kAttackDoneSeconds, 0.0f), "attack");
        animation->AddClip(ClipWithEvent("dead", kDeathClipSeconds, "DeadDone", 0.0f, kDeathClipSeconds), "dead");
        return zombie;
    });
}

}  // namespace holdout::testing
