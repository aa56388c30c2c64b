#pragma once
// The base of every zombie kind: its health over head, body and limbs, its table row, the flags
// of its life, and its state machine object. It is set up from the zombie table a step per
// physics step, starts its action at a spawn point, attacks the player, changes speed, slows
// down and freezes, and after its death animation goes back to the zombie pool: one pooled
// object serves many lives, and Init resets everything a life changed.
//
// It takes damage by body part from bullets (a head hit costs the total one and a half times),
// from abilities and over time; a frame's hits are processed together a frame or two later;
// its death is booked once (the battle's count, the counters, the gift draw, the combo); shots
// are tested against its head and body volumes.

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "game/config/tables/SkillType.h"
#include "game/core/framework/FastCollider.h"
#include "game/enemies/ShowHPType.h"
#include "game/enemies/ZombieModel.h"
#include "game/enemies/ZombieRagdoll.h"
#include "game/enemies/ZombieStateManager.h"
#include "game/enemies/animation/AnimationManager.h"

namespace engine {
class Renderer;
class Collider;
}

namespace holdout {

struct ZombieRecord;
class ZombiePoolManager;
class ZombiePartDetectOnHit;
class ShockWave;
// The shield's own animations; they come with the zombies' equipment.
enum class ShieldAnimation : int32_t;

enum class ZombieLivingState : int32_t {
    ZOMBIE_DESPAWNED = 0,
    ZOMBIE_INITIALIZING = 1,
    ZOMBIE_INIT_PENDING = 2,
    ZOMBIE_INITIALIZED = 3,
    ZOMBIE_LIVING = 4,
    ZOMBIE_DYING = 5,
};

// The set-up step: four of the base, up to three of the kind.
enum class InitState : int32_t {
    INIT_NONE = 0,
    INIT_STEP_BASE_1 = 1,
    INIT_STEP_BASE_2 = 2,
    INIT_STEP_BASE_3 = 3,
    INIT_STEP_BASE_4 = 4,
    INIT_STEP_SUB_1 = 5,
    INIT_STEP_SUB_2 = 6,
    INIT_STEP_SUB_3 = 7,
    INIT_END = 8,
};

// Which deaths build a ragdoll (bits).
enum class RagdollState : int32_t {
    None = 0,
    DeadNormally = 1,
    DeadByShortGun = 2,
    DeadSpecialState = 4,
    DeadBySkill = 8,
    All = 15,
};

// One queued display of the zombie's health bar.
struct PosShowHP {
    PosShowHP(float value, ShowHPType hpType) : value(value), hpType(hpType) {}
    // Fraction 0..1 of the bar.
    float value = 0.0f;
    ShowHPType hpType = ShowHPType::Total;
};

// A boss's armour phase, which its bars show. Until the bosses' armour exists every zombie
// stays at None.
enum class eBossState { None = 0, HaveArmor = 1, RegenArmor = 2 };

class ZombieBase : public FastColliderBody {
public:
    ZombieBase();

