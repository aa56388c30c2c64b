/*
 * Carries a shot from the body part it struck to the zombie that owns the part. BeHit is the
 * entry: for a living, unprotected zombie, CallMyPartHit passes on the gun's damage, and
 * DoSomethingWithMyPart then reads the hit points left to remove the part, change the mesh
 * variant, count quests or kill the zombie. The lost parts are kept as bits in the zombie's
 * misspart, and its change event lets the subscribed detectors switch themselves off. Start links
 * a detector to its zombie and subscribes it.
 */
#include "game/enemies/ZombiePartDetectOnHit.h"

#include <array>
#include <string>
#include <string_view>

#include "game/config/tables/ConfigUpgradeWeapon.h"
#include "game/config/tables/GunType.h"
#include "game/core/framework/FastCollider.h"
#include "game/core/hub/KvSystem.h"
#include "game/effects/SoundManager.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieEffect.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/player/controller/PlayerController.h"
#include "game/player/weapons/GunController.h"
#include "game/progression/quests/KvAchievementManager.h"
#include "game/progression/quests/QuestManager.h"
#include "game/ui/battle/MainUIEvent.h"
#include "game/ui/battle/ShotPopup.h"
#include "game/ui/battle/ShotPopupController.h"
#include "game/ui/framework/GuiManager.h"

