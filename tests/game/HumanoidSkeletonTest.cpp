// The shared humanoid skeleton: its bone tree, paths and rest pose.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../engine/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/content/enemies/HumanoidSkeleton.h"

using namespace holdout;

namespace {

using HumanoidSkeletonTest = enginetest::EngineTest;

TEST_F(HumanoidSkeletonTest, BonesFormOneTreeWithTheBipedNames) {
    std::set<std::string_view> seen;
    for (const auto& bone : content::HumanoidBones()) {
        // A parent has to be listed before its children, which lets the tree be built in one pass
        // over the list. An empty parent marks a root.
        EXPECT_TRUE(bone.parent.empty() || seen.contains(bone.parent)) << bone.name << " before its parent";
        EXPECT_TRUE(seen.insert(bone.name).second) << bone.name << " twice";
    }
    // The 16 parts below, for two sides, make 32 bones. The other 8 are the middle line: the root,
    // pelvis, three spine bones, neck, head and HeadNub.
    EXPECT_EQ(seen.size(), 40u);
    for (const char* side : {"L", "R"}) {
        for (const char* part : {"Clavicle", "UpperArm", "Forearm", "Hand", "Finger0", "Finger01", "Finger02",
                                 "Finger0Nub", "Finger1", "Finger11", "Finger12", "Thigh", "Calf", "Foot", "Toe0",
                                 "Toe0Nub"}) {
            EXPECT_TRUE(seen.contains(std::string("Bip001 ") + side + " " + part)) << side << " " << part;
        }
    }
}

TEST_F(HumanoidSkeletonTest, PathsJoinTheBonesFromTheRoot) {
    EXPECT_EQ(content::HumanoidBonePath("Bip001 Head"),
              "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Neck/Bip001 Head");
    // The thighs hang from the spine and not from the pelvis, so a path guessed from anatomy would
    // not find them.
    EXPECT_EQ(content::HumanoidBonePath("Bip001 R Thigh"), "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 R Thigh");
    EXPECT_EQ(content::HumanoidBonePath("Bip001"), "Bip001");
    // An unknown bone gives an empty path and no error, so a caller has to check for it.
    EXPECT_EQ(content::HumanoidBonePath("Bip001 Tail"), "");
}

TEST_F(HumanoidSkeletonTest, BuiltSkeletonStandsOnTheGroundAndReturnsToRest) {
    engine::GameObject* body = engine::GameObject::Create("Body");
    engine::GameObject* hips = content::BuildHumanoidSkeleton(body);
    // The returned object sits directly under the body and carries the bones, so moving it moves
    // the whole skeleton.
    ASSERT_EQ(hips->transform().parent(), &body->transform());
    for (const auto& bone : content::HumanoidBones()) {
        EXPECT_NE(body->transform().Find(content::HumanoidBonePath(bone.name)), nullptr) << bone.name;
    }
    engine::Transform* toe = body->transform().Find(content::HumanoidBonePath("Bip001 L Toe0"));
    engine::Transform* head = body->transform().Find(content::HumanoidBonePath("Bip001 HeadNub"));
    EXPECT_NEAR(toe->position().y, 0.0f, 0.05f);
    EXPECT_GT(head->position().y, 1.6f);
    EXPECT_LT(toe->position().x, 0.0f) << "the left side is -x";

    engine::Transform* thigh = body->transform().Find(content::HumanoidBonePath("Bip001 R Thigh"));
    // The position is taken by value before the pose is disturbed; read later, it would already
    // include the shift.
    const engine::Vector3 restFoot = toe->position();
    // Two kinds of disturbance: a turned bone and a raised root. The left toe does not hang from
    // the right thigh, so its height tests the root's position, and the thigh's own angle tests
    // the rotation.
    thigh->SetLocalEulerAngles({-40.0f, 0.0f, 0.0f});
    hips->transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    content::ApplyHumanoidRestPose(body);
    EXPECT_NEAR(toe->position().y, restFoot.y, 1e-5f);
    EXPECT_NEAR(thigh->localEulerAngles().x, 0.0f, 1e-3f);
}

}  // namespace
