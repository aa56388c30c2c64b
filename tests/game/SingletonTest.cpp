/*
 * Tests how long single objects and global values live. A component singleton is found or made on
 * demand, a registry keeps one object per name, and a plain singleton and a resettable static both
 * start afresh when the engine resets. The registry remembers names apart from the objects that
 * bear them, which is why it needs clearing by itself.
 */
#include <gtest/gtest.h>

#include "../engine/EngineFixture.h"
#include "game/core/framework/GameStatic.h"
#include "game/core/framework/GlobalData.h"
#include "game/core/framework/SingletonMono.h"

using namespace engine;

namespace holdout {
namespace {

class Manager : public SingletonMono<Manager> {};

class SingletonTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A name left by an earlier test would make the first KvSystem of the next one count as a
        // duplicate.
        GlobalData::Clear();
    }
};

TEST_F(SingletonTest, InstanceMakesOneHolderAndRefillsAfterItIsDestroyed) {
    EXPECT_FALSE(Manager::IsInstanceValid());
    Manager* first = Manager::instance();
    EXPECT_EQ(first->name(), "[@Manager]");
    EXPECT_EQ(Manager::instance(), first);
    EXPECT_EQ(FindObjectsOfType<Manager>().size(), 1u);

    Object::DestroyImmediate(&first->gameObject());
    EXPECT_FALSE(Manager::IsInstanceValid());
    // The new holder is not compared with the old pointer, since a new object may be given the
    // same address.
    Manager* second = Manager::instance();
    EXPECT_TRUE(second->IsAlive());
    EXPECT_TRUE(Manager::IsInstanceValid());
}

TEST_F(SingletonTest, FindInstanceNeverMakesAHolder) {
    EXPECT_EQ(Manager::FindInstance(), nullptr);
    EXPECT_EQ(FindObjectsOfType<Manager>().size(), 0u);
    Manager* placed = GameObject::Create("Placed")->AddComponent<Manager>();
    EXPECT_EQ(Manager::FindInstance(), placed);
}

TEST_F(SingletonTest, InstanceTakesAnExistingComponentBeforeMakingOne) {
    Manager* placed = GameObject::Create("Placed")->AddComponent<Manager>();
    EXPECT_EQ(Manager::instance(), placed);
}

TEST_F(SingletonTest, GlobalDataKeepsTheFirstObjectOfANameAndDestroysLaterOnesUntilCleared) {
    GameObject* first = GameObject::Create("KvSystem");
    first->AddComponent<GlobalData>();
    EXPECT_EQ(first->sceneIndex(), kPersistentScene);

    GameObject* second = GameObject::Create("KvSystem");
    // The second object is destroyed during AddComponent, so a raw pointer could not be asked
    // afterwards; the Ref turns false instead.
    Ref<GameObject> secondRef(second);
    second->AddComponent<GlobalData>();
    EXPECT_FALSE(secondRef);
    EXPECT_TRUE(log.Contains("Object [KvSystem] exists. Destroy new one"));
    EXPECT_TRUE(first->IsAlive());

    GlobalData::Clear();
    GameObject* third = GameObject::Create("KvSystem");
    Ref<GameObject> thirdRef(third);
    third->AddComponent<GlobalData>();
    EXPECT_TRUE(thirdRef);
}

TEST_F(SingletonTest, AGlobalNameStillBlocksAfterItsObjectIsDestroyedByOtherMeans) {
    GameObject* first = GameObject::Create("KvSystem");
    first->AddComponent<GlobalData>();
    // Destroying the object does not free its name. Clear does, as the test above shows.
    Object::DestroyImmediate(first);

    GameObject* second = GameObject::Create("KvSystem");
    Ref<GameObject> secondRef(second);
    second->AddComponent<GlobalData>();
    EXPECT_FALSE(secondRef);
    EXPECT_TRUE(GlobalData::IsRegistered("KvSystem"));
}

struct Ledger : Singleton<Ledger> {
    int entries = 0;
};

TEST_F(SingletonTest, APlainSingletonLivesUntilTheEngineResets) {
    Ledger& ledger = Ledger::instance();
    ledger.entries = 3;
    EXPECT_EQ(&Ledger::instance(), &ledger);
    EXPECT_EQ(Ledger::instance().entries, 3);
    Application::Reset();
    // Asks for the instance again, because the earlier reference belongs to the Ledger from before
    // the reset.
    EXPECT_EQ(Ledger::instance().entries, 0);
}

TEST_F(SingletonTest, AGameStaticReturnsToItsFirstValueOnAnEngineReset) {
    static GameStatic<int> counter{"SingletonTest.counter", 3};
    counter = 8;
    // get() gives a reference, so this changes the stored value: 8 becomes 9, and the reset brings
    // back 3.
    counter.get() += 1;
    EXPECT_EQ(counter.get(), 9);
    engine::Application::Reset();
    EXPECT_EQ(counter.get(), 3);
}

}  // namespace
}  // namespace holdout
