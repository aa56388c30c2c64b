#pragma once
// Tells which body part a hit on a bone's collider struck, and takes the hit: rolls the
// weapon's damage, shows it, hands it to the zombie, and when the part's health has run out
// marks the part missing, swaps the model for the variant without it, drops or bursts the
// limb, and kills the zombie when its body bursts. The detectors of a lost limb stop taking hits.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "game/enemies/ZombieModel.h"

namespace holdout {

class FastCollider;
class ZombieBase;

class ZombiePartDetectOnHit : public engine::Behaviour {
public:
    // Takes a shot on this part; false only when the zombie is protected and alive.
    bool BeHit(const engine::Vector3& pointHit, const engine::Vector3& dir);
    void CallMyPartHit(const engine::Vector3& pointHit, const engine::Vector3& dir);
    void DoSomethingWithMyPart(const engine::Vector3& dir);

    // Whether the part's health has run out; the halves of a limb share one value.
    static bool IsPartDead(ZombiePart part, const ZombieBase* mZombie);
    // Shows the variant without the lost limbs and head; a set with no variant changes nothing.
    static void CalReloadModel(int misspart, engine::GameObject* zombieRoot);
    // The variant of a set of lost parts; none for a set without one.
    static bool ModelStatusOf(int misspart, ModelStatus& status);
    bool NeedDetectWithMissPart(int misspart) const;

    void EnableDetect();
    void DisableDetect();
    // Takes the collider of the same object (for detectors made at run time).
    void Init();
    void OnZombieInit() { EnableDetect(); }
    void ResetDetect() { EnableDetect(); }
    void OnMissPartChange();

    void Start() override;

    // The zombie above, or none.
    ZombieBase* Zombie() const;

    ZombiePart part = ZombiePart::None;
    // The zombie's root object, which carries its ZombieBase.
    engine::Ref<engine::GameObject> zombieRoot;
    engine::Ref<FastCollider> fastCollider;
    // The last screen place of the critical popup.
    engine::Vector3 temp;
};

}  // namespace holdout
