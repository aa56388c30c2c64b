// A zombie's life: the clip events it answers, its set-up from its table row over a few
// physics steps, its start, the work of each step, and its removal back to the pool.

#include "game/enemies/ZombieBase.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "engine/anim/AnimationEvents.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigZombie.h"
#include "game/core/battle/Gameplay.h"
#include "game/effects/EffectPoolManager.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/progression/cloud/DeviceInfo.h"

namespace holdout {

namespace {

using engine::AnimationEvent;

// The clip events a zombie answers, and nothing else: each kind's events are added here.
struct ClipEventReceiver {
    const char* name;
    void (*receive)(ZombieBase& zombie, const AnimationEvent& event);
};

// The constructor registers from this table and AnswersClipEvent searches it, so a new row is
// enough to have an event both handled and reported as known.
constexpr ClipEventReceiver kClipEvents[] = {
    {"AttackDone", [](ZombieBase& zombie, const AnimationEvent&) { zombie.AttackDone(); }},
    {"ThrowDone", [](ZombieBase& zombie, const AnimationEvent&) { zombie.ThrowDone(); }},
    {"PowHitDone", [](ZombieBase& zombie, const AnimationEvent&) { zombie.PowHitDone(); }},
    {"UnlockBeHit", [](ZombieBase& zombie, const AnimationEvent&) { zombie.UnlockBeHit(); }},
    {"DeadDone", [](ZombieBase& zombie, const AnimationEvent& event) { zombie.DeadDone(event.floatParameter); }},
    {"ChangeStateDone",
     [](ZombieBase& zombie, const AnimationEvent& event) { zombie.ChangeStateDone(event.floatParameter); }},
};

// The shadow's local height, set again on each step by UpdateBase.
constexpr float kShadowHeight = 0.013f;

// Hit points scaled in single precision and cut toward zero; a part that would start below 1
// cannot be broken at all.
int ScaledHitPoints(int configured, float bias) {
    // For example 15 * 0.5 = 7.5 gives 7, while 1 * 0.5 = 0.5 falls below 1 and gives the largest
    // int.
    const float scaled = static_cast<float>(configured) * bias;
    // Written as a negated test so that a NaN bias ends up here too, since every comparison with
    // NaN is false.
    if (!(scaled >= 1.0f)) {
        return std::numeric_limits<int>::max();
    }
    // Casting a float beyond int's range is undefined. The largest int rounds up to 2147483648 as
    // a float, so equality must be caught as well.
    if (scaled >= static_cast<float>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(scaled);
}

}  // namespace

// Each handler captures its function pointer by value, so it does not depend on the loop variable
// after the constructor ends.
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

// Begins a new life, for a fresh zombie or a reused one. It resets the state and reads the table
// row at once, then leaves the rest to UpdateInit. The zombie cannot start acting until
// initZombieState reaches INIT_END.
void ZombieBase::Init(int zombieid, float biasHealth) {
    // A removal still waiting from an earlier life must not end this one.
    StopRoutine(kDestroyedMe);
    fastColliders.clear();
    // Inactive children are included, so the list does not depend on which parts are switched on
    // at this moment.
    for (FastCollider* collider : gameObject().GetComponentsInChildren<FastCollider>(true)) {
        fastColliders.emplace_back(collider);
    }
    livingState = ZombieLivingState::ZOMBIE_DESPAWNED;
    if (!shadow) {
        InitShadow();
    }
    livingState = ZombieLivingState::ZOMBIE_INITIALIZING;
    // The number belongs to the life and not to the object, so a reused zombie differs from its
    // earlier self.
    uuid = curZombieId++;
    isStartedAction = false;
    isDeadAlready = false;
    isDespawned = false;
    isDestroying = false;
    willStartAction = false;

    ConfigManager& config = ConfigManager::instance();
    const ConfigZombie* zombies = config.Filled(config.configZombie);
    zombieConfig = zombies ? zombies->GetZombieRecord(zombieid) : nullptr;
    // An unknown id falls back to a default row, so the reads below need no null checks;
    // zombieConfig itself stays null and is tested wherever it is used later. The row must live as
    // long as the reference to it.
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
    // A pooled zombie starts its life as a new one: neither slowed nor frozen, its clips at speed.
    beingSlow = false;
    beingFrozen = false;
    if (stateManager_) {
        stateManager_->SetAnimationSpeed(1.0f);
    }
    isDeadByIceExplosion = false;
    outsideWaves = false;

    // Stays off through the set-up; StartAction switches it on.
    SetOwnColliderEnabled(false);
    initZombieState = InitState::INIT_STEP_BASE_1;
    if (isDead()) {
        engine::Log::Error("Config zombie chet CMNR !!!");
    }
}

// Does one step per call, which spreads the work over several physics steps. It stops at
// INIT_STEP_SUB_1; from there on the default case does nothing, and the remaining steps up to
// INIT_END are not taken here.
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
            // The enum serves as a set of bits here: three states are joined through int and
            // stored before RemoveRagdoll runs.
            myRagdollState = static_cast<RagdollState>(static_cast<int>(RagdollState::DeadByShortGun) |
                                                       static_cast<int>(RagdollState::DeadSpecialState) |
                                                       static_cast<int>(RagdollState::DeadBySkill));
            RemoveRagdoll();
            initZombieState = InitState::INIT_STEP_BASE_3;
            break;
        case InitState::INIT_STEP_BASE_3:
            // Listeners run with the scale applied and the ragdoll removed. A health bar entry
            // they queue now is lost, because the next step clears the list.
            OnZombieInit.Raise();
            initZombieState = InitState::INIT_STEP_BASE_4;
            break;
        case InitState::INIT_STEP_BASE_4:
            listHpShow.clear();
            indexShowHPBar = 0;
            // Starts from full health, so the first hit has a value of this life to compare with
            // and not one from the last.
            saveOldHPBulletHit = totalHP;
            CacheActiveColliders();
            initZombieState = InitState::INIT_STEP_SUB_1;
            break;
        default:
            break;
    }
}

