// The walkers' bodies and the pool's hit volumes: templates loaded for the battle's kinds,
// the volumes of the zombies out and of the walls cached, lightning chained from zombie to
// zombie, and a shot through a walker's head reaching its head detector.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixture.h"
#include "engine/anim/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Templates.h"
#include "game/core/framework/FastCollider.h"
#include "game/core/framework/KvUtil.h"
#include "game/enemies/DropPart.h"
#include "game/enemies/FastColliderWallGroup.h"
#include "game/enemies/ZombieBone.h"
#include "game/enemies/ZombieKinds.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/enemies/ZombiePartModelData.h"
#include "game/enemies/ZombieWalkingBase.h"
#include "game/player/weapons/GunController.h"
#include "game/ui/battle/ShowDamageController.h"
#include "game/ui/loading/LoadingManager.h"

namespace holdout::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// The walker kinds whose templates, meshes and limbs the tests below go through one by one. Dog
// stands outside this list and serves as the kind that should have nothing.
constexpr ZombieModel kWalkers[] = {ZombieModel::Homeless, ZombieModel::Machinist, ZombieModel::Policeman};

// The fixture loads nothing in a set-up of its own. A test that uses the pool calls PrepareKinds
// first and then picks a checked or an unchecked LoadZombiePrefabs, because the checked load and
// the clear both depend on what the prepared battle can spawn.
class ZombieBodiesTest : public BattleTest {
protected:
    // The three-wave battle's kinds: walkers, mechanics and cops.
    void PrepareKinds() {
        // The mission is selected before the calls below, which set up the place, the data and the
        // waves of that battle.
        hub->curMissionSelect = kThreeWaveBattle;
        LoadBattlePlace();
        gameplay->InitBattleData();
        gameplay->InitZombieWaves();
        // Fills in a gun reference that is still empty by searching the player's children,
        // inactive ones included, so a shot test can set the weapon's damage.
        if (!hub->player->gun) {
            hub->player->gun = hub->player->gameObject().GetComponentInChildren<GunController>(true);
        }
    }
    // Spawns with the plain walker's row, whatever the kind. The kind's template has to be loaded
    // first, as the result is null when the pool hands out no object. The true is the flag the
    // cache test turns to false to get a zombie left out of the volumes.
    ZombieBase* Walker(ZombieModel kind, const Vector3& at) {
        GameObject* object = pool()->SpawnZombieType(static_cast<int>(kind), kWalker, at, true, 1.0f);
        return object ? object->GetComponent<ZombieBase>() : nullptr;
    }
    // KvUtil's casts take plain pointers while the pool hands out Refs. The order is kept and
    // nothing is owned, so the result is good only while the colliders live.
    static std::vector<FastCollider*> Raw(const std::vector<engine::Ref<FastCollider>>& list) {
        std::vector<FastCollider*> raw;
        for (const auto& collider : list) {
            raw.push_back(collider.Get());
        }
        return raw;
    }
    // Looks the bone up by the name ZombieBone gives it and takes the detector on that same
    // object. Null when the bone or its detector is missing.
    static ZombiePartDetectOnHit* Detector(ZombieBase* zombie, BonePartName bone) {
        engine::Transform* found = zombie->transform().Find(ZombieBone::GetNameByBonePartName(bone));
        return found ? found->gameObject().GetComponent<ZombiePartDetectOnHit>() : nullptr;
    }
};

TEST_F(ZombieBodiesTest, TheCheckedLoadTakesOnlyTheBattlesKindsAndParksThemOutOfView) {
    PrepareKinds();
    pool()->LoadZombiePrefabs(true);
    for (const ZombieKind& kind : ZombieKinds::All()) {
        // A kind belongs to the battle when at least one of it may be out at a time. The path
        // check below excuses kinds that have no template to load.
        const bool allowed = gameplay->MaxZombieSpawnInBattle(static_cast<int>(kind.model)) > 0;
        EXPECT_EQ(pool()->HasTemplate(kind.model), allowed && !kind.templatePath.empty()) << static_cast<int>(kind.model);
        if (GameObject* model = pool()->Template(kind.model)) {
            EXPECT_EQ(model->transform().position(), ZombiePoolManager::kTemplatePlace);
        }
    }
    // Named kinds back up the loop: if the battle allowed nothing and nothing were loaded, the
    // loop alone would still pass.
    EXPECT_TRUE(pool()->HasTemplate(ZombieModel::Policeman));
    EXPECT_TRUE(pool()->HasTemplate(ZombieModel::Machinist));
    EXPECT_FALSE(pool()->HasTemplate(ZombieModel::Dog));
}

