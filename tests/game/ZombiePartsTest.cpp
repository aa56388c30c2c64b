// Body parts: a shot on a bone's detector takes the weapon's damage, a part out of health is
// lost, the body swaps to the variant without it, limbs drop, and a burst body kills at once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixture.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/config/tables/ConfigUpgradeWeapon.h"
#include "engine/pool/Pool.h"
#include "engine/resources/Templates.h"
#include "game/content/effects/EffectTemplates.h"
#include "game/content/enemies/HumanoidSkeleton.h"
#include "game/core/framework/FastCollider.h"
#include "game/core/framework/KvUtil.h"
#include "game/effects/EffectPoolManager.h"
#include "game/effects/KvEnvironment.h"
#include "game/enemies/DropPart.h"
#include "game/enemies/ZombieBone.h"
#include "game/enemies/ZombieEffect.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/enemies/ZombiePartModelData.h"
#include "game/player/weapons/GunController.h"
#include "game/progression/cloud/DeviceInfo.h"
#include "game/ui/battle/MainUIEvent.h"
#include "game/ui/battle/ShotPopup.h"
#include "game/ui/battle/ShotPopupController.h"
#include "game/ui/battle/ShowDamageController.h"

namespace holdout::testing {
namespace {

using engine::GameObject;
using engine::Vector3;
using P = ZombiePart;

// A homeless zombie whose hits take the damage off the struck part, as the base will.
class PartZombie : public ZombieBase {
public:
    void CacheStateManager() override {}
    ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Homeless; }
    bool isProtected() const override { return shielded; }
    // Both halves of a limb draw on one health value, so a hit on LeftArmBelow and one on
    // LeftArmUpper both lower curLArmHP. Whatever matches no earlier test falls to the right leg.
    // Health stops at 0: 1 left and a hit of 12 gives 0, not -11.
    void BeHit(int damage, ZombiePart part, const Vector3& pointHit, const Vector3& dir, bool isCrit) override {
        hits.push_back(damage);
        const int bit = static_cast<int>(part);
        int* health = part == P::Head                                                ? &curHeadHP
                      : (bit & (P::BodyUpper | P::BodyBelow)) != 0                   ? &curBodyHP
                      : (bit & (P::LeftArmUpper | P::LeftArmBelow)) != 0             ? &curLArmHP
                      : (bit & (P::RightArmUpper | P::RightArmBelow)) != 0           ? &curRArmHP
                      : (bit & (P::LeftLegUpper | P::LeftLegBelow)) != 0             ? &curLLegHP
                                                                                     : &curRLegHP;
        *health = std::max(0, *health - damage);
    }

