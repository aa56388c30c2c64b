/*
 * Checks how a Pool hands out copies of registered templates, takes them back and reuses them.
 * Spawn returns an instance given back earlier or makes a new copy, and Despawn returns one to the
 * pool. Every copy carries a Spark that counts its own callbacks, which shows whether an instance
 * was woken, switched on again or just handed over. Pools are found by name through PoolManager,
 * and the fixture's pool must be called "Effects" because Spark looks it up under that name.
 */
#include "engine/pool/Pool.h"

#include "EngineFixture.h"
#include "engine/resources/Templates.h"

using namespace engine;
using namespace enginetest;

namespace {

// Counts its lifecycle and checks, when enabled, that its pool already counts it as out.
class Spark : public Behaviour {
public:
    void Awake() override { ++awakes; }
    void OnEnable() override {
        ++enables;
        Pool* pool = PoolManager::Get("Effects");
        // Rewritten at each enable, so it describes the latest one. It stays false for a Spark
        // from a pool with another name, or when no "Effects" pool exists.
        spawnedWhenEnabled = pool && pool->IsSpawned(&gameObject());
    }
    void OnDisable() override { ++disables; }
    int awakes = 0;
    int enables = 0;
    int disables = 0;
    bool spawnedWhenEnabled = false;
};

GameObject* BuildSpark(const char* name) {
    GameObject* root = GameObject::Create(name);
    root->AddComponent<Spark>();
    // A pose other than zero, so that a test can tell the template's own pose from the zero pose
    // the Spawn helper passes.
    root->transform().SetLocalPosition(Vector3(0, 1, 0));
    return root;
}

class PoolTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Templates::Register("Prefab/Test/Spark", [] { return BuildSpark("Spark"); });
        Templates::Register("Prefab/Test/Smoke", [] { return BuildSpark("Smoke"); });
        owner = GameObject::Create("EffectPool");
        // The pool sits on owner, and its instances become children of owner's transform.
        pool = PoolManager::Create("Effects", owner);
    }
    void TearDown() override {
        Templates::Unregister("Prefab/Test/Spark");
        Templates::Unregister("Prefab/Test/Smoke");
        EngineTest::TearDown();
    }
    // Dereferences without a check, so it is only for objects made by BuildSpark.
    static Spark& SparkOf(GameObject* object) { return *object->GetComponent<Spark>(); }
    GameObject* Spawn(const char* path) { return pool->Spawn(path, Vector3(), Quaternion::identity()); }

    GameObject* owner = nullptr;
    Pool* pool = nullptr;
};

TEST_F(PoolTest, GivenBackInstanceComesBackTheSameAndItsOnEnableRunsAgain) {
    GameObject* first = pool->Spawn("Prefab/Test/Spark", Vector3(3, 0, 0), Quaternion::identity());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_EQ(first->transform().parent(), &owner->transform());
    EXPECT_EQ(first->transform().position(), Vector3(3, 0, 0));
    EXPECT_TRUE(SparkOf(first).spawnedWhenEnabled) << "a new copy wakes once recorded";

    EXPECT_TRUE(pool->Despawn(first));
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(pool->IsSpawned(first));
    EXPECT_EQ(SparkOf(first).disables, 1);

    GameObject* again = pool->Spawn("Prefab/Test/Spark", Vector3(5, 0, 0), Quaternion::identity());
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform().position(), Vector3(5, 0, 0));
    // One object went through two spawns: Awake ran for the first only, OnEnable for both.
    EXPECT_EQ(SparkOf(again).awakes, 1);
    EXPECT_EQ(SparkOf(again).enables, 2);
    EXPECT_TRUE(SparkOf(again).spawnedWhenEnabled);
}

