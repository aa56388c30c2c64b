/*
 * Checks a registry that maps a path to a builder function and hands out the objects it builds.
 * The fixture registers a crate whose root carries an Inspector and whose child carries a Barrel.
 * The Inspector writes to the shared journal when it wakes and starts, so the journal shows when a
 * copy woke and how its tree looked at that moment. Copies are made from a path, from a live
 * object or from the held template object.
 */
#include "engine/resources/Templates.h"

#include <stdexcept>

#include "EngineFixture.h"
#include "engine/core/World.h"

using namespace engine;
using namespace enginetest;

namespace {

class Barrel : public Behaviour {
public:
    // The builder sets 7, so a 0 in the journal would mean the Inspector woke before the value was
    // filled in.
    int hitPoints = 0;
};

// Records what it sees when it wakes: its tree must already be whole and placed.
class Inspector : public Behaviour {
public:
    void Awake() override {
        const Barrel* barrel = GetComponentInChildren<Barrel>();
        Journal().push_back("Awake " + gameObject().name() + " barrel=" + (barrel ? std::to_string(barrel->hitPoints) : "none") +
                            " x=" + std::to_string(static_cast<int>(transform().position().x)));
    }
    void Start() override { Journal().push_back("Start " + gameObject().name()); }
};

// The Inspector is added before the Lid exists. If it woke at once, while the builder is still
// running, the journal would read barrel=none, so waking has to wait until the builder has
// returned.
GameObject* BuildCrate() {
    GameObject* root = GameObject::Create("Crate");
    root->AddComponent<Inspector>();
    GameObject* child = GameObject::Create("Lid");
    child->transform().SetParent(&root->transform());
    child->AddComponent<Barrel>()->hitPoints = 7;
    root->transform().SetLocalScale(Vector3(2, 2, 2));
    return root;
}

class TemplatesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The journal is shared between tests, and the exact comparisons below need it to start
        // empty.
        Journal().clear();
        Templates::Register("Prefab/Test/Crate", BuildCrate);
    }
    void TearDown() override {
        Templates::Unregister("Prefab/Test/Crate");
        EngineTest::TearDown();
    }
};

TEST_F(TemplatesTest, CopyIsNamedCloneRecordsItsPathAndWakesAfterTheWholeTreeIsPlaced) {
    GameObject* crate = Templates::Instantiate("Prefab/Test/Crate", Vector3(5, 0, 0), Quaternion::identity());
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->name(), "Crate(Clone)");
    EXPECT_EQ(crate->templatePath(), "Prefab/Test/Crate");
    EXPECT_EQ(crate->transform().Find("Lid")->gameObject().name(), "Lid") << "only the root is renamed";
    // The single entry shows three things at once: the root was renamed and moved to x = 5 before
    // waking, the child was attached, and Start has not run because no frame has passed.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Awake Crate(Clone) barrel=7 x=5"}));
}

TEST_F(TemplatesTest, MissingTemplateOrFailingBuilderGivesNone) {
    EXPECT_FALSE(Templates::Has("Prefab/Test/Nothing"));
    EXPECT_EQ(Templates::Instantiate("Prefab/Test/Nothing"), nullptr);
    // The exception must not leave Instantiate: the caller gets null, and the exception's text
    // ends up in the log. TearDown removes just the crate path, so this test unregisters its own.
    Templates::Register("Prefab/Test/Broken", []() -> GameObject* { throw std::runtime_error("no mesh"); });
    EXPECT_EQ(Templates::Instantiate("Prefab/Test/Broken"), nullptr);
    EXPECT_TRUE(log.Contains("Building template \"Prefab/Test/Broken\" failed: no mesh"));
    Templates::Unregister("Prefab/Test/Broken");
}