    bool shielded = false;
    // The damage of every hit that got through, in order; an empty list shows that the detector
    // turned the shot away before it reached the zombie.
    std::vector<int> hits;
};

constexpr const char* kPartZombiePath = "Test/Zombie/PartZombie";

// Its template: the shared skeleton, one empty mesh child per variant, and the fourteen capsules.
void RegisterPartZombie() {
    // The builder makes a new zombie with its own bones and meshes. The colliders come last
    // because the detectors and capsules are placed on the skeleton's bones, which must exist by
    // then.
    engine::Templates::Register(kPartZombiePath, [] {
        GameObject* zombie = GameObject::Create("PartZombie");
        zombie->AddComponent<PartZombie>();
        content::BuildHumanoidSkeleton(zombie);
        // End is the bound and not a variant itself. Only Hi meshes are made, which is why
        // Variant() asks for that level too.
        for (int status = 0; status < static_cast<int>(ModelStatus::End); ++status) {
            GameObject* mesh = GameObject::Create(
                ZombieModelData::GetMeshName(ZombieModel::Homeless, ModelLOD::Hi, static_cast<ModelStatus>(status)));
            mesh->transform().SetParent(&zombie->transform(), false);
            // Every variant starts hidden, so what Shown() returns later was switched on by the
            // model code.
            mesh->SetActive(false);
        }
        zombie->AddComponent<FastCollider>()->AddColliderFast();
        return zombie;
    });
}

// Puts one zombie and a gun with known numbers into a loaded battle. Tests strike through Hit(),
// then read the result from the zombie's health fields, the visible meshes and the interface's
// records.
class ZombiePartsTest : public BattleTest {
protected:
    // The order matters: the zombie's template must be registered before it is instantiated, and
    // the battle must be loaded before the hub's player and gun can be reached.
    void SetUp() override {
        BattleTest::SetUp();
        content::RegisterEffectTemplates();
        LoadBattlePlace();
        RegisterPartZombie();
        // Damage numbers are set to show at all times, so the tests can count them through
        // Numbers().
        hub->userData.showDamageType = static_cast<int32_t>(eShowDamage::Alway);
        // The player may not hold a gun reference yet, so the gun is then searched for among the
        // player's children.
        if (!hub->player->gun) {
            hub->player->gun = hub->player->gameObject().GetComponentInChildren<GunController>(true);
        }
        gun = hub->player->gun.Get();
        ASSERT_NE(gun, nullptr);
        // A hit of 12, never critical, from the weapon's balance row.
        gun->gunConfig = &row;
        gun->damage = 12;
        gun->fatalPercent = -1.0f;
        // The scene owns the zombie; the fixture only keeps a plain pointer to it for the length
        // of one test.
        zombie = engine::Templates::Instantiate(kPartZombiePath)->GetComponent<PartZombie>();
        zombie->Init(kWalker, 1.0f);
        // A few frames pass first, so the test bodies meet a zombie that has already been updated.
        Frames(8);
    }

    // The bone's name serves as a path below the zombie's root. Null means that the bone is absent
    // or carries no detector.
    ZombiePartDetectOnHit* Detector(BonePartName bone) const {
        engine::Transform* found = zombie->transform().Find(ZombieBone::GetNameByBonePartName(bone));
        return found ? found->gameObject().GetComponent<ZombiePartDetectOnHit>() : nullptr;
    }
    // Strikes at the bone's own position, pushing along +z, and passes on the detector's answer.
    // The bone must have a detector, since the result of Detector() is used unchecked.
    bool Hit(BonePartName bone) { return Detector(bone)->BeHit(Detector(bone)->transform().position(), {0, 0, 1}); }
    // The variants shown.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const auto& mesh : zombie->skinnedMesh) {
            if (mesh && mesh->activeSelf()) {
                names.push_back(mesh->name());
            }
        }
        return names;
    }
    // Goes through the same naming function as the template, so the two agree whatever the prefix
    // or padding.
    static std::string Variant(ModelStatus status) {
        return ZombieModelData::GetMeshName(ZombieModel::Homeless, ModelLOD::Hi, status);
    }
    // A reference to the live list, so it grows with each later hit and must not be taken for a
    // snapshot.
    const std::vector<ShowDamageController::Shown>& Numbers() const {
        return GuiManager::instance()->showDamageController->shown;
    }

    // The gun holds this record's address, so a test that sets row.gunEffect changes the weapon at
    // once, and the record has to outlive the gun's use of it.
    UpgradeWeaponRecord row;
    GunController* gun = nullptr;
    PartZombie* zombie = nullptr;
};

