/*
 * Checks the transform tree: how local poses combine into world poses, what a change of parent
 * keeps, how changes travel down to cached matrices and version numbers, and what survives a scene
 * load. World matrices are rebuilt when read, so the chain tests mix writes with reads and compare
 * against a product computed afresh from the local poses. A version has to move with every change
 * above its transform, whether or not the pose was read in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"

using namespace engine;
using namespace enginetest;

namespace {

using TransformTest = EngineTest;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TransformTest, WorldPoseComposesParentPositionRotationAndScale) {
    Transform& parent = GameObject::Create("P")->transform();
    Transform& child = GameObject::Create("C")->transform();
    parent.SetPosition({10, 0, 0});
    parent.SetRotation(Quaternion::Euler(0, 90, 0));
    parent.SetLocalScale({2, 2, 2});
    child.SetParent(&parent, false);
    // The parent's scale applies first, then its turn, then its position: (0, 0, 1) becomes (0, 0,
    // 2), then (2, 0, 0), then (12, 0, 0).
    child.SetLocalPosition({0, 0, 1});

    // Turning 90 degrees about y sends forward to the right in a left-handed frame.
    ExpectNear(child.position(), {12, 0, 0});
    ExpectNear(child.forward(), {1, 0, 0});
    ExpectNear(child.lossyScale(), {2, 2, 2});
    ExpectNear(parent.InverseTransformPoint(child.position()), {0, 0, 1});
    // A direction is turned but not scaled or moved, so its length stays 1 under a parent scaled
    // by 2.
    ExpectNear(parent.TransformDirection({0, 0, 1}), {1, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalOneAsAsked) {
    Transform& parent = GameObject::Create("P")->transform();
    parent.SetPosition({0, 5, 0});
    parent.SetEulerAngles({0, 180, 0});
    parent.SetLocalScale({1, 2, 1});
    Transform& kept = GameObject::Create("Kept")->transform();
    kept.SetPosition({1, 1, 1});
    kept.SetParent(&parent);
    ExpectNear(kept.position(), {1, 1, 1});
    ExpectNear(kept.lossyScale(), {1, 1, 1});
    // Relative to the parent the point is (1, -4, 1). Undoing the half turn gives (-1, -4, -1),
    // and dividing by the scale (1, 2, 1) gives (-1, -2, -1).
    ExpectNear(kept.localPosition(), {-1, -2, -1});

    Transform& local = GameObject::Create("Local")->transform();
    local.SetPosition({1, 1, 1});
    local.SetParent(&parent, false);
    ExpectNear(local.localPosition(), {1, 1, 1});
    // With the local pose kept, the world one changes: (1, 1, 1) is scaled to (1, 2, 1), turned to
    // (-1, 2, -1) and raised by 5.
    ExpectNear(local.position(), {-1, 7, -1});

    kept.SetParent(nullptr);
    ExpectNear(kept.position(), {1, 1, 1});
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndCyclesAreRefused) {
    Transform& root = GameObject::Create("R")->transform();
    Transform& a = GameObject::Create("A")->transform();
    Transform& b = GameObject::Create("B")->transform();
    a.SetParent(&root);
    b.SetParent(&root);
    EXPECT_EQ(root.GetChild(0), &a);
    b.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &b);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    // The root is already above a. Accepting it as a's child would close a loop, and walking up
    // the parents would never end.
    EXPECT_THROW(root.SetParent(&a), std::invalid_argument);
}

TEST_F(TransformTest, MovingAParentMovesItsChildrenAndBumpsTheirVersion) {
    Transform& parent = GameObject::Create("P")->transform();
    Transform& child = GameObject::Create("C")->transform();
    child.SetParent(&parent);
    child.SetLocalPosition({0, 1, 0});
    const uint64_t before = child.version();
    parent.SetPosition({3, 0, 0});
    // The child's own local pose was not touched, so its version has to take in changes made above
    // it.
    EXPECT_GT(child.version(), before);
    ExpectNear(child.position(), {3, 1, 0});
}

// A chain of bones, each one unit up its parent and turned 30 degrees about z.
std::vector<Transform*> Chain(int bones) {
    std::vector<Transform*> chain;
    Transform* parent = nullptr;
    for (int b = 0; b < bones; ++b) {
        Transform& bone = GameObject::Create("B" + std::to_string(b))->transform();
        // The first bone gets a null parent and stays a root. Each later one hangs under the bone
        // before it, so the list runs from root to tip.
        bone.SetParent(parent, false);
        bone.SetLocalPosition({0, 1, 0});
        bone.SetLocalRotation(Quaternion::Euler(0, 0, 30));
        chain.push_back(&bone);
        parent = &bone;
    }
    return chain;
}

// The last bone's world position computed afresh from every bone's local pose.
Vector3 TipByHand(const std::vector<Transform*>& chain) {
    // Each bone's matrix is multiplied on the right, so the root's applies last. The result uses
    // local values only and never the cached world matrices under test.
    Matrix4x4 world = Matrix4x4::identity();
    for (const Transform* bone : chain) {
        world = world * Matrix4x4::TRS(bone->localPosition(), bone->localRotation(), bone->localScale());
    }
    return world.MultiplyPoint3x4(Vector3::zero());
}

TEST_F(TransformTest, ATipReadAfterChangesDeepInAChainSeesEveryOne) {
    const std::vector<Transform*> chain = Chain(8);
    ExpectNear(chain[7]->position(), TipByHand(chain));  // every bone's matrix is up to date now
    // Changes root to tip and tip to root, with reads of the middle between them: a bone
    // already out of date stops the marking, and must still be rebuilt from every change.
    chain[5]->SetLocalRotation(Quaternion::Euler(0, 0, -45));
    // Bones 0 to 3 lead to this one. The turn of bone 5 lies below it and must not show here, and
    // bones 5 to 7 stay out of date after the read.
    ExpectNear(chain[3]->position(), TipByHand({chain.begin(), chain.begin() + 4}));
    chain[0]->SetLocalPosition({2, 0, 0});
    chain[2]->SetLocalRotation(Quaternion::Euler(10, 0, 0));
    chain[6]->SetLocalScale({1, 2, 1});
    // Bone 2 below is already out of date from its own change, so marking can stop there. The tip
    // must still pick up this turn when it is rebuilt.
    chain[1]->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    ExpectNear(chain[7]->position(), TipByHand(chain));
    ExpectNear(chain[4]->position(), TipByHand({chain.begin(), chain.begin() + 5}));
}

TEST_F(TransformTest, VersionsGrowWithEveryChangeAboveEvenWhenNobodyReadsThePose) {
    const std::vector<Transform*> chain = Chain(4);
    Transform& side = GameObject::Create("Side")->transform();
    side.SetParent(chain[1], false);
    // Followers (physics, panels) compare versions without reading the pose in between.
    uint64_t tip = chain[3]->version();
    uint64_t aside = side.version();
    // Each pass is a real change, the first too: it moves the root from (0, 1, 0) to the origin.
    // Nothing reads a matrix inside the loop, so versions must move even when the transforms are
    // already marked out of date.
    for (int change = 0; change < 3; ++change) {
        chain[0]->SetLocalPosition({static_cast<float>(change), 0, 0});
        EXPECT_NE(chain[3]->version(), tip) << change;
        EXPECT_NE(side.version(), aside) << change;
        tip = chain[3]->version();
        aside = side.version();
    }
    (void)chain[3]->localToWorldMatrix();
    (void)side.localToWorldMatrix();
    // The matrices were just rebuilt, so the next change is tested from an up-to-date state,
    // unlike those in the loop.
    tip = chain[3]->version();
    aside = side.version();
    // Bone 3 hangs under bone 2, but the side object hangs under bone 1, so only the first of them
    // may notice.
    chain[2]->SetLocalPosition({0, 3, 0});
    EXPECT_NE(chain[3]->version(), tip);
    EXPECT_EQ(side.version(), aside);  // not below the change
    tip = chain[3]->version();
    EXPECT_EQ(chain[3]->version(), tip);  // reading changes nothing
    (void)chain[3]->position();
    EXPECT_EQ(chain[3]->version(), tip);
    // A new parent is a change too.
    side.SetParent(chain[3], false);
    EXPECT_NE(side.version(), aside);
}

TEST_F(TransformTest, DontDestroyOnLoadKeepsAnObjectThroughASceneLoad) {
    SceneLoader::Register(0, "First", [] { GameObject::Create("SceneObject"); });
    SceneLoader::Register(1, "Second", [] {});
    SceneLoader::LoadScene(0);
    // The frame lets the requested scene load take effect before its objects are looked up.
    Frames(1);
    GameObject* keeper = GameObject::Create("Keeper");
    DontDestroyOnLoad(keeper);
    // The scene load destroys this object, after which a raw pointer could not be tested. The Ref
    // turns false instead.
    Ref<GameObject> sceneObject(GameObject::Find("SceneObject"));
    ASSERT_TRUE(sceneObject);
    SceneLoader::LoadScene(1);
    Frames(1);
    EXPECT_FALSE(sceneObject);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    EXPECT_EQ(keeper->sceneIndex(), kPersistentScene);
    EXPECT_EQ(SceneLoader::activeSceneIndex(), 1);
}

}  // namespace