TEST_F(PoolTest, DespawnWithoutDeactivationLeavesItRunningAndReuseRunsNoOnEnable) {
    GameObject* zombie = Spawn("Prefab/Test/Spark");
    // With false the instance is given back but stays active. The next spawn finds it already on,
    // so nothing is switched and the count of enables stays at 1.
    EXPECT_TRUE(pool->Despawn(zombie, false));
    EXPECT_TRUE(zombie->activeSelf());
    EXPECT_FALSE(pool->IsSpawned(zombie));
    EXPECT_EQ(Spawn("Prefab/Test/Spark"), zombie);
    EXPECT_EQ(SparkOf(zombie).enables, 1);
    EXPECT_EQ(SparkOf(zombie).disables, 0);
}

TEST_F(PoolTest, ObjectThisPoolDoesNotHaveOutIsNotSpawnedAndIsLeftAlone) {
    GameObject* stranger = GameObject::Create("Stranger");
    Pool* other = PoolManager::Create("Other");
    GameObject* theirs = other->Spawn("Prefab/Test/Spark", Vector3(), Quaternion::identity());
    GameObject* mine = Spawn("Prefab/Test/Spark");
    // Prepares the "already given back" case. Accepting the same instance twice could put it up
    // for reuse twice and hand it to two callers.
    ASSERT_TRUE(pool->Despawn(mine));

    const struct {
        const char* what;
        GameObject* object;
    } cases[] = {{"stranger", stranger}, {"another pool's", theirs}, {"already given back", mine}, {"none", nullptr}};
    for (const auto& c : cases) {
        EXPECT_FALSE(pool->IsSpawned(c.object)) << c.what;
        EXPECT_FALSE(pool->Despawn(c.object)) << c.what;
    }
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_EQ(stranger->transform().parent(), nullptr);
    // The refused call must not touch the other pool's records either.
    EXPECT_TRUE(other->IsSpawned(theirs));
}

TEST_F(PoolTest, SpawnedListsTheInstancesOutInSpawnOrderAcrossTemplates) {
    GameObject* a = Spawn("Prefab/Test/Spark");
    GameObject* b = Spawn("Prefab/Test/Smoke");
    GameObject* c = Spawn("Prefab/Test/Spark");
    EXPECT_EQ(b->name(), "Smoke(Clone)");
    pool->Despawn(b);
    // Out were a, b and c; with b given back, the others keep their order.
    EXPECT_EQ(pool->Spawned(), (std::vector<GameObject*>{a, c}));
    pool->Despawn(a);
    // Both a and b are free now and a came back last, yet asking for Smoke must give b.
    EXPECT_EQ(Spawn("Prefab/Test/Smoke"), b) << "each template reuses its own instances";
    EXPECT_EQ(Spawn("Prefab/Test/Spark"), a);
    // A reused instance joins at the end and does not get its old place back: c stayed out, then
    // came b, then a.
    EXPECT_EQ(pool->Spawned(), (std::vector<GameObject*>{c, b, a}));
    EXPECT_EQ(pool->SpawnedCount(), 3u);
}

TEST_F(PoolTest, DestroyAllEndsTheInstancesOutAtOnceAndClearEndsEverything) {
    // A Ref turns false once its object is destroyed, so the end of an object can be checked
    // without touching a dead pointer.
    Ref<GameObject> out1 = Spawn("Prefab/Test/Spark");
    Ref<GameObject> out2 = Spawn("Prefab/Test/Smoke");
    Ref<GameObject> back = Spawn("Prefab/Test/Spark");
    pool->Despawn(back.Get());
    // Ends only the two instances that are out; the one given back stays available. Clear, further
    // down, ends both kinds.
    pool->DestroyAll();
    EXPECT_FALSE(out1);
    EXPECT_FALSE(out2);
    EXPECT_TRUE(back);
    EXPECT_EQ(pool->SpawnedCount(), 0u);
    EXPECT_EQ(pool->AvailableCount(), 1u);

    Ref<GameObject> out3 = Spawn("Prefab/Test/Smoke");
    pool->Clear();
    EXPECT_FALSE(back);
    EXPECT_FALSE(out3);
    EXPECT_EQ(pool->AvailableCount(), 0u);
    EXPECT_NE(Spawn("Prefab/Test/Spark"), nullptr) << "a cleared pool still serves";
}