// Returns true only if the zombie really starts now. When it is despawned or still being set up,
// the call keeps the appearance and position, sets willStartAction and returns false.
bool ZombieBase::StartAction(AppearanceType appType, const engine::Vector3& pos) {
    zombieAppType = appType;
    zombieStartPos = pos;
    // This comes before the readiness test, so a pending zombie counts as living even when its
    // start is put off.
    if (livingState == ZombieLivingState::ZOMBIE_INIT_PENDING) {
        livingState = ZombieLivingState::ZOMBIE_LIVING;
    }
    if (isDespawned || initZombieState != InitState::INIT_END) {
        willStartAction = true;
        return false;
    }
    isStartedAction = true;
    // The collider must be on before the pool's cache of active colliders is rebuilt on the next
    // line.
    SetOwnColliderEnabled(true);
    CacheActiveColliders();
    _beHitPart.clear();
    return true;
}

void ZombieBase::UpdateBase() {
    // Done ahead of the despawned test, so retired managers are released for a zombie resting in
    // the pool too.
    ReleaseRetiredStateManagers();
    if (isDespawned) {
        return;
    }
    // countFrameCheckDead holds a frame number: the stored hit is handled only in a step that runs
    // in exactly that frame.
    if (countFrameCheckDead == engine::Time::frameCount()) {
        BeHitDelay(_pointHit, _dir, _showHpType, _beHitPart);
    }
    // Only the height is forced; x and z stay as they are.
    if (shadow) {
        const engine::Vector3 local = shadow->localPosition();
        shadow->SetLocalPosition({local.x, kShadowHeight, local.z});
    }
    // Shows at most one bar per step, so three queued entries take three steps. Shown entries stay
    // in the list behind the index until the set-up clears it.
    if (indexShowHPBar < static_cast<int>(listHpShow.size())) {
        // The entry is copied and the index moved on before the call, so neither depends on the
        // list staying the same during it.
        const PosShowHP entry = listHpShow[static_cast<size_t>(indexShowHPBar)];
        ++indexShowHPBar;
        EffectPoolManager::instance()->ShowHPBarZB(&gameObject(), entry.value, entry.hpType);
    }
}

// Ends this life and hands the object back for reuse. Repeated calls do nothing. The despawned
// mark is set last, so listeners and Gameplay still see isDespawned as false while they run.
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
    // Moved away before the event is raised, so a listener that reads the position gets the hidden
    // place and not where the zombie stood.
    transform().SetPosition(Gameplay::ZOMBIE_HIDDEN_PLACE);
    OnZombieDestroyed.Raise();
    // Asked first because a zombie may be removed when there is no Gameplay to tell.
    if (Gameplay::IsInstanceValid()) {
        Gameplay::instance()->ZombieDestroyed(this);
    }
    // The meshes are switched off and not destroyed; clearing the list lets the next life choose
    // its own.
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

// Prepares the full-body mesh of each level of detail: a missing one is skipped, one the model
// does not support is destroyed, and the rest are left inactive until a variant is chosen.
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
            // The cheaper shader goes on the shared material, so no copy is made for each zombie.
            if (auto* renderer = mesh->gameObject().GetComponent<engine::Renderer>()) {
                if (auto material = renderer->sharedMaterial()) {
                    material->SetShader(engine::Shader::Find("Mobile/Diffuse"));
                }
            }
        }
        mesh->gameObject().SetActive(false);
    }
}

// The base has no mesh to make, whatever the index.
engine::Transform* ZombieBase::GenerateMissingMesh(int /*index*/) { return nullptr; }

// The table's number is cast unchecked, so its zombieType values must match those of ZombieModel.
// Without a row the answer is None.
ZombieModel ZombieBase::zombieModel() const {
    return zombieConfig ? static_cast<ZombieModel>(zombieConfig->zombieType) : ZombieModel::None;
}

// Without a "Shadow" child both references stay empty, and Init looks for it again in the next
// life.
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

// Affects only the collider on the zombie's own object; those on its bones are left alone.
void ZombieBase::SetOwnColliderEnabled(bool value) {
    if (engine::Collider* own = gameObject().GetComponent<engine::Collider>()) {
        own->SetEnabled(value);
    }
}

// The cache belongs to the pool, so a zombie without one has nothing to refresh.
void ZombieBase::CacheActiveColliders() {
    if (ownerPool) {
        ownerPool->CacheActiveColliders();
    }
}

}  // namespace holdout