// Thirteen bones carry the fourteen capsules, because BackCenter has two and the other twelve have
// one each. Four of the bones count as body, but bodyPart points to BackCenter alone.
TEST_F(ZombiePartsTest, TheBuildGivesFourteenCapsulesAndTheirPartsAndFindsHeadAndBody) {
    const struct {
        BonePartName bone;
        ZombiePart part;
        size_t nodes;
    } cases[] = {
        {BonePartName::Head, P::Head, 1},           {BonePartName::Pelvis, P::BodyBelow, 1},
        {BonePartName::AbdominalLowCenter, P::BodyBelow, 1}, {BonePartName::AbdominalCenter, P::BodyBelow, 1},
        {BonePartName::BackCenter, P::BodyUpper, 2},         {BonePartName::UpperArmLeft, P::LeftArmUpper, 1},
        {BonePartName::ForeArmLeft, P::LeftArmBelow, 1},     {BonePartName::UpperArmRight, P::RightArmUpper, 1},
        {BonePartName::ForeArmRight, P::RightArmBelow, 1},   {BonePartName::ThighLeft, P::LeftLegUpper, 1},
        {BonePartName::KneeLeft, P::LeftLegBelow, 1},        {BonePartName::ThighRight, P::RightLegUpper, 1},
        {BonePartName::KneeRight, P::RightLegBelow, 1},
    };
    size_t total = 0;
    for (const auto& c : cases) {
        ZombiePartDetectOnHit* detector = Detector(c.bone);
        ASSERT_NE(detector, nullptr) << static_cast<int>(c.bone);
        EXPECT_EQ(detector->part, c.part);
        EXPECT_EQ(detector->zombieRoot.Get(), &zombie->gameObject());
        EXPECT_EQ(detector->fastCollider->colliderNodes.size(), c.nodes);
        total += c.nodes;
    }
    EXPECT_EQ(total, 14u);
    EXPECT_EQ(zombie->headPart.Get(), Detector(BonePartName::Head));
    EXPECT_EQ(zombie->bodyPart.Get(), Detector(BonePartName::BackCenter));
    // Nodes are numbered across the whole body and not per bone: the head has the first, 0, and
    // the right knee the last, 13.
    EXPECT_EQ(Detector(BonePartName::Head)->fastCollider->colliderNodes[0].name, "Node 0");
    EXPECT_EQ(Detector(BonePartName::KneeRight)->fastCollider->colliderNodes[0].name, "Node 13");
    // The head's sphere sits halfway up the head, the torso's capsules across the body.
    const FastColliderNode& head = Detector(BonePartName::Head)->fastCollider->colliderNodes[0];
    const Vector3 headBone = Detector(BonePartName::Head)->transform().position();
    // The node's centre is compared in world space with the bone's origin: it must lie above it by
    // more than 0.05 and not be shifted sideways.
    EXPECT_GT(head.GetWorldCenter().y, headBone.y + 0.05f);
    EXPECT_NEAR(head.GetWorldCenter().x, headBone.x, 1e-4f);
}

// A plain hit leaves 35 - 12 = 23 on the head and records one number, not marked critical, with no
// popup. Only the second, critical hit brings a popup.
TEST_F(ZombiePartsTest, AShotOnAPartTakesTheWeaponsDamageAndShowsIt) {
    EXPECT_TRUE(Hit(BonePartName::Head));
    EXPECT_EQ(zombie->hits, std::vector<int>{12});
    EXPECT_EQ(zombie->curHeadHP, 35 - 12);
    ASSERT_EQ(Numbers().size(), 1u);
    EXPECT_EQ(Numbers()[0].damage, 12);
    EXPECT_FALSE(Numbers()[0].crit);
    EXPECT_TRUE(GuiManager::instance()->shotPopupController->shotPopup->created.empty());

    // The second shot goes to a thigh, because the zombie has to stay alive for the popup.
    gun->fatalPercent = 100.0f;
    Hit(BonePartName::ThighLeft);
    const auto& popups = GuiManager::instance()->shotPopupController->shotPopup->created;
    ASSERT_EQ(popups.size(), 1u) << "a critical hit on a living zombie";
    EXPECT_EQ(popups[0].value, ePopup::Fatal);
    EXPECT_EQ(popups[0].pos, MainUIEvent::instance()->targetPanel.Center->position() + Vector3(-0.43f, -0.1f, 0.0f));
}