TEST_F(PoolTest, PoolCopesWithInstancesDestroyedByOthersAndTakesMovedOnesBackUnderItsObject) {
    GameObject* destroyed = Spawn("Prefab/Test/Spark");
    GameObject* kept = Spawn("Prefab/Test/Spark");
    Object::DestroyImmediate(destroyed);
    EXPECT_EQ(pool->Spawned(), (std::vector<GameObject*>{kept}));
    EXPECT_FALSE(pool->Despawn(destroyed));

    GameObject* zombie = GameObject::Create("Zombie");
    // Moved under another object while out. Despawn must bring it home, or it would stay a child
    // of Zombie while waiting for reuse.
    kept->transform().SetParent(&zombie->transform());
    pool->Despawn(kept);
    EXPECT_EQ(kept->transform().parent(), &owner->transform());
    GameObject* fresh = Spawn("Prefab/Test/Spark");
    EXPECT_EQ(fresh, kept);
    // kept is out again and the destroyed instance must not be offered, so this spawn needs a new
    // copy.
    EXPECT_NE(Spawn("Prefab/Test/Spark"), nullptr) << "a new copy replaces the destroyed one";
}

TEST_F(PoolTest, PrewarmMakesInstancesReadyAndSpawnWithoutPoseUsesTheTemplatePose) {
    pool->Prewarm("Prefab/Test/Spark", 3);
    EXPECT_EQ(pool->AvailableCount(), 3u);
    EXPECT_EQ(pool->SpawnedCount(), 0u);
    // Moves the pool's object so that local and world positions differ. The template pose has to
    // be applied relative to the pool, giving local (0, 1, 0).
    owner->transform().SetPosition(Vector3(10, 0, 0));
    GameObject* spark = pool->Spawn("Prefab/Test/Spark");
    EXPECT_EQ(spark->transform().localPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(SparkOf(spark).awakes, 1);
    // Prewarm switches each copy on once and then puts it away, so this spawn is the second enable
    // but causes no second Awake.
    EXPECT_EQ(SparkOf(spark).enables, 2);
    EXPECT_EQ(pool->AvailableCount(), 2u);
}

TEST_F(PoolTest, TemplateObjectsServeLikePathsAndAMissingTemplateGivesNone) {
    const GameObject* held = Templates::LoadTemplate("Prefab/Test/Smoke");
    GameObject* smoke = pool->Spawn(held, Vector3(1, 2, 3), Quaternion::identity());
    ASSERT_NE(smoke, nullptr);
    EXPECT_TRUE(smoke->activeInHierarchy());
    EXPECT_EQ(smoke->name(), "Smoke(Clone)");
    pool->Despawn(smoke);
    // The template object leads back to the instance it produced, just as a path does.
    EXPECT_EQ(pool->Spawn(held), smoke);
    EXPECT_EQ(Spawn("Prefab/Test/Nothing"), nullptr);
}

TEST_F(PoolTest, RegistryFindsPoolsByNameUntilTheirObjectIsDestroyed) {
    EXPECT_EQ(PoolManager::Get("Effects"), pool);
    EXPECT_EQ(PoolManager::Get("Missing"), nullptr);
    Pool* own = PoolManager::Create("TrailEffect");
    // Created without an object, the pool gets one of its own, named after the pool.
    EXPECT_EQ(own->gameObject().name(), "TrailEffect");
    EXPECT_EQ(own->poolName(), "TrailEffect");
    // Destroying its object takes the pool out of the registry; the other pool keeps its entry.
    Object::DestroyImmediate(owner);
    EXPECT_EQ(PoolManager::Get("Effects"), nullptr);
    EXPECT_EQ(PoolManager::Get("TrailEffect"), own);
}

}  // namespace
