#pragma once
// The base of every zombie kind: its set-up from the zombie table, the start of its action at
// a spawn point, its death and its return to the zombie pool.
//
// Until the zombies themselves exist this is the least of them: set-up is immediate, a zombie
// dies only when told to (no body parts, so no shot strikes it) and leaves the scene a while
// after its death, as the death clip would. The kinds with parts and states override it.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "game/core/framework/FastCollider.h"
#include "game/core/framework/KvUtil.h"
#include "game/enemies/ZombieModel.h"

namespace holdout {

struct ZombieRecord;
class ZombiePoolManager;

class ZombieBase : public FastColliderBody {
public:
    // Sets the zombie up as the zombie table's row zombieid, its hit points scaled by
    // biasHealth; a product below 1 gives the largest 32-bit value, so the part cannot break.
    virtual void Init(int zombieid, float biasHealth);
    // Stores the appearance and the start position and starts at once when set up, else as
    // soon as the set-up ends. True when it started.
    virtual bool StartAction(AppearanceType appType, const engine::Vector3& pos);
    // Kills the zombie and reports the death to the battle; it leaves the scene timeDestroying
    // seconds later. A second death does nothing.
    virtual void Dead(ZombiePart part, AnimSkill skill, AnimStrength strength);
    // Leaves the scene: parks at the hidden place, reports the removal to the battle and goes
    // back to its pool. Nothing when already removed.
    virtual void Despawn();
    // The route kinds take the scene's route that starts at that spawn point; others walk.
    virtual void SetRoute(int spawnPointIndex) {}
    virtual void SetSlowMotion(float animSp);
    virtual void ResumeSlowMotion();
    void SetOriginalSpeed(float speed) { originalSpeed = speed; }

    bool isDead() const;
    bool IsInitialized() const { return initialized && !isDespawned; }
    // The kind, from the zombie's table row; None before set-up.
    ZombieModel zombieModel() const;

    // No parts yet, so no shot strikes it.
    bool IsBulletHit(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, float radius,
                     std::vector<BulletHit>& bulletHits, int penetrateLimit, bool isArmorPiercing,
                     int& penetrateCount) override {
        return false;
    }

    const ZombieRecord* zombieConfig = nullptr;
    int totalHP = 0;
    int curTotalHP = 0;
    float originalSpeed = 0.0f;
    // The speed of its animations: 1 normally, lower while slowed.
    float animationSpeed = 1.0f;
    AppearanceType zombieAppType = AppearanceType::Normal;
    engine::Vector3 zombieStartPos;
    bool isStartedAction = false;
    bool isDeadAlready = false;
    bool isDespawned = false;
    bool isDestroying = false;
    bool beingSlow = false;
    bool willStartAction = false;
    // Seconds from the death to the removal: the length of the death clip.
    float timeDestroying = 1.5f;
    // The pool that handed the zombie out, which takes it back.
    engine::Ref<ZombiePoolManager> ownerPool;

    engine::Event<> OnZombieDestroyed;

protected:
    engine::Routine DestroyedMe(float waitingTime);

    bool initialized = false;
};

}  // namespace holdout