    // Virtual slots, in their order.
    // The clip event of an attack: the player takes the zombie's damage.
    virtual void AttackDone();
    // A bullet's damage, already rolled by the part's detector, on the part struck; the hits of
    // a frame are recorded and processed a frame later (two during the last hit's slow motion).
    // A frozen zombie shot dead shatters at once.
    virtual void BeHit(int damage, ZombiePart beHitPart, const engine::Vector3& pointHit, const engine::Vector3& dir,
                       bool isCrit);
    // The recorded hits: reactions while alive; once dead, the ragdoll push and the death on
    // the last part recorded. The list is emptied when processed.
    virtual void BeHitDelay(const engine::Vector3& pointHit, const engine::Vector3& dir, ShowHPType showHpType,
                            std::vector<ZombiePart>& beHitPart);
    // An ability's damage on every part at once.
    virtual void BeHitSkill(ZombiePart part, AnimSkill skill, int damage, const engine::Vector3& pointHit,
                            const engine::Vector3& dir, Skill_Type skillType, bool isRagdoll, ShockWave* shockWave);
    // Each kind gives the zombie its state machine class through SetStateManager.
    virtual void CacheStateManager() = 0;
    virtual void CallOnMissPartChange() { OnMissPartChange.Raise(); }
    // All four limbs left and the player nearer than kThrowReach.
    virtual bool CanThrow() const;
    virtual void ChangeStateDone(float timeLength) {}
    // The gift draw and the combo (when the zombie drops gifts), then the death bookkeeping.
    // A second death does nothing.
    virtual void Dead(ZombiePart part, AnimSkill skill, AnimStrength strength);
    // The event at the start of a death clip: the removal, the clip's length and a little later.
    virtual void DeadDone(float timeLength);
    // Leaves the scene: parks at the hidden place, reports the removal to the battle and goes
    // back to its pool. Nothing when already removed.
    virtual void Despawn();
    // Launches the shot-off limbs of the three limb-dropping models, thrown along dir.
    virtual void DropPart(ZombiePart part, const engine::Vector3& dir);
    virtual void FreezeZombie();
    // Sets the zombie up as the zombie table's row zombieid, its hit points scaled by
    // biasHealth; a product below 1 gives the largest 32-bit value, so the part cannot break.
    virtual void Init(int zombieid, float biasHealth);
    virtual bool isProtected() const { return false; }
    // Forwards to the shield; nothing until the zombies carry equipment.
    virtual void PlayShieldAnimation(ShieldAnimation anim, float speed) {}
    virtual void PowHitDone() {}
    // A damage-over-time tick on every part.
    virtual void ReduceHPBySkill(AnimSkill skill, int damage);
    virtual void ResumeSlowMotion();
    virtual void SetMoveSpeed(float newSpeed);
    virtual void SetSlowMotion(float animSp);
    virtual void SlowDown();
    // Stores the appearance and the start position; starts when set up, else asks for a repeat
    // (willStartAction). The kinds run it first, then place the zombie. True when it started.
    virtual bool StartAction(AppearanceType appType, const engine::Vector3& pos);
    virtual void ThrowDone() {}
    virtual void UnfreezeZombie();
    // The base's four set-up steps, one a call.
    virtual void UpdateInit();
    virtual ZombieModel ZOMBIE_TYPE() const = 0;

    // The route kinds take the scene's route that starts at that spawn point; others walk.
    virtual void SetRoute(int spawnPointIndex) {}

    // Forwarders to the state machine; nothing without one.
    void Appear(AnimAppearType apType);
    void Buff();
    void Idle();
    void Move();
    void Jump();
    void Throw();
    void UnlockBeHit();

    // Draws the attack by the machine's class and the arms left, asks the machine to attack
    // with it and plays the attack sound.
    void Attack(engine::GameObject* obstacleObject);
    bool CanBuff() const;
    bool isBehindWall() const;
    bool isCrawl() const { return curLLegHP < 1 || curRLegHP < 1; }
    // Out of its hit points, its head or body gone, three limbs gone, inactive or removed.
    bool isDead() const;
    bool IsInitialized() const { return !isDespawned && initZombieState == InitState::INIT_END; }
    // Frozen, slowed, or in the tutorial's slow motion.
    bool IsSafeToChangeState() const;
    bool isSpecicalState() const;
    void RemoveRagdoll();
    void RotateTowards(const engine::Vector3& dir);
    void SetAnimationSpeed(float animSp);
    void SetOriginalSpeed(float speed) { originalSpeed = speed; }
    // A bursting body part kills the zombie at once; the bookkeeping follows with the next
    // processing of its hits.
    void DeadImmediate(const engine::Vector3& position, ZombiePart part);
    // The death bookkeeping, once: the battle's count (unless a burst counted it already), the
    // death state and sound, the battle's, result's, quests' and achievements' counters.
    void Dead(ZombiePart part, AnimSkill skill, AnimStrength strength, Skill_Type skillType);
    // Whether that part is destroyed; a shield without equipment counts as gone.
    bool isExplore(ZombiePart part) const;
    // The body goes limp with the push chosen at death and leaves the scene 4 s later (more
    // while the game's slow motion lasts). Nothing without a push, when no death builds a
    // ragdoll, or when one exists.
    void ApplyRagdoll(RagdollBoneType boneType);
    // The head's test, then the body's volumes in order; each hit found goes into bulletHits
    // by distance and counts into added.
    bool CheckHeadShot(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, float radius,
                       std::vector<BulletHit>& bulletHits, int& added);
    bool CheckBodyShot(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, float radius,
                       std::vector<BulletHit>& bulletHits, int& added);
    // A shot-off limb's speed: 10 log10(strength / distance / endurance × 100), 0 when any of
    // them is 0 or below or the ratio is below 1.
    static float DropPartSpeed(float strength, float distance, float endurance);
    // Prepares the mesh children once: the levels this installation uses are hidden until a
    // variant is shown, the others go.
    void InitMeshes();
    // A variant the template does not hold, cut from the full mesh; none until meshes can be cut.
    engine::Transform* GenerateMissingMesh(int index);