TEST_F(ZombieBodiesTest, TheClearKeepsOnlyTheTemplatesOfTheBattlesKinds) {
    PrepareKinds();
    // Loads without asking the battle, so there are unwanted templates for the clear to remove.
    pool()->LoadZombiePrefabs(false);
    int loaded = 0;
    for (const ZombieKind& kind : ZombieKinds::All()) {
        loaded += pool()->HasTemplate(kind.model) ? 1 : 0;
    }
    // Pins the number of kinds with a template, so giving a further kind its template means
    // raising this count.
    EXPECT_EQ(loaded, 11) << "unchecked, every kind with a template";
    pool()->ClearZombiePrefabs();
    for (const ZombieKind& kind : ZombieKinds::All()) {
        // No template path is asked about here, unlike in the checked load's test, so this holds
        // only while each kind this battle spawns has a template.
        EXPECT_EQ(pool()->HasTemplate(kind.model), gameplay->MaxZombieSpawnInBattle(static_cast<int>(kind.model)) > 0)
            << static_cast<int>(kind.model);
    }
}

TEST_F(ZombieBodiesTest, AWalkerTemplateCarriesItsBodyVolumesAndEveryVariant) {
    for (ZombieModel kind : kWalkers) {
        // Read straight from the template store without a pool or a battle, so the checks see the
        // template itself and not a spawned copy.
        GameObject* model = engine::Templates::LoadTemplate(ZombieKinds::Of(kind).templatePath);
        ASSERT_NE(model, nullptr);
        EXPECT_FALSE(ZombieKinds::Of(kind).isStandIn);
        EXPECT_EQ(model->layer(), static_cast<int>(KvLayer::Zombie));
        EXPECT_NE(model->transform().Find("Shadow"), nullptr);
        EXPECT_NE(model->GetComponent<engine::BoxCollider>(), nullptr);
        EXPECT_NE(model->GetComponent<engine::Animation>(), nullptr);
        EXPECT_NE(model->GetComponent<ZombieWalkingBase>()->headCollider.Get(), nullptr);
        // One FastCollider can hold several nodes, so the nodes are summed instead of the
        // colliders. Thirteen detectors carry fourteen nodes because the chest has two.
        size_t nodes = 0;
        for (FastCollider* collider : model->GetComponentsInChildren<FastCollider>(true)) {
            nodes += collider->colliderNodes.size();
        }
        EXPECT_EQ(nodes, 14u);
        EXPECT_EQ(model->GetComponentsInChildren<ZombiePartDetectOnHit>(true).size(), 13u) << "two capsules on the chest";
        // Runs up to End, so a new ModelStatus value needs its own high-detail mesh in each of
        // these templates.
        for (int status = 0; status < static_cast<int>(ModelStatus::End); ++status) {
            const std::string name = ZombieModelData::GetMeshName(kind, ModelLOD::Hi, static_cast<ModelStatus>(status));
            engine::Transform* mesh = model->transform().Find(name);
            ASSERT_NE(mesh, nullptr) << name;
            EXPECT_NE(mesh->gameObject().GetComponent<engine::SkinnedMeshRenderer>(), nullptr);
        }
    }
}