TEST_F(ZombiePartsTest, ALostLowerArmStopsBothHalvesOfThatArmOnly) {
    // The arm is emptied beforehand. The hit then computes max(0, 0 - 12) = 0, and the detector
    // finds the part out of health.
    zombie->curLArmHP = 0;
    Hit(BonePartName::ForeArmLeft);
    // Only the struck half is recorded as missing, although the colliders of both halves are
    // switched off: with the forearm gone, the upper arm takes no more shots either.
    EXPECT_EQ(zombie->misspart, static_cast<int>(P::LeftArmBelow));
    EXPECT_FALSE(Detector(BonePartName::ForeArmLeft)->fastCollider->isActive);
    EXPECT_FALSE(Detector(BonePartName::UpperArmLeft)->fastCollider->isActive);
    EXPECT_TRUE(Detector(BonePartName::UpperArmRight)->fastCollider->isActive);
    EXPECT_TRUE(Detector(BonePartName::ForeArmRight)->fastCollider->isActive);
    EXPECT_EQ(Shown(), std::vector<std::string>{Variant(ModelStatus::LeftHand)});
    ASSERT_EQ(achievements->counted.size(), 1u);
    EXPECT_EQ(achievements->counted[0].type, AchievementType::CollectXXXArm);
}

// The losses add up from case to case, so the order of the rows matters: the second row expects
// RightLeg_Head because the head went in the first.
TEST_F(ZombiePartsTest, EachLostPartSwapsTheBodyToTheVariantNamedAfterTheLostOnes) {
    struct Case {
        BonePartName bone;
        // Points at the zombie's own health field, so each row empties the one that belongs to its
        // bone.
        int* health;
        ModelStatus shown;
    };
    const Case cases[] = {
        {BonePartName::Head, &zombie->curHeadHP, ModelStatus::Head},
        {BonePartName::KneeRight, &zombie->curRLegHP, ModelStatus::RightLeg_Head},
        {BonePartName::UpperArmLeft, &zombie->curLArmHP, ModelStatus::RightLeg_LeftHand_Head},
        // The head and three limbs have no variant: the last stays.
        {BonePartName::ThighLeft, &zombie->curLLegHP, ModelStatus::RightLeg_LeftHand_Head},
    };
    // Without the head the zombie is dead and takes no shots: the parts are lost directly.
    for (const Case& c : cases) {
        *c.health = 0;
        Detector(c.bone)->DoSomethingWithMyPart({0, 0, 1});
        EXPECT_EQ(Shown(), std::vector<std::string>{Variant(c.shown)}) << static_cast<int>(c.bone);
    }
}

// Either half stands for its limb: LeftLegUpper with RightArmBelow gives LeftLeg_RightHand. The
// set must match exactly, so two halves of one arm, a body part, or a fourth lost piece gives no
// variant.
TEST_F(ZombiePartsTest, TheVariantOfALostSetIsMatchedAsAWhole) {
    struct Case {
        int misspart;
        bool known;
        ModelStatus status;
    };
    const Case cases[] = {
        {0, true, ModelStatus::Full},
        {P::LeftLegUpper | P::RightArmBelow, true, ModelStatus::LeftLeg_RightHand},
        {P::LeftLegBelow | P::RightLegUpper, true, ModelStatus::Legs},
        {P::LeftArmUpper | P::RightArmUpper, true, ModelStatus::Hands},
        {P::LeftLegBelow | P::LeftArmBelow | P::RightArmUpper, true, ModelStatus::LeftLeg_Hands},
        {P::LeftLegBelow | P::RightLegBelow | P::RightArmBelow, true, ModelStatus::Legs_RightHand},
        {P::Head | P::LeftArmUpper | P::RightArmUpper, true, ModelStatus::Hands_Head},
        {P::Head | P::LeftArmUpper | P::RightArmUpper | P::LeftLegBelow, false, ModelStatus::Full},
        {P::LeftArmUpper | P::RightArmUpper | P::LeftLegBelow | P::RightLegUpper, false, ModelStatus::Full},
        {P::LeftArmUpper | P::LeftArmBelow, false, ModelStatus::Full},  // both halves of one limb
        {static_cast<int>(P::BodyUpper), false, ModelStatus::Full},
    };
    for (const Case& c : cases) {
        // Reset for each case, so an unknown set must leave it at Full and cannot pass on the
        // answer of the case before.
        ModelStatus status = ModelStatus::Full;
        EXPECT_EQ(ZombiePartDetectOnHit::ModelStatusOf(c.misspart, status), c.known) << c.misspart;
        EXPECT_EQ(status, c.status) << c.misspart;
    }
}