    // The machine binding: a machine of class T is reused, any other replaced.
    template <class T>
    void SetStateManager();
    template <class T>
    void ChangeStateManager() {
        SetStateManager<T>();
    }
    ZombieStateManager* stateManager() const { return stateManager_.get(); }
    // Destroys the machines replaced since the last call; the kinds call it at the start of a
    // step, when no machine is on the stack.
    void ReleaseRetiredStateManagers() { retiredStateManagers_.clear(); }
    size_t retiredStateManagerCount() const { return retiredStateManagers_.size(); }
    // A clip event of that name reaches a zombie (it has a receiver in the one table).
    static bool AnswersClipEvent(std::string_view name);

    // The removal routine, started and stopped by this name.
    static constexpr const char* kDestroyedMe = "DestroyedMe";
    // How near the player must be to be thrown at.
    static constexpr float kThrowReach = 10.0f;
    // Until the death clips exist: from a death to the removal.
    static constexpr float kStandInDeathSeconds = 1.5f;
    // From a ragdoll to the removal.
    static constexpr float kRagdollSeconds = 4.0f;
    // A limb with fewer hit points is gone.
    static constexpr int kLimbAlive = 1;

    // The kind, from the zombie's table row; None before set-up.
    ZombieModel zombieModel() const;

    // A hit on the head or the body; a shot that does not pierce stops at equipment, and the
    // shot's hits beyond its limit are dropped.
    bool IsBulletHit(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, float radius,
                     std::vector<BulletHit>& bulletHits, int penetrateLimit, bool isArmorPiercing,
                     int& penetrateCount) override;

