#include "game/enemies/ZombieBase.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "engine/anim/AnimationEvents.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigUpgradeWeapon.h"
#include "game/config/tables/ConfigZombie.h"
#include "game/core/data/DataPlayerDefault.h"
#include "game/core/battle/Gameplay.h"
#include "game/core/framework/KvUtil.h"
#include "game/core/hub/KvSystem.h"
#include "game/effects/EffectPoolManager.h"
#include "game/effects/SoundManager.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/ZombiePartModelData.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/progression/cloud/DeviceInfo.h"
#include "game/player/controller/PlayerController.h"
#include "game/ui/screens/KvTutorialManager.h"

namespace holdout {

namespace {

using engine::AnimationEvent;

// The clip events a zombie answers, and nothing else: each kind's events are added here.
struct ClipEventReceiver {
    const char* name;
    void (*receive)(ZombieBase& zombie, const AnimationEvent& event);
};

constexpr ClipEventReceiver kClipEvents[] = {
    {"AttackDone", [](ZombieBase& zombie, const AnimationEvent&) { zombie.AttackDone(); }},
    {"ThrowDone", [](ZombieBase& zombie, const AnimationEvent&) { zombie.ThrowDone(); }},
    {"PowHitDone", [](ZombieBase& zombie, const AnimationEvent&) { zombie.PowHitDone(); }},
    {"UnlockBeHit", [](ZombieBase& zombie, const AnimationEvent&) { zombie.UnlockBeHit(); }},
    {"DeadDone", [](ZombieBase& zombie, const AnimationEvent& event) { zombie.DeadDone(event.floatParameter); }},
    {"ChangeStateDone",
     [](ZombieBase& zombie, const AnimationEvent& event) { zombie.ChangeStateDone(event.floatParameter); }},
};

constexpr float kShadowHeight = 0.013f;
constexpr float kSlowDownFactor = 0.3f;
constexpr float kFrozenAnimationSpeed = 0.01f;
// From the start of a death clip to the removal, beyond the clip's length.
constexpr float kRemovalExtraSeconds = 0.8f;
// Of the fixed step, per physics step.
constexpr float kTurnRate = 0.2f;
// A limb with less is gone.
constexpr int kLimbAlive = 1;
constexpr int kLimbsGoneForDeath = 2;

// Hit points scaled in single precision and cut toward zero; a part that would start below 1
// cannot be broken at all.
int ScaledHitPoints(int configured, float bias) {
    const float scaled = static_cast<float>(configured) * bias;
    if (!(scaled >= 1.0f)) {
        return std::numeric_limits<int>::max();
    }
    if (scaled >= static_cast<float>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(scaled);
}

AnimAttackType Drawn(int lowest, int bound) { return static_cast<AnimAttackType>(engine::Random::Range(lowest, bound)); }

// Integer draws exclude their upper bound.
AnimAttackType DrawAttack(AttackDraw row, bool leftArm, bool rightArm) {
    switch (row) {
        case AttackDraw::Walk:
            if (leftArm && rightArm) {
                return Drawn(1, 4);
            }
            if (rightArm) {
                return Drawn(3, 4);
            }
            if (leftArm) {
                return Drawn(1, 2);
            }
            return AnimAttackType::Head;
        case AttackDraw::Crawl:
            if (!leftArm) {
                return AnimAttackType::LeftHandUp;
            }
            if (!rightArm) {
                return AnimAttackType::LeftHandDown;
            }
            return Drawn(1, 2);
        case AttackDraw::Boss:
            return Drawn(1, 3);
        case AttackDraw::Head:
            return AnimAttackType::Head;
        case AttackDraw::LeftHand:
            break;
    }
    return AnimAttackType::LeftHandDown;
}

}  // namespace

ZombieBase::ZombieBase() {
    for (const ClipEventReceiver& receiver : kClipEvents) {
        engine::OnAnimationEvent(this, receiver.name,
                                 [this, receive = receiver.receive](const AnimationEvent& event) { receive(*this, event); });
    }
}

bool ZombieBase::AnswersClipEvent(std::string_view name) {
    return std::any_of(std::begin(kClipEvents), std::end(kClipEvents),
                       [&](const ClipEventReceiver& receiver) { return name == receiver.name; });
}

void ZombieBase::Init(int zombieid, float biasHealth) {
    // A removal still waiting from an earlier life must not end this one.
    StopRoutine(kDestroyedMe);
    fastColliders.clear();
    for (FastCollider* collider : gameObject().GetComponentsInChildren<FastCollider>(true)) {
        fastColliders.emplace_back(collider);
    }
    livingState = ZombieLivingState::ZOMBIE_DESPAWNED;
    if (!shadow) {
        InitShadow();
    }
    livingState = ZombieLivingState::ZOMBIE_INITIALIZING;
    uuid = curZombieId++;
    isStartedAction = false;
    isDeadAlready = false;
    isDespawned = false;
    isDestroying = false;
    willStartAction = false;

    ConfigManager& config = ConfigManager::instance();
    const ConfigZombie* zombies = config.Filled(config.configZombie);
    zombieConfig = zombies ? zombies->GetZombieRecord(zombieid) : nullptr;
    const ZombieRecord none;
    const ZombieRecord& row = zombieConfig ? *zombieConfig : none;
    totalHP = ScaledHitPoints(row.totalHP, biasHealth);
    curTotalHP = totalHP;
    curHeadHP = ScaledHitPoints(row.headHP, biasHealth);
    curBodyHP = ScaledHitPoints(row.bodyHP, biasHealth);
    curLArmHP = ScaledHitPoints(row.lArmHP, biasHealth);
    curRArmHP = ScaledHitPoints(row.rArmHP, biasHealth);
    curLLegHP = ScaledHitPoints(row.lLegHP, biasHealth);
    curRLegHP = ScaledHitPoints(row.rLegHP, biasHealth);

    numOfDeadPart = 0;
    damage = row.damage;
    attackSpeed = row.attackSpeed;
    armor = row.armor;
    speedRegenArmor = row.speedRegenArmor;
    rightAimBoss = row.rightAimBoss;
    isDeadImmediate = false;
    moveSpeed = 0.0f;
    beingSlow = false;
    isDeadByIceExplosion = false;

    SetOwnColliderEnabled(false);
    initZombieState = InitState::INIT_STEP_BASE_1;
    if (isDead()) {
        engine::Log::Error("Config zombie chet CMNR !!!");
    }
}

void ZombieBase::UpdateInit() {
    switch (initZombieState) {
        case InitState::INIT_STEP_BASE_1:
            if (shadowRenderer) {
                shadowRenderer->SetEnabled(true);
            }
            if (zombieConfig) {
                transform().SetLocalScale(zombieConfig->localScale);
            }
            initZombieState = InitState::INIT_STEP_BASE_2;
            break;
        case InitState::INIT_STEP_BASE_2:
            myRagdollState = static_cast<RagdollState>(static_cast<int>(RagdollState::DeadByShortGun) |
                                                       static_cast<int>(RagdollState::DeadSpecialState) |
                                                       static_cast<int>(RagdollState::DeadBySkill));
            RemoveRagdoll();
            initZombieState = InitState::INIT_STEP_BASE_3;
            break;
        case InitState::INIT_STEP_BASE_3:
            OnZombieInit.Raise();
            initZombieState = InitState::INIT_STEP_BASE_4;
            break;
        case InitState::INIT_STEP_BASE_4:
            listHpShow.clear();
            indexShowHPBar = 0;
            saveOldHPBulletHit = totalHP;
            CacheActiveColliders();
            initZombieState = InitState::INIT_STEP_SUB_1;
            break;
        default:
            break;
    }
}

bool ZombieBase::StartAction(AppearanceType appType, const engine::Vector3& pos) {
    zombieAppType = appType;
    zombieStartPos = pos;
    if (livingState == ZombieLivingState::ZOMBIE_INIT_PENDING) {
        livingState = ZombieLivingState::ZOMBIE_LIVING;
    }
    if (isDespawned || initZombieState != InitState::INIT_END) {
        willStartAction = true;
        return false;
    }
    isStartedAction = true;
    SetOwnColliderEnabled(true);
    CacheActiveColliders();
    _beHitPart.clear();
    return true;
}

void ZombieBase::UpdateBase() {
    if (isDespawned) {
        return;
    }
    if (countFrameCheckDead == engine::Time::frameCount()) {
        BeHitDelay(_pointHit, _dir, _showHpType, _beHitPart);
    }
    if (shadow) {
        const engine::Vector3 local = shadow->localPosition();
        shadow->SetLocalPosition({local.x, kShadowHeight, local.z});
    }
    if (indexShowHPBar < static_cast<int>(listHpShow.size())) {
        const PosShowHP entry = listHpShow[static_cast<size_t>(indexShowHPBar)];
        ++indexShowHPBar;
        EffectPoolManager::instance()->ShowHPBarZB(&gameObject(), entry.value, entry.hpType);
    }
}

void ZombieBase::Appear(AnimAppearType apType) {
    if (stateManager_) {
        stateManager_->Appear(apType);
        transform().SetPosition(zombieStartPos);
    }
}

void ZombieBase::Buff() {
    if (stateManager_) {
        stateManager_->Buff(AnimAttackType::LeftHandDown);
    }
}

void ZombieBase::Idle() {
    if (stateManager_) {
        stateManager_->Idle();
    }
}

void ZombieBase::Move() {
    if (stateManager_) {
        stateManager_->Move();
    }
}

void ZombieBase::Jump() {
    if (stateManager_) {
        stateManager_->Jump();
    }
}

void ZombieBase::Throw() {
    if (stateManager_) {
        stateManager_->Throw(AnimAttackType::LeftHandDown);
    }
}

void ZombieBase::UnlockBeHit() {
    if (stateManager_) {
        stateManager_->UnLock(AnimLock::BeHitting);
    }
}

void ZombieBase::Attack(engine::GameObject* obstacleObject) {
    const AttackDraw row = stateManager_ ? stateManager_->AttackRow() : AttackDraw::LeftHand;
    const AnimAttackType attack = DrawAttack(row, curLArmHP >= kLimbAlive, curRArmHP >= kLimbAlive);
    if (stateManager_) {
        stateManager_->Attack(attack);
    }
    SoundManager::instance()->ZombieAttack(obstacleObject);
}

void ZombieBase::AttackDone() {
    KvSystem* hub = KvSystem::FindInstance();
    if (hub && hub->player) {
        hub->player->BeHit(damage, ZombieModel::None, this);
    }
}

bool ZombieBase::CanThrow() const {
    if (!CanBuff()) {
        return false;
    }
    KvSystem* hub = KvSystem::FindInstance();
    if (!hub || !hub->player) {
        return false;
    }
    const engine::Vector3 apart = transform().position() - hub->player->transform().position();
    return apart.sqrMagnitude() < kThrowReach * kThrowReach;
}

bool ZombieBase::CanBuff() const {
    return curLArmHP >= kLimbAlive && curRArmHP >= kLimbAlive && curLLegHP >= kLimbAlive && curRLegHP >= kLimbAlive;
}

bool ZombieBase::isBehindWall() const {
    const KvSystem* hub = KvSystem::FindInstance();
    const engine::Camera* camera =
        hub && hub->player && hub->player->mainCamera ? hub->player->mainCamera.Get() : engine::Camera::main();
    if (!camera || !headCollider) {
        return false;
    }
    const engine::Vector3 from = camera->transform().position();
    const engine::Vector3 toHead = headCollider->transform().position() - from;
    const int ground = 1 << static_cast<int>(KvLayer::Ground);
    return engine::Physics::Raycast(from, toHead.normalized(), toHead.magnitude(), ground);
}

bool ZombieBase::isDead() const {
    return curTotalHP <= 0 || curHeadHP <= 0 || curBodyHP <= 0 || numOfDeadPart > kLimbsGoneForDeath ||
           !gameObject().activeInHierarchy() || isDespawned;
}

bool ZombieBase::isDeadHeadShot() const {
    return curTotalHP >= 1 && curHeadHP <= 0 && curBodyHP >= 1 && numOfDeadPart < 3;
}

bool ZombieBase::IsSafeToChangeState() const {
    return !(beingFrozen || static_cast<bool>(KvTutorialManager::isSlowMotion) || beingSlow);
}

bool ZombieBase::isSpecicalState() const {
    if (!stateManager_) {
        return false;
    }
    const ZombieState state = stateManager_->currentState;
    return state == ZombieState::ChangeState || state == ZombieState::Appear ||
           stateManager_->IsLock(AnimLock::ChangingState) || stateManager_->IsLock(AnimLock::Appear);
}

void ZombieBase::RemoveRagdoll() {
    // No ragdoll is ever built until the ragdolls exist.
}

void ZombieBase::RotateTowards(const engine::Vector3& dir) {
    const engine::Quaternion toward = engine::Quaternion::LookRotation(dir);
    const engine::Quaternion turned =
        engine::Quaternion::Slerp(transform().rotation(), toward, engine::Time::fixedDeltaTime() * kTurnRate);
    transform().SetRotation(engine::Quaternion::Euler(0.0f, turned.eulerAngles().y, 0.0f));
}

void ZombieBase::SetAnimationSpeed(float animSp) {
    if (!stateManager_) {
        return;
    }
    moveSpeed = originalSpeed * animSp;
    SetMoveSpeed(originalSpeed * animSp);
    stateManager_->SetAnimationSpeed(animSp);
}

void ZombieBase::SetMoveSpeed(float newSpeed) {
    if (isDespawned || initZombieState != InitState::INIT_END) {
        return;
    }
    moveSpeed = newSpeed;
    if (stateManager_) {
        stateManager_->SetMoveSpeed(newSpeed);
    }
}

void ZombieBase::SlowDown() { SetMoveSpeed(originalSpeed * kSlowDownFactor); }

void ZombieBase::SetSlowMotion(float animSp) {
    beingSlow = true;
    SetAnimationSpeed(animSp);
    if (isDestroying) {
        const float slowMotion = Gameplay::IsInstanceValid() ? Gameplay::instance()->timePow : 0.0f;
        StartDestroyedMe(timeDestroying + slowMotion);
    }
}

void ZombieBase::ResumeSlowMotion() {
    if (!beingFrozen) {
        SetAnimationSpeed(1.0f);
    }
    beingSlow = false;
}

void ZombieBase::FreezeZombie() {
    if (!beingSlow) {
        SetAnimationSpeed(kFrozenAnimationSpeed);
    }
    beingFrozen = true;
}

void ZombieBase::UnfreezeZombie() {
    beingFrozen = false;
    if (!beingSlow) {
        SetAnimationSpeed(1.0f);
    }
}

void ZombieBase::Dead(ZombiePart /*part*/, AnimSkill /*skill*/, AnimStrength /*strength*/) {
    if (isDeadAlready || isDespawned) {
        return;
    }
    isDeadAlready = true;
    curTotalHP = 0;
    livingState = ZombieLivingState::ZOMBIE_DYING;
    if (Gameplay::IsInstanceValid()) {
        Gameplay::instance()->ReallyDead(this);
    }
    timeDestroying = kStandInDeathSeconds;
    StartDestroyedMe(timeDestroying);
}

void ZombieBase::DeadDone(float timeLength) {
    if (livingState != ZombieLivingState::ZOMBIE_DYING) {
        return;
    }
    timeDestroying = timeLength;
    float extra = kRemovalExtraSeconds;
    if (beingSlow && Gameplay::IsInstanceValid()) {
        const Gameplay& battle = *Gameplay::instance();
        const float rest = battle.timePow - battle.currentTimePow;
        if (rest > 0.0f && rest < battle.timePow) {
            extra = rest;
        }
    }
    StartDestroyedMe(extra + timeLength);
}

void ZombieBase::StartDestroyedMe(float waitingTime) {
    StopRoutine(kDestroyedMe);
    StartRoutine(DestroyedMe(waitingTime), kDestroyedMe);
}

engine::Routine ZombieBase::DestroyedMe(float waitingTime) {
    isDestroying = true;
    co_await engine::WaitSeconds(waitingTime);
    Despawn();
    isDestroying = false;
}

void ZombieBase::Despawn() {
    if (isDespawned) {
        return;
    }
    // A removal still waiting would otherwise end the zombie's next life.
    StopRoutine(kDestroyedMe);
    isDestroying = false;
    SetOwnColliderEnabled(false);
    if (shadowRenderer) {
        shadowRenderer->SetEnabled(false);
    }
    transform().SetPosition(Gameplay::ZOMBIE_HIDDEN_PLACE);
    OnZombieDestroyed.Raise();
    if (Gameplay::IsInstanceValid()) {
        Gameplay::instance()->ZombieDestroyed(this);
    }
    for (const engine::Ref<engine::GameObject>& mesh : skinnedMesh) {
        if (mesh) {
            mesh->SetActive(false);
        }
    }
    skinnedMesh.clear();
    RemoveRagdoll();
    if (ownerPool) {
        ownerPool->DeSpawnZombie(&gameObject());
    }
    isDespawned = true;
    livingState = ZombieLivingState::ZOMBIE_DESPAWNED;
}

void ZombieBase::DeadImmediate(const engine::Vector3& position, ZombiePart part) {
    partDead = part;
    posEffexplore = position;
    isDeadImmediate = true;
    livingState = ZombieLivingState::ZOMBIE_DYING;
    if (Gameplay::IsInstanceValid()) {
        Gameplay::instance()->ReallyDead(this);
    }
}

void ZombieBase::InitMeshes() {
    ZombieModelData& models = ZombieModelData::instance();
    // A model not initialised yet is, rather than losing every mesh as unsupported.
    models.InitZombieModel(ZOMBIE_TYPE());
    const bool lowDevice = DeviceInfo::instance().performanceLevel() == PerformanceLevel::Low;
    for (ModelLOD level : {ModelLOD::Hi, ModelLOD::Med, ModelLOD::Lo}) {
        engine::Transform* mesh = transform().Find(ZombieModelData::GetMeshName(ZOMBIE_TYPE(), level, ModelStatus::Full));
        if (!mesh) {
            continue;
        }
        if (!models.SupportLOD(ZOMBIE_TYPE(), level)) {
            engine::Object::DestroyImmediate(&mesh->gameObject());
            continue;
        }
        if (lowDevice) {
            if (auto* renderer = mesh->gameObject().GetComponent<engine::Renderer>()) {
                if (auto material = renderer->sharedMaterial()) {
                    material->SetShader(engine::Shader::Find("Mobile/Diffuse"));
                }
            }
        }
        mesh->gameObject().SetActive(false);
    }
}

engine::Transform* ZombieBase::GenerateMissingMesh(int /*index*/) { return nullptr; }

void ZombieBase::DropPart(ZombiePart part, const engine::Vector3& dir) {
    const ZombieModel model = zombieModel();
    if (model == ZombieModel::Homeless || model == ZombieModel::Machinist || model == ZombieModel::Policeman) {
        KvSystem* hub = KvSystem::FindInstance();
        const UpgradeWeaponRecord* gun = hub ? hub->GetCurEquipedGun(DataPlayerDefault::Default_SlotEqui1) : nullptr;
        const float strength = gun ? static_cast<float>(gun->dame_taken) : 0.0f;
        const float distance = hub && hub->player
                                   ? engine::Vector3::Distance(hub->player->transform().position(), transform().position())
                                   : 0.0f;
        const float endurance = zombieConfig ? zombieConfig->endurance : 0.0f;
        float speed = 10.0f * std::log10(strength / distance / endurance * 100.0f);
        if (!std::isfinite(speed)) {
            // No weapon strength, no distance or no endurance: the limb just falls.
            speed = 0.0f;
        }
        const engine::Vector3 velocity = dir.normalized() * speed;
        const auto launch = [&](Zombie5Part limb) {
            engine::GameObject* dropped = nullptr;
            ZombiePartModelData::instance().LoadModel(model, limb, this, dropped);
            if (dropped) {
                dropped->FindOrAddComponent<engine::Rigidbody>()->SetVelocity(velocity);
            }
        };
        const int bit = static_cast<int>(part);
        if (part == ZombiePart::Head) {
            launch(Zombie5Part::Head);
        } else if ((bit & (ZombiePart::LeftArmUpper | ZombiePart::LeftArmBelow)) != 0) {
            launch(Zombie5Part::HandL);
        } else if ((bit & (ZombiePart::RightArmUpper | ZombiePart::RightArmBelow)) != 0) {
            launch(Zombie5Part::HandR);
        } else if ((bit & (ZombiePart::LeftLegUpper | ZombiePart::LeftLegBelow)) != 0) {
            launch(Zombie5Part::LegL);
        } else if ((bit & (ZombiePart::RightLegUpper | ZombiePart::RightLegBelow)) != 0) {
            launch(Zombie5Part::LegR);
        } else if (part == ZombiePart::BodyUpper || part == ZombiePart::BodyBelow) {
            const auto gone = [this](int limb) { return (misspart & limb) != 0; };
            if (!gone(ZombiePart::LeftArmUpper | ZombiePart::LeftArmBelow)) {
                launch(Zombie5Part::HandL);
            }
            if (!gone(ZombiePart::RightArmUpper | ZombiePart::RightArmBelow)) {
                launch(Zombie5Part::HandR);
            }
            if (!gone(static_cast<int>(ZombiePart::Head))) {
                launch(Zombie5Part::Head);
            }
            if (!gone(ZombiePart::LeftLegUpper | ZombiePart::LeftLegBelow)) {
                launch(Zombie5Part::LegL);
            }
            if (!gone(ZombiePart::RightLegUpper | ZombiePart::RightLegBelow)) {
                launch(Zombie5Part::LegR);
            }
        }
    }
    CacheActiveColliders();
}

ZombieModel ZombieBase::zombieModel() const {
    return zombieConfig ? static_cast<ZombieModel>(zombieConfig->zombieType) : ZombieModel::None;
}

void ZombieBase::InitShadow() {
    engine::Transform* found = transform().Find("Shadow");
    if (!found) {
        return;
    }
    shadow = found;
    shadowRenderer = found->gameObject().GetComponent<engine::Renderer>();
    const engine::Vector3 local = found->localPosition();
    shadowPosition = {local.x, kShadowHeight, local.z};
}

void ZombieBase::SetOwnColliderEnabled(bool value) {
    if (engine::Collider* own = gameObject().GetComponent<engine::Collider>()) {
        own->SetEnabled(value);
    }
}

void ZombieBase::CacheActiveColliders() {
    if (ownerPool) {
        ownerPool->CacheActiveColliders();
    }
}

}  // namespace holdout