TEST_F(ZombiePartsTest, ABodyBurstToZeroKillsAtOnceAndOneLeftDoesNot) {
    // Back and pelvis share the body's health: 13 - 12 leaves 1 after the first hit, and max(0, 1
    // - 12) gives 0 after the second.
    zombie->curBodyHP = 13;
    Hit(BonePartName::BackCenter);
    EXPECT_EQ(zombie->curBodyHP, 1);
    EXPECT_FALSE(zombie->isDeadImmediate);
    Hit(BonePartName::Pelvis);
    EXPECT_EQ(zombie->curBodyHP, 0);
    EXPECT_TRUE(zombie->isDeadImmediate);
    EXPECT_EQ(zombie->livingState, ZombieLivingState::ZOMBIE_DYING);
    // The death is credited to the part struck last, the pelvis, and the burst is placed at that
    // bone, not at the back that took the first hit.
    EXPECT_EQ(zombie->partDead, P::BodyBelow);
    EXPECT_EQ(zombie->posEffexplore, Detector(BonePartName::Pelvis)->transform().position());
    EXPECT_EQ(zombie->misspart, 0) << "a body part never goes missing";
}

// The two refusals differ only in the returned value: false for a shielded zombie, true for a dead
// one. Neither passes on damage nor shows a number.
TEST_F(ZombiePartsTest, AProtectedLivingZombieTakesNothingADeadOneAnswersTrue) {
    zombie->shielded = true;
    EXPECT_FALSE(Hit(BonePartName::Head));
    EXPECT_TRUE(zombie->hits.empty());
    EXPECT_TRUE(Numbers().empty());
    // The shield comes down first, so that being dead is the only reason left for the second shot
    // to have no effect.
    zombie->shielded = false;
    zombie->curTotalHP = 0;
    EXPECT_TRUE(Hit(BonePartName::Head)) << "dead";
    EXPECT_TRUE(zombie->hits.empty());
    EXPECT_TRUE(Numbers().empty());
}

