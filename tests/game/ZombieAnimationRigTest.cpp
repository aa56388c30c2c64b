// A body on the humanoid skeleton, driven through the shipped Walk family by its variables
// alone: each clip it enters moves the bones the clip is for.

#include <gtest/gtest.h>

#include <string>

#include "../engine/EngineFixture.h"
#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/content/enemies/HumanoidSkeleton.h"
#include "game/enemies/animation/AnimationManager.h"

namespace holdout::testing {
namespace {

using engine::Quaternion;

// Builds a skeleton without a mesh or a zombie class, hands it to an AnimationManager and checks
// both the state the manager enters and the pose the bones take. A test sets integer variables,
// then calls Step, which runs an engine frame and updates the manager; the variables take effect
// in that update. The pose is read back from the bone transforms as an angle away from rest or as
// the height of the hips. The selector variables are set back to 0 after entry, a part the state
// manager plays in the game.
class ZombieAnimationRigTest : public enginetest::EngineTest {
protected:
    // The order matters: the engine has to be up before objects are created, and the skeleton has
    // to exist before the manager is given the body. The closing Step brings the manager into its
    // first state, Normal.Idle.
    void SetUp() override {
        EngineTest::SetUp();
        body = engine::GameObject::Create("Rig");
        content::BuildHumanoidSkeleton(body);
        machine = std::make_unique<AnimationManager>(AnimGlobalState::Walk, body);
        Step();
    }

    // The engine frame comes first, so the manager's update sees the time of that frame. The
    // manager is no component here, and nothing else updates it.
    void Step() {
        engine::Application::RunFrame(kFrame, kFrame);
        machine->Update();
    }
    std::string State() const { return machine->curState() ? machine->curState()->name : "none"; }
    // The result of Find is dereferenced unchecked, so the name must be a bone of the humanoid
    // skeleton.
    engine::Transform& Bone(const char* name) const {
        return *body->transform().Find(content::HumanoidBonePath(name));
    }
    // Rest is taken to be the identity local rotation, so the result is the angle in degrees by
    // which the clip has turned this bone against its parent.
    float FromRest(const char* bone) const { return Quaternion::Angle(Quaternion::identity(), Bone(bone).localRotation()); }
    // Enters the state the variables lead to and runs it to half its clip.
    void EnterAndRunToHalf(const std::string& expected) {
        Step();
        ASSERT_EQ(State(), expected);
        // Halfway through, a swing is well away from its start pose. The check for a length above
        // zero keeps a state without a clip from skipping the loop and being measured at once.
        const float half = machine->curStateTime() / 2.0f;
        ASSERT_GT(half, 0.0f);
        while (machine->curDeltaTime() < half) {
            Step();
        }
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr float kMovedDegrees = 10.0f;
    engine::GameObject* body = nullptr;
    std::unique_ptr<AnimationManager> machine;
};

TEST_F(ZombieAnimationRigTest, IdleWalkAttackHitAndDeathEachMoveTheRig) {
    ASSERT_EQ(State(), "Normal.Idle");
    EXPECT_TRUE(body->GetComponent<engine::Animation>()->IsPlaying("Idle"));

    machine->SetInteger("MoveType", 1);
    machine->SetInteger("CurrentStatus", 2);
    EnterAndRunToHalf("Move.MoveWalk1");
    EXPECT_GE(FromRest("Bip001 L Thigh"), kMovedDegrees);
    EXPECT_GE(FromRest("Bip001 R Thigh"), kMovedDegrees);

    // The selector is set before the status, so both are in place when the next update picks the
    // state: status 3 with AttackType 1 leads to Attack.LeftHandDown.
    machine->SetInteger("AttackType", 1);
    machine->SetInteger("CurrentStatus", 3);
    EnterAndRunToHalf("Attack.LeftHandDown");
    machine->SetInteger("AttackType", 0);  // as the state manager does on entering
    EXPECT_GE(FromRest("Bip001 L UpperArm"), kMovedDegrees);

    machine->SetInteger("ActionPart", 1);
    machine->SetInteger("CurrentStatus", 4);
    EnterAndRunToHalf("BeHit.Head");
    machine->SetInteger("ActionPart", 0);
    EXPECT_GE(FromRest("Bip001 Spine1"), kMovedDegrees);

    // The height is taken before the death starts, as the fall is measured against it.
    const float standingHips = Bone("Bip001").position().y;
    machine->SetInteger("DeadType", 1);
    machine->SetInteger("CurrentStatus", 5);
    Step();
    ASSERT_EQ(State(), "Dead.Head1");
    machine->SetInteger("DeadType", 0);
    const float length = machine->curStateTime();
    // The loop runs 0.2 s past the clip's end to show that a death state holds and does not lead
    // back to Idle.
    for (float t = 0.0f; t < length + 0.2f; t += kFrame) {
        Step();
    }
    EXPECT_EQ(State(), "Dead.Head1");
    EXPECT_LT(Bone("Bip001").position().y, standingHips - 0.5f) << "lying on the ground";
}

TEST_F(ZombieAnimationRigTest, EveryWalkStyleLeadsToAMoveState) {
    const std::pair<int, const char*> cases[] = {
        {1, "Move.MoveWalk1"}, {3, "Move.MoveWalk3"},  {4, "Move.MoveWalkFast1"}, {6, "Move.MoveWalkFast3"},
        {7, "Move.MoveRun1"},  {9, "Move.MoveRun3"},   {10, "Move.MoveWalk2"},    {11, "Move.MoveWalk3"},
    };
    for (const auto& [moveType, state] : cases) {
        SCOPED_TRACE(moveType);
        // Status 1 brings the body back to Idle first, so each style is entered from the same
        // state and not from the move before it.
        machine->SetInteger("CurrentStatus", 1);
        Step();
        Step();
        ASSERT_EQ(State(), "Normal.Idle");
        machine->SetInteger("MoveType", moveType);
        machine->SetInteger("CurrentStatus", 2);
        Step();
        EXPECT_EQ(State(), state);
    }
}

TEST_F(ZombieAnimationRigTest, ALostLegLaysTheWalkerDownToCrawl) {
    machine->SetInteger("NextState", 2);
    machine->SetInteger("CurrentStatus", 6);
    Step();
    ASSERT_EQ(State(), "Normal.BeforeCrawl");
    machine->SetInteger("NextState", 0);  // as the state manager does on entering
    // The bound is read again on each pass. Once the lying-down clip ends and CrawlIdle is
    // entered, it is that state's length that counts.
    for (float t = 0.0f; t < machine->curStateTime() + 0.1f; t += kFrame) {
        Step();
    }
    EXPECT_EQ(State(), "Normal.CrawlIdle");
    EXPECT_LT(Bone("Bip001").position().y, 0.4f);
}

}  // namespace
}  // namespace holdout::testing