    std::vector<ZombiePart> _beHitPart;
    int curTotalHP = 0;
    engine::Vector3 _dir;
    engine::Vector3 _pointHit;
    ShowHPType _showHpType = ShowHPType::Total;
    int armor = 0;
    // Pause after an attack, in milliseconds.
    int attackSpeed = 0;
    int curBodyHP = 0;
    int curHeadHP = 0;
    // A limb's upper and lower halves share one value.
    int curLArmHP = 0;
    int curLLegHP = 0;
    int curRArmHP = 0;
    int curRLegHP = 0;
    int damage = 0;
    bool lighting = false;
    float moveSpeed = 0.0f;
    float rightAimBoss = 0.0f;
    float speedRegenArmor = 0.0f;
    int totalHP = 0;
    // Serial number of this life.
    int uuid = 0;
    int saveOldHPBulletHit = 0;
    int numOfDeadPart = 0;
    const ZombieRecord* zombieConfig = nullptr;
    bool giftDropEnabled = true;
    // The ragdoll while one exists.
    std::unique_ptr<ZombieRagdoll> myRagdoll;
    RagdollState myRagdollState = RagdollState::All;
    // The push for the ragdoll, chosen at death.
    std::unique_ptr<RagdollEffect> myRagdollEff;
    // The meshes of the variant shown.
    std::vector<engine::Ref<engine::GameObject>> skinnedMesh;
    // Made and dropped by the state machine.
    std::unique_ptr<AnimationManager> animManager;
    // Set on the template; while true the kinds hold the walking speed at 0.
    bool isAnimPause = false;
    int misspart = 0;
    engine::Ref<engine::Transform> shadow;
    engine::Ref<engine::Renderer> shadowRenderer;
    engine::Vector3 shadowPosition;
    bool isStartedAction = false;
    bool isDeadAlready = false;
    bool isDespawned = false;
    bool isDestroying = false;
    float timeDestroying = 0.0f;
    bool beingSlow = false;
    bool beingFrozen = false;
    // The head's and the upper body's part detectors, found by the detectors themselves.
    engine::Ref<ZombiePartDetectOnHit> headPart;
    engine::Ref<ZombiePartDetectOnHit> bodyPart;
    // The head's hit shape, set on the template.
    engine::Ref<FastCollider> headCollider;
    // Every hit shape below the zombie, gathered at Init.
    std::vector<engine::Ref<FastCollider>> fastColliders;
    InitState initZombieState = InitState::INIT_NONE;
    bool willStartAction = false;
    AppearanceType zombieAppType = AppearanceType::Normal;
    engine::Vector3 zombieStartPos;
    ZombieLivingState livingState = ZombieLivingState::ZOMBIE_DESPAWNED;
    static inline int curZombieId = 0;
    std::vector<PosShowHP> listHpShow;
    int indexShowHPBar = 0;
    int64_t countFrameCheckDead = -1;
    bool isDeadByIceExplosion = false;
    bool isDeadImmediate = false;
    // Put in the scene outside the waves' slots (a scripted test's walkers): its death and its
    // removal count in none of the battle's numbers. Cleared by Init.
    bool outsideWaves = false;
    engine::Vector3 posEffexplore;
    ZombiePart partDead = ZombiePart::None;
    // The wave's speed for this zombie; every speed change starts from it.
    float originalSpeed = 0.0f;
    // The pool that handed the zombie out, which takes it back.
    engine::Ref<ZombiePoolManager> ownerPool;

    eBossState currentBossState = eBossState::None;
    int currentArmor = 0;

    engine::Event<> OnMissPartChange;
    engine::Event<> OnZombieDestroyed;
    engine::Event<> OnZombieDie;
    engine::Event<> OnZombieInit;

protected:
    // The base's per-frame work: the hits of the last frame, the shadow, one health bar.
    void UpdateBase();
    engine::Routine DestroyedMe(float waitingTime);
    void StartDestroyedMe(float waitingTime);

private:
    bool SubHeadHP(int damage, bool deadByHead);
    // Every part but the head loses damage, then the total.
    void SubBodyAndLimbsBySkill(int damage);
    bool HasRagdollState(RagdollState state) const {
        return (static_cast<int>(myRagdollState) & static_cast<int>(state)) != 0;
    }
    void NewRagdollEffect();
    void DrawGift();
    void PlusCombo();
    void RigibodyDropPart(engine::GameObject* partObj, const engine::Vector3& vel);
    void InitShadow();
    bool isDeadHeadShot() const;
    void SetOwnColliderEnabled(bool value);
    void CacheActiveColliders();

    std::unique_ptr<ZombieStateManager> stateManager_;
    std::vector<std::unique_ptr<ZombieStateManager>> retiredStateManagers_;
};

template <class T>
void ZombieBase::SetStateManager() {
    if (stateManager_) {
        if (typeid(*stateManager_) == typeid(T)) {
            stateManager_->ReuseHandler(this);
            return;
        }
        stateManager_->Deactive();
        // The old machine may be the caller (its OnStateChanged hands the zombie over), so it
        // lives until the zombie's next step.
        retiredStateManagers_.push_back(std::move(stateManager_));
    }
    stateManager_ = std::make_unique<T>();
    stateManager_->SetHandler(this);
}

template <class T>
void ZombieStateManager::ChangeStateManager() {
    if (zombie) {
        zombie->template ChangeStateManager<T>();
    }
}

}  // namespace holdout