TEST_F(ZombiePartsTest, ADroppingWeaponLaunchesTheLimbPosedAsTheSkeleton) {
    // The limb models must be loaded before the hit, since the dropped arm is built from the HandL
    // mesh checked here.
    ZombiePartModelData::instance().InitHomeless();
    ASSERT_NE(ZombiePartModelData::instance().GetMesh(ZombieModel::Homeless, Zombie5Part::HandL), nullptr);
    row.gunEffect = static_cast<uint8_t>(GunEffect::DropPart);
    engine::Transform* upperArm = Detector(BonePartName::UpperArmLeft)->transform().parent();
    engine::Transform* foreArm = &Detector(BonePartName::ForeArmLeft)->transform();
    // A bend unlike the rest pose, so equal rotations below prove that the pose was copied and not
    // merely left at its default.
    foreArm->SetLocalRotation(engine::Quaternion::Euler(40.0f, 0.0f, 10.0f));
    // With 1 left and a hit of 5, the arm is out of health on this very shot, which is what makes
    // the weapon drop it.
    zombie->curLArmHP = 1;
    gun->damage = 5;
    Hit(BonePartName::ForeArmLeft);
    std::vector<DropPart*> dropped = engine::FindObjectsOfType<DropPart>();
    ASSERT_EQ(dropped.size(), 1u);
    const std::string path = ZombieBone::GetNameByBonePartName(BonePartName::ForeArmLeft);
    // The dropped limb has the same bone hierarchy as the zombie, so the same path finds the
    // forearm in both.
    engine::Transform* droppedForeArm = dropped[0]->transform().Find(path);
    ASSERT_NE(droppedForeArm, nullptr);
    EXPECT_EQ(droppedForeArm->localRotation(), foreArm->localRotation());
    EXPECT_EQ(dropped[0]->gameObject().layer(), static_cast<int>(KvLayer::ZombiePart));
    EXPECT_NE(dropped[0]->gameObject().GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_NE(upperArm, nullptr);
}

TEST_F(ZombiePartsTest, ABurstingWeaponSpawnsThePartBurstWhereThePartWas) {
    row.gunEffect = static_cast<uint8_t>(GunEffect::ExplosePart);
    // 1 left against a hit of 12 empties the leg at once, so a single shot brings the burst.
    zombie->curRLegHP = 1;
    Hit(BonePartName::ThighRight);
    const std::string burst = KvUtil::GetPathEffByID(EffectID::ZombiePartDead);
    bool found = false;
    engine::Pool* effects = engine::PoolManager::Get(EffectPoolManager::kPoolName);
    ASSERT_NE(effects, nullptr);
    for (engine::GameObject* effect : effects->Spawned()) {
        // Positions are compared exactly, and one match is enough, since other effects of the same
        // shot may be in the pool.
        found = found || effect->transform().position() == Detector(BonePartName::ThighRight)->transform().position();
    }
    EXPECT_TRUE(found) << burst;
}

// Limbs dropped at the zombie as a weapon's push drops them, with no push: they fall under gravity.
std::vector<engine::Ref<DropPart>> DropLimbs(ZombieBase& zombie, int count) {
    ZombiePartModelData::instance().InitHomeless();
    std::vector<engine::Ref<DropPart>> limbs;
    for (int i = 0; i < count; ++i) {
        // LoadModel hands the new limb back through this reference; it starts as null so that a
        // failed load can be told apart.
        GameObject* limb = nullptr;
        ZombiePartModelData::instance().LoadModel(ZombieModel::Homeless, Zombie5Part::HandL, &zombie, limb);
        if (limb) {
            // The body makes the limb fall; an existing one is reused, so a limb never gets two.
            limb->FindOrAddComponent<engine::Rigidbody>();
            limbs.emplace_back(limb->GetComponent<DropPart>());
        }
    }
    return limbs;
}

// Counts at 60 frames a second. The cast cuts off the fraction and the 1 makes up for it: 1.99 s
// is 119.4, cut to 119, and gives 120 frames.
int FramesOf(float seconds) { return static_cast<int>(seconds * 60.0f) + 1; }

// Follows one limb through its stages: falling, lying, sinking, destroyed. Each wait is bounded by
// that stage's own constant, so a limb stuck in a stage fails the test instead of hanging it.
TEST_F(ZombiePartsTest, ADroppedLimbLiesAtRestThenSinksOutOfSightAndIsGone) {
    const std::vector<engine::Ref<DropPart>> limbs = DropLimbs(*zombie, 1);
    ASSERT_EQ(limbs.size(), 1u);
    const engine::Ref<DropPart> limb = limbs[0];
    ASSERT_TRUE(RunUntil([&] { return limb->stage() == DropPart::Stage::Lying; }, FramesOf(DropPart::kMostFallSeconds)));
    const float restY = limb->transform().position().y;
    // Stops ten frames short of the lying time, so the limb must still be at rest at the height it
    // landed on.
    Frames(FramesOf(DropPart::kLieSeconds) - 10);
    ASSERT_TRUE(limb);
    EXPECT_EQ(limb->stage(), DropPart::Stage::Lying);
    EXPECT_NEAR(limb->transform().position().y, restY, 0.01f) << "it lies where it came to rest";
    float lowestY = restY;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (limb) {
                // The height has to be noted while the limb exists, as it cannot be read after the
                // last frame; the final value kept is the lowest one seen.
                lowestY = limb->transform().position().y;
            }
            return !limb;
        },
        FramesOf(DropPart::kSinkSeconds) + 20));
    // The last height is read before the limb goes, so it may fall just short of the full depth;
    // 95 percent of it is enough.
    EXPECT_LT(lowestY, restY - DropPart::kSinkMetres * 0.95f) << "it sinks through the floor before it goes";
    EXPECT_EQ(DropPart::InSceneCount(), 0);
}

