#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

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
    child.SetLocalPosition({0, 0, 1});

    // Turning 90 degrees about y sends forward to the right in a left-handed frame.
    ExpectNear(child.position(), {12, 0, 0});
    ExpectNear(child.forward(), {1, 0, 0});
    ExpectNear(child.lossyScale(), {2, 2, 2});
    ExpectNear(parent.InverseTransformPoint(child.position()), {0, 0, 1});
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
    ExpectNear(kept.localPosition(), {-1, -2, -1});

    Transform& local = GameObject::Create("Local")->transform();
    local.SetPosition({1, 1, 1});
    local.SetParent(&parent, false);
    ExpectNear(local.localPosition(), {1, 1, 1});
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
    EXPECT_THROW(root.SetParent(&a), std::invalid_argument);
}

TEST_F(TransformTest, MovingAParentMovesItsChildrenAndBumpsTheirVersion) {
    Transform& parent = GameObject::Create("P")->transform();
    Transform& child = GameObject::Create("C")->transform();
    child.SetParent(&parent);
    child.SetLocalPosition({0, 1, 0});
    const uint64_t before = child.version();
    parent.SetPosition({3, 0, 0});
    EXPECT_GT(child.version(), before);
    ExpectNear(child.position(), {3, 1, 0});
}

TEST_F(TransformTest, DontDestroyOnLoadKeepsAnObjectThroughASceneLoad) {
    SceneManager::Register(0, "First", [] { GameObject::Create("SceneObject"); });
    SceneManager::Register(1, "Second", [] {});
    SceneManager::LoadScene(0);
    Frames(1);
    GameObject* keeper = GameObject::Create("Keeper");
    DontDestroyOnLoad(keeper);
    Ref<GameObject> sceneObject(GameObject::Find("SceneObject"));
    ASSERT_TRUE(sceneObject);
    SceneManager::LoadScene(1);
    Frames(1);
    EXPECT_FALSE(sceneObject);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    EXPECT_EQ(keeper->sceneIndex(), kPersistentScene);
    EXPECT_EQ(SceneManager::activeSceneIndex(), 1);
}

}  // namespace