TEST_F(TemplatesTest, CopyUnderAParentTakesTheWorldPoseOrKeepsItsLocalOne) {
    GameObject* shelf = GameObject::Create("Shelf");
    shelf->transform().SetPosition(Vector3(10, 0, 0));
    GameObject* placed = Templates::Instantiate("Prefab/Test/Crate", Vector3(12, 1, 0), Quaternion::identity(), &shelf->transform());
    GameObject* local = Templates::Instantiate("Prefab/Test/Crate", &shelf->transform());
    EXPECT_EQ(placed->transform().parent(), &shelf->transform());
    // The given position is in world space: (12, 1, 0) less the shelf's (10, 0, 0) leaves (2, 1,
    // 0) as the local one. The overload without a pose keeps the local position the builder left,
    // here zero.
    EXPECT_EQ(placed->transform().localPosition(), Vector3(2, 1, 0));
    EXPECT_EQ(local->transform().parent(), &shelf->transform());
    EXPECT_EQ(local->transform().localPosition(), Vector3(0, 0, 0));
}

TEST_F(TemplatesTest, CopyOfALiveObjectTakesItsNameFlagsLayerTagAndScale) {
    GameObject* original = Templates::Instantiate("Prefab/Test/Crate");
    original->SetName("Supply");
    original->SetLayer(9);
    original->SetTag("Loot");
    // The builder sets a scale of 2, so finding 3 on the copy proves that it came from the live
    // object and not from a fresh build.
    original->transform().SetLocalScale(Vector3(3, 3, 3));
    original->transform().SetPosition(Vector3(4, 0, 0));
    original->SetActive(false);
    // The original woke when it was made. Its entry has to go, or the check for an empty journal
    // below would fail.
    Journal().clear();

    GameObject* copy = Templates::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Supply(Clone)");
    EXPECT_EQ(copy->templatePath(), "Prefab/Test/Crate");
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->layer(), 9);
    EXPECT_EQ(copy->tag(), "Loot");
    EXPECT_EQ(copy->transform().localScale(), Vector3(3, 3, 3));
    EXPECT_EQ(copy->transform().position(), Vector3(4, 0, 0));
    EXPECT_TRUE(Journal().empty()) << "an inactive copy does not wake";
}

TEST_F(TemplatesTest, ObjectWithoutTemplateCannotBeCopied) {
    GameObject* plain = GameObject::Create("Plain");
    // An object made directly by Create has no template behind it to build a copy from, so the
    // call gives null and logs the object's name.
    EXPECT_EQ(Templates::Instantiate(plain), nullptr);
    EXPECT_TRUE(log.Contains("Cannot copy \"Plain\""));
}

TEST_F(TemplatesTest, TemplateObjectIsBuiltOnceNeverStartsAndCopiesStartNormally) {
    GameObject* held = Templates::LoadTemplate("Prefab/Test/Crate");
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(Templates::LoadTemplate("Prefab/Test/Crate"), held);
    EXPECT_EQ(held->name(), "Crate");
    EXPECT_TRUE(held->activeSelf());
    // Active itself but not in the hierarchy means that an ancestor is inactive. That keeps the
    // template asleep while its copies, placed elsewhere, come out active.
    EXPECT_FALSE(held->activeInHierarchy());
    EXPECT_EQ(held->sceneIndex(), kPersistentScene);
    EXPECT_EQ(Templates::LoadTemplate("Prefab/Test/Nothing"), nullptr);

    GameObject* copy = Templates::Instantiate(held);
    Frames(1);
    EXPECT_EQ(copy->name(), "Crate(Clone)");
    EXPECT_TRUE(copy->activeInHierarchy());
    // Only the copy's two entries appear, so the held object neither woke nor started, even with a
    // frame run.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Awake Crate(Clone) barrel=7 x=0", "Start Crate(Clone)"}));
}

TEST_F(TemplatesTest, DestroyedTemplateObjectIsBuiltAgain) {
    GameObject* held = Templates::LoadTemplate("Prefab/Test/Crate");
    Object::DestroyImmediate(held);
    GameObject* again = Templates::LoadTemplate("Prefab/Test/Crate");
    ASSERT_NE(again, nullptr);
    // The new address is not compared with the old one, since freed memory may be handed out
    // again. What counts is that the cached object is alive.
    EXPECT_TRUE(again->IsAlive());
}

}  // namespace