TEST_F(ZombiePartsTest, LimbsBeyondTheDevicesCapSendTheOldestSinkingAndLeaveTheCap) {
    // The device level is shared by the whole process, so it is kept here and put back at the end.
    const PerformanceLevel before = DeviceInfo::instance().performanceLevel();
    for (PerformanceLevel level : {PerformanceLevel::Low, PerformanceLevel::Medium, PerformanceLevel::High}) {
        SCOPED_TRACE(static_cast<int>(level));
        DeviceInfo::instance().SetPerformanceLevel(level);
        const int cap = DropPart::LimbCap();
        constexpr int kBeyond = 3;
        const std::vector<engine::Ref<DropPart>> limbs = DropLimbs(*zombie, cap + kBeyond);
        ASSERT_EQ(static_cast<int>(limbs.size()), cap + kBeyond);
        // No frame has run since the drops, so a limb leaves this count as soon as it is sent
        // sinking, not when it is destroyed.
        EXPECT_EQ(DropPart::LyingCount(), cap);
        for (int i = 0; i < cap + kBeyond; ++i) {
            // The oldest go first. Were the cap 10, 13 limbs would be dropped, with 0 to 2 sinking
            // and 3 to 12 staying.
            EXPECT_EQ(limbs[static_cast<size_t>(i)]->stage() == DropPart::Stage::Sinking, i < kBeyond) << "limb " << i;
        }
        // Long enough for the three sinking limbs to go, but not for the others to finish lying,
        // so exactly the cap remains.
        Frames(FramesOf(DropPart::kSinkSeconds) + 2);
        EXPECT_EQ(DropPart::InSceneCount(), cap);
        for (const engine::Ref<DropPart>& limb : limbs) {
            if (limb) {
                // Removed at once and not at the end of a frame, because the next level counts
                // limbs from zero. The references to the sunken ones are empty by now and are
                // skipped.
                engine::Object::DestroyImmediate(&limb->gameObject());
            }
        }
        ASSERT_EQ(DropPart::InSceneCount(), 0);
    }
    DeviceInfo::instance().SetPerformanceLevel(before);
}

TEST_F(ZombiePartsTest, APausedBattleKeepsItsLimbs) {
    const std::vector<engine::Ref<DropPart>> limbs = DropLimbs(*zombie, 2);
    ASSERT_EQ(limbs.size(), 2u);
    // Both limbs get the full falling time, so they are at rest before the pause begins.
    Frames(FramesOf(DropPart::kMostFallSeconds));
    hub->PauseGame();
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    // Twice the time a limb needs to lie and sink. Had the limbs counted frames or real time
    // instead of scaled time, they would be gone by now.
    Frames(FramesOf(DropPart::kLieSeconds + DropPart::kSinkSeconds) * 2);
    for (const engine::Ref<DropPart>& limb : limbs) {
        ASSERT_TRUE(limb);
        EXPECT_EQ(limb->stage(), DropPart::Stage::Lying);
    }
    hub->ResumeGame();
    Frames(FramesOf(DropPart::kLieSeconds + DropPart::kSinkSeconds));
    EXPECT_EQ(DropPart::InSceneCount(), 0) << "resumed, they leave in their time";
}

// The fixture's zombie is already in the scene with its capsules, and the spawned list is empty
// all the same. The centre at zero is the point from which the critical popup's offset is
// measured.
TEST_F(ZombiePartsTest, TheStandInsStartEmpty) {
    EXPECT_TRUE(KvEnvironment::instance()->fastColliderSpawned.empty());
    ASSERT_TRUE(MainUIEvent::instance()->targetPanel.Center);
    EXPECT_EQ(MainUIEvent::instance()->targetPanel.Center->localPosition(), Vector3::zero());
}

}  // namespace
}  // namespace holdout::testing