TEST_F(ZombieBodiesTest, TheLoadingsFindTheDissolveMaterialAndEveryLimbOfTheThreeModels) {
    ZombieModelData::instance().InitMaterial();
    EXPECT_NE(ZombieModelData::instance().matDissolve, nullptr);
    ZombiePartModelData& limbs = ZombiePartModelData::instance();
    // Each kind's limbs have their own init call, and GetMesh is asked only after all three have
    // run.
    limbs.InitHomeless();
    limbs.InitMachinist();
    limbs.InitPoliceman();
    for (ZombieModel kind : kWalkers) {
        for (int part = static_cast<int>(Zombie5Part::Head); part < static_cast<int>(Zombie5Part::End); ++part) {
            GameObject* limb = limbs.GetMesh(kind, static_cast<Zombie5Part>(part));
            ASSERT_NE(limb, nullptr) << static_cast<int>(kind) << " " << part;
            EXPECT_NE(limb->GetComponent<DropPart>(), nullptr);
        }
    }
    // A kind without limbs answers null instead of lending another kind's mesh.
    EXPECT_EQ(limbs.GetMesh(ZombieModel::Dog, Zombie5Part::Head), nullptr);
}

TEST_F(ZombieBodiesTest, ASetUpWalkerShowsItsFullBodyOnly) {
    PrepareKinds();
    pool()->LoadZombiePrefabs(false);
    for (ZombieModel kind : kWalkers) {
        ZombieBase* walker = Walker(kind, {0, 0, -10});
        // A walker waits for its start before its last set-up step shows the body.
        walker->StartAction(AppearanceType::Normal, {0, 0, -10});
        ASSERT_TRUE(RunUntil([&] { return walker->isStartedAction; }, 10));
        ASSERT_EQ(walker->skinnedMesh.size(), 1u);
        EXPECT_EQ(walker->skinnedMesh[0]->name(), ZombieModelData::GetMeshName(kind, ModelLOD::Hi, ModelStatus::Full));
        // The template holds a mesh for each status, so the body looks right only if exactly one
        // is active. Activity is taken in the hierarchy, which also discounts a mesh under a
        // switched-off parent.
        int active = 0;
        for (auto* renderer : walker->gameObject().GetComponentsInChildren<engine::SkinnedMeshRenderer>()) {
            active += renderer->gameObject().activeInHierarchy() ? 1 : 0;
        }
        EXPECT_EQ(active, 1);
    }
}

TEST_F(ZombieBodiesTest, AWalkerBackFromThePoolHasEveryPartAgain) {
    PrepareKinds();
    pool()->LoadZombiePrefabs(true);
    ZombieBase* walker = Walker(ZombieModel::Homeless, {0, 0, -10});
    FinishZombieSetUp();
    // The arm's health is emptied by hand, so the detector's part handling finds a lost limb
    // without a shot having to do the damage.
    walker->curLArmHP = 0;
    Detector(walker, BonePartName::ForeArmLeft)->DoSomethingWithMyPart({0, 0, 1});
    ASSERT_NE(walker->misspart, 0);
    // Hitting the forearm also switches off the upper arm's volume. The loss is asserted first,
    // since otherwise the recovery below would prove nothing.
    ASSERT_FALSE(Detector(walker, BonePartName::UpperArmLeft)->fastCollider->isActive);
    walker->Despawn();
    // The pointer must be the same one: a newly made zombie would have all its parts anyway.
    ASSERT_EQ(Walker(ZombieModel::Homeless, {0, 0, -10}), walker) << "the same pooled zombie";
    FinishZombieSetUp();
    EXPECT_EQ(walker->misspart, 0);
    EXPECT_TRUE(Detector(walker, BonePartName::UpperArmLeft)->fastCollider->isActive);
    // Its last set-up step, which shows the body, waits for its start.
    walker->StartAction(AppearanceType::Normal, {0, 0, -10});
    ASSERT_TRUE(RunUntil([&] { return walker->isStartedAction; }, 10));
    ASSERT_EQ(walker->skinnedMesh.size(), 1u);
    // The mesh name is written out instead of asked from GetMeshName, so a change in the naming
    // shows up here.
    EXPECT_EQ(walker->skinnedMesh[0]->name(), "ZM_Cutoff_0000_H");
}