namespace holdout {

namespace {

using P = ZombiePart;

// Each mask covers both halves of a limb: the left arm is 8 | 16 = 24, the right arm 96, the left
// leg 384, the right leg 1536. The two body halves give 6.
constexpr int kLeftArm = P::LeftArmUpper | P::LeftArmBelow;
constexpr int kRightArm = P::RightArmUpper | P::RightArmBelow;
constexpr int kLeftLeg = P::LeftLegUpper | P::LeftLegBelow;
constexpr int kRightLeg = P::RightLegUpper | P::RightLegBelow;
constexpr int kBody = P::BodyUpper | P::BodyBelow;
constexpr int kHead = static_cast<int>(P::Head);

// The critical popup's place beside the aim mark's centre.
constexpr engine::Vector3 kFatalOffset{-0.43f, -0.1f, 0.0f};

// The variants by name, indexed by ModelStatus.
constexpr std::array<std::string_view, static_cast<size_t>(ModelStatus::End)> kStatusNames{
    "",
    "RightLeg",
    "LeftLeg",
    "Legs",
    "RightHand",
    "RightLeg_RightHand",
    "LeftLeg_RightHand",
    "Legs_RightHand",
    "RightLeg_LeftHand",
    "LeftLeg_LeftHand",
    "Legs_LeftHand",
    "LeftHand",
    "RightLeg_Hands",
    "LeftLeg_Hands",
    "Head",
    "RightLeg_Head",
    "LeftLeg_Head",
    "Legs_Head",
    "RightHand_Head",
    "RightLeg_RightHand_Head",
    "LeftLeg_RightHand_Head",
    "LeftHand_Head",
    "RightLeg_LeftHand_Head",
    "LeftLeg_LeftHand_Head",
    "Hands_Head",
    "Hands",
};

// At most one half of the limb is missing; both halves is no limb set a variant knows.
bool OneHalfAtMost(int misspart, int limb) { return (misspart & limb) != limb; }

// Joins words with single underscores and skips empty ones, so "Legs", "" and "Head" give
// "Legs_Head", the form used in kStatusNames.
void Append(std::string& name, std::string_view word) {
    if (word.empty()) {
        return;
    }
    if (!name.empty()) {
        name += '_';
    }
    name += word;
}

// Null when the hub, the player or the gun is missing. Callers then go on with zero damage and the
// effect whose value is 0.
GunController* PlayersGun() {
    KvSystem* hub = KvSystem::FindInstance();
    return hub && hub->player ? hub->player->gun.Get() : nullptr;
}

GunEffect PlayersGunEffect() {
    const GunController* gun = PlayersGun();
    return gun && gun->gunConfig ? static_cast<GunEffect>(gun->gunConfig->gunEffect) : GunEffect{};
}

bool Drops(GunEffect effect) { return effect == GunEffect::DropPart || effect == GunEffect::CritDropPart; }
bool Bursts(GunEffect effect) { return effect == GunEffect::ExplosePart || effect == GunEffect::CritExplosePart; }

void RecachePool() {
    KvSystem* hub = KvSystem::FindInstance();
    if (hub && hub->zombilePool) {
        hub->zombilePool->CacheActiveColliders();
    }
}

}  // namespace

ZombieBase* ZombiePartDetectOnHit::Zombie() const {
    return zombieRoot ? zombieRoot->GetComponent<ZombieBase>() : nullptr;
}

void ZombiePartDetectOnHit::Start() {
    fastCollider = gameObject().GetComponent<FastCollider>();
    if (!zombieRoot && transform().parent()) {
        zombieRoot = &transform().parent()->gameObject();
    }
    // Climbs to the nearest ancestor with a ZombieBase. If there is none, zombieRoot ends at the
    // topmost object, Zombie() gives null and the detector subscribes to nothing.
    while (zombieRoot && !zombieRoot->GetComponent<ZombieBase>() && zombieRoot->transform().parent()) {
        zombieRoot = &zombieRoot->transform().parent()->gameObject();
    }
    ZombieBase* zombie = Zombie();
    if (!zombie) {
        return;
    }
    if (part == P::BodyUpper) {
        zombie->bodyPart = this;
    } else if (part == P::Head) {
        zombie->headPart = this;
    }
    // Removing before adding keeps a single subscription if Start runs again; otherwise the
    // handlers would be called twice per event.
    zombie->OnZombieInit.Remove(this, &ZombiePartDetectOnHit::OnZombieInit);
    zombie->OnZombieInit.Add(this, &ZombiePartDetectOnHit::OnZombieInit);
    zombie->OnMissPartChange.Remove(this, &ZombiePartDetectOnHit::OnMissPartChange);
    zombie->OnMissPartChange.Add(this, &ZombiePartDetectOnHit::OnMissPartChange);
}

void ZombiePartDetectOnHit::Init() { fastCollider = gameObject().GetComponent<FastCollider>(); }

// False is returned only for a zombie that is alive and protected. A missing or already dead
// zombie gives true, although nothing is done to it.
bool ZombiePartDetectOnHit::BeHit(const engine::Vector3& pointHit, const engine::Vector3& dir) {
    ZombieBase* zombie = Zombie();
    if (!zombie) {
        return true;
    }
    // Both states are read before the damage is passed on, so a shot that kills still returns
    // true.
    const bool dead = zombie->isDead();
    const bool protectedAlive = zombie->isProtected() && !dead;
    if (!dead && !zombie->isProtected()) {
        // The damage has to come first, because the next call decides from the hit points that
        // remain after this shot.
        CallMyPartHit(pointHit, dir);
        DoSomethingWithMyPart(dir);
    }
    return !protectedAlive;
}

void ZombiePartDetectOnHit::CallMyPartHit(const engine::Vector3& pointHit, const engine::Vector3& dir) {
    ZombieBase* zombie = Zombie();
    if (!zombieRoot) {
        return;
    }
    // Without a gun this stays false and the damage is 0, but the damage popup and the zombie's
    // BeHit still run with those values.
    bool isCrit = false;
    GunController* gun = PlayersGun();
    const int damage = gun ? gun->GetDamage(isCrit) : 0;
    if (GuiManager* gui = GuiManager::FindInstance()) {
        gui->ShowDamage(damage, isCrit, pointHit);
    }
    if (isCrit && zombie && !zombie->isDead()) {
        MainUIEvent* screen = MainUIEvent::FindInstance();
        GuiManager* gui = GuiManager::FindInstance();
        if (screen && screen->targetPanel.Center && gui && gui->shotPopupController &&
            gui->shotPopupController->shotPopup) {
            temp = screen->targetPanel.Center->position() + kFatalOffset;
            gui->shotPopupController->shotPopup->CreateShotEffect(ePopup::Fatal, temp, 0);
        }
    }
    if (zombie) {
        // The zombie is told last, so the isDead test above describes it before this shot, and a
        // critical hit that kills still gets its popup.
        zombie->BeHit(damage, part, pointHit, dir, isCrit);
    }
}

void ZombiePartDetectOnHit::DoSomethingWithMyPart(const engine::Vector3& dir) {
    ZombieBase* zombie = Zombie();
    const GunEffect effect = PlayersGunEffect();
    if (zombie && IsPartDead(part, zombie)) {
        // The bit must be set before the event and the model change: the detectors' handlers and
        // the choice of the variant both read misspart.
        zombie->misspart |= static_cast<int>(part);
        zombie->CallOnMissPartChange();
        CalReloadModel(zombie->misspart, zombieRoot.Get());
        if (Drops(effect)) {
            zombie->DropPart(part, dir);
        } else if (Bursts(effect)) {
            ZombieEffect::instance().PlayEffectZombiePartDead(transform().position());
        }
        SoundManager::instance()->ZombieExplosivePart(part);
        KvSystem* hub = KvSystem::FindInstance();
        const int bit = static_cast<int>(part);
        const bool arm = (bit & (kLeftArm | kRightArm)) != 0;
        const bool leg = (bit & (kLeftLeg | kRightLeg)) != 0;
        // Losing the head counts for neither quest nor achievement. Inside this block a part that
        // is not an arm must be a leg, so testing arm alone is enough.
        if (hub && (arm || leg)) {
            if (hub->questManager) {
                hub->questManager->Counter(arm ? QuestType::ZombieArms : QuestType::ZombieLegs);
            }
            if (hub->achievementManager) {
                hub->achievementManager->Counter(arm ? AchievementType::CollectXXXArm : AchievementType::CollectXXXLeg);
            }
        }
    }
    // IsPartDead is false for both body halves, so their end is decided here. The test is for
    // exactly 0, which relies on curBodyHP stopping there and not going below.
    if (zombie && (part == P::BodyBelow || part == P::BodyUpper) && zombie->curBodyHP == 0) {
        // Read once before DropPart, so the burst and DeadImmediate use the place where the part
        // was at the hit.
        const engine::Vector3 position = transform().position();
        if (Drops(effect)) {
            zombie->DropPart(part, dir);
            ZombieEffect::instance().PlayEffectZombiePartDead(position);
        } else if (Bursts(effect)) {
            ZombieEffect::instance().PlayEffectZombiePartDead(position);
        }
        zombie->DeadImmediate(position, part);
    }
    // The steps above may have switched detectors off or killed the zombie, so the pool's cached
    // colliders are refreshed after them.
    RecachePool();
}

// A counter below 1 means the part is gone. Both halves of a limb share one counter, so with
// curLArmHP at 0 the answer is true for LeftArmUpper and LeftArmBelow alike. The body halves,
// Shield, Stone, Enviroment and Hat have no counter here and give false.
bool ZombiePartDetectOnHit::IsPartDead(ZombiePart part, const ZombieBase* mZombie) {
    if (!mZombie) {
        return false;
    }
    const int bit = static_cast<int>(part);
    if (part == P::Head) {
        return mZombie->curHeadHP < 1;
    }
    if ((bit & kLeftArm) != 0) {
        return mZombie->curLArmHP < 1;
    }
    if ((bit & kRightArm) != 0) {
        return mZombie->curRArmHP < 1;
    }
    if ((bit & kLeftLeg) != 0) {
        return mZombie->curLLegHP < 1;
    }
    if ((bit & kRightLeg) != 0) {
        return mZombie->curRLegHP < 1;
    }
    return false;
}

// Builds the variant's name in the order legs, arms, head and looks up its index. RightLegUpper,
// LeftArmUpper and Head are 512 | 8 | 1 = 521, which gives "RightLeg_LeftHand_Head", entry 22. On
// failure status is left untouched.
bool ZombiePartDetectOnHit::ModelStatusOf(int misspart, ModelStatus& status) {
    const int limbs = kHead | kLeftArm | kRightArm | kLeftLeg | kRightLeg;
    // Refuses a set with a bit outside the limbs, such as BodyUpper, or with both halves of one
    // limb, such as 24 for the left arm.
    if ((misspart & ~limbs) != 0 || !OneHalfAtMost(misspart, kLeftArm) || !OneHalfAtMost(misspart, kRightArm) ||
        !OneHalfAtMost(misspart, kLeftLeg) || !OneHalfAtMost(misspart, kRightLeg)) {
        return false;
    }
    const bool leftLeg = (misspart & kLeftLeg) != 0;
    const bool rightLeg = (misspart & kRightLeg) != 0;
    const bool leftArm = (misspart & kLeftArm) != 0;
    const bool rightArm = (misspart & kRightArm) != 0;
    std::string name;
    Append(name, leftLeg && rightLeg ? "Legs" : rightLeg ? "RightLeg" : leftLeg ? "LeftLeg" : "");
    Append(name, leftArm && rightArm ? "Hands" : rightArm ? "RightHand" : leftArm ? "LeftHand" : "");
    Append(name, (misspart & kHead) != 0 ? "Head" : "");
    // With nothing missing the name is empty and matches entry 0, Full.
    for (size_t value = 0; value < kStatusNames.size(); ++value) {
        if (kStatusNames[value] == name) {
            status = static_cast<ModelStatus>(value);
            return true;
        }
    }
    // Some sets have no variant: both legs and both arms give "Legs_Hands", which is not in the
    // table.
    return false;
}

void ZombiePartDetectOnHit::CalReloadModel(int misspart, engine::GameObject* zombieRoot) {
    ModelStatus status = ModelStatus::Full;
    // Without a matching variant the zombie keeps the meshes it is showing.
    if (!ModelStatusOf(misspart, status) || !zombieRoot) {
        return;
    }
    ZombieBase* zombie = zombieRoot->GetComponent<ZombieBase>();
    if (!zombie) {
        return;
    }
    ZombieModelData::instance().ActivateModel(zombie->zombieModel(), status, zombie);
}

bool ZombiePartDetectOnHit::NeedDetectWithMissPart(int misspart) const {
    const int bit = static_cast<int>(part);
    if ((misspart & bit) != 0) {
        return false;
    }
    // Losing one half of a limb or of the body also ends detection on the other half: with
    // misspart 8, LeftArmBelow is no longer needed, while RightArmUpper still is. Parts outside
    // these masks, such as Head, depend on their own bit alone.
    for (int whole : {kBody, kLeftArm, kRightArm, kLeftLeg, kRightLeg}) {
        if ((bit & whole) != 0 && (misspart & whole) != 0) {
            return false;
        }
    }
    return true;
}

void ZombiePartDetectOnHit::EnableDetect() {
    if (fastCollider) {
        fastCollider->isActive = true;
    }
}

void ZombiePartDetectOnHit::DisableDetect() {
    if (fastCollider) {
        fastCollider->isActive = false;
    }
}

// Only switches the detector off. When bits of misspart are cleared again, this handler does not
// switch it back on; that takes a call to EnableDetect.
void ZombiePartDetectOnHit::OnMissPartChange() {
    const ZombieBase* zombie = Zombie();
    if (zombie && !NeedDetectWithMissPart(zombie->misspart) && fastCollider && fastCollider->isActive) {
        DisableDetect();
    }
}

}  // namespace holdout