TEST_F(ZombieBodiesTest, AShotThroughAWalkersHeadReachesItsHeadDetectorWithTheWeaponsDamage) {
    PrepareKinds();
    pool()->LoadZombiePrefabs(true);
    // The damage is read back from the damage display, so the display is switched on for all hits.
    hub->userData.showDamageType = static_cast<int32_t>(eShowDamage::Alway);
    hub->player->gun->damage = 17;
    // A negative chance keeps the roll from turning critical, so the number shown stays 17.
    hub->player->gun->fatalPercent = -1.0f;
    ZombieBase* walker = Walker(ZombieModel::Homeless, {0, 0, -10});
    FinishZombieSetUp();
    walker->StartAction(AppearanceType::Normal, {0, 0, -10});
    const Vector3 head = walker->headCollider->colliderNodes[0].GetWorldCenter();
    // The shot starts at the head's own height and runs level, which keeps it clear of the volumes
    // below. It ends at three times the distance to be sure of passing through: a head at z = -10
    // gives an end at z = -30.
    const Vector3 from{0.0f, head.y, 0.0f};
    const Vector3 to = from + (head - from) * 3.0f;
    std::vector<Vector3> points;
    std::vector<FastCollider*> struck;
    const std::vector<FastCollider*> volumes = Raw(pool()->GetZombieFastColliders());
    ASSERT_TRUE(KvUtil::GetColForGun(from, to, volumes, 0.0f, points, struck));
    ASSERT_EQ(struck.size(), 1u);
    auto* detector = struck[0]->gameObject().GetComponent<ZombiePartDetectOnHit>();
    ASSERT_NE(detector, nullptr);
    EXPECT_EQ(detector->part, ZombiePart::Head);
    // The detector is given a point and a direction but no damage, so the 17 shown below has to
    // come from the gun.
    EXPECT_TRUE(detector->BeHit(points[0], (to - from).normalized()));
    const auto& shown = GuiManager::instance()->showDamageController->shown;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].damage, 17);
    EXPECT_EQ(shown[0].pos, points[0]);
}

TEST_F(ZombieBodiesTest, TheCacheTakesTheVolumesOfActiveSpawnedZombiesOnly) {
    PrepareKinds();
    pool()->LoadZombiePrefabs(true);
    // Three walkers, one for each case: listed and active, listed but switched off, and active but
    // unlisted.
    ZombieBase* seen = Walker(ZombieModel::Homeless, {0, 0, -10});
    ZombieBase* hidden = Walker(ZombieModel::Homeless, {2, 0, -10});
    GameObject* unlisted = pool()->SpawnZombieType(static_cast<int>(ZombieModel::Homeless), kWalker, {4, 0, -10}, false, 1.0f);
    FinishZombieSetUp();
    hidden->gameObject().SetActive(false);
    // The volumes are gathered again because one walker was switched off after the set-up.
    pool()->CacheActiveColliders();
    const auto& cached = pool()->GetZombieFastColliders();
    // The equal count shows that none of the visible walker's volumes is missing, and the parent
    // check below that none belongs to another.
    EXPECT_EQ(cached.size(), seen->fastColliders.size());
    for (const auto& collider : cached) {
        EXPECT_TRUE(collider->transform().IsChildOf(&seen->transform()));
        EXPECT_FALSE(collider->transform().IsChildOf(&unlisted->transform()));
    }
}

TEST_F(ZombieBodiesTest, TheWallsAreCachedUntilTheNextSceneStartsLoading) {
    PrepareKinds();
    FastColliderWallGroup* walls = FastColliderWallGroup::FindInstance();
    ASSERT_NE(walls, nullptr);
    // InitMe hangs the group under the pool and fills the environment list read below.
    walls->InitMe();
    EXPECT_TRUE(walls->transform().IsChildOf(&pool()->transform()));
    const auto& others = pool()->GetEnvironmentFastColliders();
    ASSERT_FALSE(others.empty());
    for (const auto& wall : others) {
        EXPECT_TRUE(wall->isWall);
    }
    // A shot at the back wall finds it, however thick.
    std::vector<FastCollider*> volumes = Raw(others);
    Vector3 point;
    FastCollider* struck = nullptr;
    EXPECT_TRUE(KvUtil::GetFirstColForSkill({0, 1, 0}, {0, 1, 0}, {0, 1, -40}, volumes, 2.0f, point, struck));
    // Raised last, because it empties the pool's wall list and the group can no longer be found.
    // The wall pointers taken above are not used after it.
    LoadingManager::instance()->LoadingSceneStart.Raise();
    EXPECT_TRUE(pool()->GetEnvironmentFastColliders().empty());
    EXPECT_EQ(FastColliderWallGroup::FindInstance(), nullptr);
}

class LightningTest : public ZombieBodiesTest {
protected:
    // All four stand at z = -10 except far, which is 10 behind first. Seen from first, nearer is 1
    // away and near 2.5. The closer one is spawned after the other, so a chain that followed the
    // spawn order would come out wrong.
    void SetUp() override {
        ZombieBodiesTest::SetUp();
        PrepareKinds();
        pool()->LoadZombiePrefabs(true);
        first = Walker(ZombieModel::Homeless, {0, 0, -10});
        near = Walker(ZombieModel::Homeless, {2.5f, 0, -10});
        nearer = Walker(ZombieModel::Homeless, {1, 0, -10});
        far = Walker(ZombieModel::Homeless, {0, 0, -20});
        FinishZombieSetUp();
    }
    // The number counts the struck detector itself, so 1 gives a chain of just that one. The reach
    // of 4 applies from link to link.
    std::vector<ZombiePartDetectOnHit*> Chain(ZombiePartDetectOnHit* hit, int number) {
        std::vector<ZombiePartDetectOnHit*> chain;
        for (const auto& link : pool()->GetListColliderLighting(hit, number, 4.0f)) {
            chain.push_back(link.Get());
        }
        return chain;
    }

    ZombieBase* first = nullptr;
    ZombieBase* near = nullptr;
    ZombieBase* nearer = nullptr;
    ZombieBase* far = nullptr;
};

TEST_F(LightningTest, ThreeLinksGoToTheNearestThenTheNearestToThat) {
    ZombiePartDetectOnHit* head = Detector(first, BonePartName::Head);
    // The first link is the struck head, and the later ones are the body parts of the walkers
    // reached. From first the closest is nearer, at 1, and from there near is 1.5 away.
    EXPECT_EQ(Chain(head, 3), (std::vector<ZombiePartDetectOnHit*>{head, nearer->bodyPart.Get(), near->bodyPart.Get()}));
    EXPECT_TRUE(first->lighting && nearer->lighting && near->lighting);
    EXPECT_FALSE(far->lighting);
    // A second chain over the same walkers checks that the marks of the first are wiped.
    EXPECT_EQ(Chain(head, 1), std::vector<ZombiePartDetectOnHit*>{head});
    EXPECT_FALSE(nearer->lighting) << "every chain starts unlit";
}

TEST_F(LightningTest, FiveLinksStopWhenNoneIsLeftInReach) {
    ZombiePartDetectOnHit* head = Detector(first, BonePartName::Head);
    // Five are asked for and three come back: far is 10 from first and about 10.3 from near, well
    // beyond the reach of 4.
    EXPECT_EQ(Chain(head, 5).size(), 3u);
    EXPECT_FALSE(far->lighting);
}

TEST_F(LightningTest, AChainFromAStoneLightsNoZombieForTheStone) {
    GameObject* stone = GameObject::Create("Stone");
    // Placed 27.5 to the side of the closest walker, so the chain ends at the stone.
    stone->transform().SetPosition({30, 1, -10});
    // This detector sits on a bare object with no zombie above it, so the chain has to start
    // without an owner to mark as lit.
    auto* hit = stone->AddComponent<ZombiePartDetectOnHit>();
    hit->part = ZombiePart::Stone;
    EXPECT_EQ(Chain(hit, 3), std::vector<ZombiePartDetectOnHit*>{hit});
    for (ZombieBase* zombie : {first, near, nearer, far}) {
        EXPECT_FALSE(zombie->lighting);
    }
}

}  // namespace
}  // namespace holdout::testing
