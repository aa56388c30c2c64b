// A zombie's state machine object over its animation machine: binding and rebinding,
// locks, part numbers and the variables each request writes.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../engine/EngineFixture.h"
#include "ZombieTestKind.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/core/framework/KvUtil.h"

namespace holdout::testing {
namespace {

using engine::Vector3;

// The zombie is created bare, without the template and without frames being run, so it has no
// state machine until a test calls Bind with the class it wants.
class ZombieStateManagerTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed seed makes the walks drawn in the rebinding test the same on each run.
        engine::Random::InitState(7);
        zombie = engine::GameObject::Create("Zombie")->AddComponent<TestZombie>();
    }

    TestZombie* zombie = nullptr;
};

TEST_F(ZombieStateManagerTest, UnlockingAUnionClearsEachOfItsBits) {
    WalkMachine* machine = zombie->Bind<WalkMachine>();
    machine->LockAll();
    // Howl is a union that includes Jumping, so unlocking it frees Jumping as well and leaves 31,
    // the five lowest bits. Unlocking HowlBack then takes away 16, leaving 15.
    machine->UnLock(AnimLock::Howl);
    EXPECT_EQ(machine->curLock, 31);
    EXPECT_FALSE(machine->IsLock(AnimLock::Jumping));
    EXPECT_TRUE(machine->IsLock(AnimLock::Disappear));
    machine->UnLock(AnimLock::HowlBack);
    EXPECT_EQ(machine->curLock, 15);
    machine->UnLockAll();
    // Without an argument IsLock asks whether any lock is held at all.
    EXPECT_FALSE(machine->IsLock());
}

TEST_F(ZombieStateManagerTest, APartsNumberIsItsBitCountedFromOne) {
    // LeftArmUpper is the bit of value 8, the fourth, so its number is 4. None has no bit to
    // count, and the negative value, though it has many bits set, must also give 0.
    const std::pair<ZombiePart, int> cases[] = {
        {ZombiePart::None, 0},          {ZombiePart::Head, 1},     {ZombiePart::BodyUpper, 2},
        {ZombiePart::LeftArmUpper, 4},  {ZombiePart::RightLegBelow, 11}, {ZombiePart::Shield, 12},
        {ZombiePart::Enviroment, 14},   {ZombiePart::Hat, 15},     {static_cast<ZombiePart>(-4), 0},
    };
    for (const auto& [part, number] : cases) {
        EXPECT_EQ(ZombieStateManager::GetPartNum(part), number) << static_cast<int>(part);
    }
    // Having a number doesn't make something a body part: Shield is number 12 and is turned down,
    // while Hat, number 15, is accepted.
    EXPECT_FALSE(ZombieStateManager::IsZombiePart(ZombiePart::Shield));
    EXPECT_FALSE(ZombieStateManager::IsZombiePart(ZombiePart::None));
    EXPECT_TRUE(ZombieStateManager::IsZombiePart(ZombiePart::Hat));
}

TEST_F(ZombieStateManagerTest, EachRequestWritesItsRowsVariablesAndIsThenCleared) {
    WalkMachine* machine = zombie->Bind<WalkMachine>();
    // These fields are filled once for all cases. A request must write only the ones its state
    // needs, so AttackType may appear for Throw but not for Idle, and must not reset them, since
    // Dead reads the same part and skill as BeHit before it.
    machine->attackType = AnimAttackType::RightHandUp;
    machine->actionPart = ZombiePart::LeftLegUpper;
    machine->actionSkill = AnimSkill::Ice;
    machine->actionStrength = AnimStrength::StrongExplode;
    machine->deadType = AnimDeadType::DeadBodyUpperType2;
    machine->nextStateManager = StateManagerID::Crawl;
    machine->appearType = AnimAppearType::FallDown;
    struct Case {
        ZombieState state;
        std::vector<std::pair<std::string, int>> ints;
        bool strength;
    };
    // Stand and Landing have no variables to write, yet the request must still be cleared.
    // ActionPart 8 is the part number of LeftLegUpper, not its bit value.
    const Case cases[] = {
        {ZombieState::Idle, {{"CurrentStatus", 1}}, false},
        {ZombieState::Jump, {{"CurrentStatus", 10}}, false},
        {ZombieState::WaitingToAttack, {{"CurrentStatus", 20}}, false},
        {ZombieState::Throw, {{"CurrentStatus", 11}, {"AttackType", 4}}, false},
        {ZombieState::BeHit, {{"CurrentStatus", 4}, {"ActionPart", 8}, {"ActionSkill", 2}}, true},
        {ZombieState::Dead, {{"CurrentStatus", 5}, {"ActionPart", 8}, {"ActionSkill", 2}, {"DeadType", 5}}, true},
        {ZombieState::ChangeState, {{"CurrentStatus", 6}, {"NextState", 2}}, false},
        {ZombieState::Appear, {{"CurrentStatus", 7}, {"AppearType", 3}}, false},
        {ZombieState::Stand, {}, false},
        {ZombieState::Landing, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        AnimationVars& vars = *zombie->animManager->animVars;
        // Every variable marked, so the request's writes are the values that changed.
        constexpr int kUnwritten = -1;
        // -1 works as the mark because no case expects it as a written value. The marking is
        // repeated for each case, so nothing written by the previous one is counted.
        for (auto& [name, value] : vars.intVar) {
            value = kUnwritten;
        }
        for (auto& [name, value] : vars.floatVar) {
            value = kUnwritten;
        }
        machine->nextState = c.state;
        machine->UpdateState();
        EXPECT_EQ(machine->nextState, ZombieState::None);
        std::vector<std::pair<std::string, int>> written;
        for (const auto& [name, value] : vars.intVar) {
            if (value != kUnwritten) {
                written.emplace_back(name, value);
            }
        }
        std::vector<std::pair<std::string, int>> expected = c.ints;
        // Sorted by name to match the order in which intVar yields its entries, as the two lists
        // are compared position by position.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(written, expected);
        EXPECT_FLOAT_EQ(vars.GetFloat("ActionStrength"), c.strength ? 3.0f : kUnwritten);
        // Speed is set by none of these states, so it must keep the mark throughout.
        EXPECT_FLOAT_EQ(vars.GetFloat("Speed"), kUnwritten);
    }
}

TEST_F(ZombieStateManagerTest, ARequestWithoutAnAnimationMachineIsDropped) {
    // PlainMachine's family number is -1, so Family() returns nothing and no animation machine is
    // made.
    PlainMachine* machine = zombie->Bind<PlainMachine>();
    EXPECT_EQ(zombie->animManager, nullptr) << "a class without a family";
    machine->Idle();
    // The request is cleared although nothing received it; otherwise it would stay waiting. The
    // two calls after it have no result to check and only need to get by without an animation
    // machine.
    EXPECT_EQ(machine->nextState, ZombieState::None);
    machine->Appear(AnimAppearType::ClimbUp);
    zombie->SetAnimationSpeed(0.5f);
}

TEST_F(ZombieStateManagerTest, RebindingTheSameClassReusesTheMachineAndDrawsANewWalk) {
    WalkMachine* machine = zombie->Bind<WalkMachine>();
    AnimationManager* animation = zombie->animManager.get();
    std::set<AnimMoveType> walks;
    for (int i = 0; i < 60; ++i) {
        // The machine is put into a dead, locked state before each rebinding, so the checks show
        // that Bind resets it rather than that it was fresh already.
        machine->SetLock(AnimLock::BeingDead);
        machine->currentState = ZombieState::Dead;
        EXPECT_EQ(zombie->Bind<WalkMachine>(), machine);
        EXPECT_EQ(zombie->animManager.get(), animation);
        EXPECT_EQ(machine->curLock, 0);
        EXPECT_EQ(machine->currentState, ZombieState::Idle);
        walks.insert(machine->moveType);
    }
    // With nine walks found and the lowest and highest as named, the draw covers the whole range
    // from MoveWalk1 to MoveRun3 and nothing outside it.
    EXPECT_EQ(walks.size(), 9u) << "MoveWalk1 to MoveRun3";
    EXPECT_EQ(*walks.begin(), AnimMoveType::MoveWalk1);
    EXPECT_EQ(*walks.rbegin(), AnimMoveType::MoveRun3);
    // One from the first Bind and 60 from the loop: the layers are set up once per binding, even
    // when the machine is reused.
    EXPECT_EQ(machine->layersInitialised, 61);

    int changes = 0;
    animation->OnStateChanged.Add(&changes, [&](const AnimationInfo&, const AnimationInfo&) { ++changes; });
    // Raised by hand. As the previous state isn't "Attack", the machine only records the new one
    // and starts no attack pause.
    animation->OnStateChanged.Raise(AnimationInfo{"Move", 1.0f}, AnimationInfo{"Idle", 1.0f});
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(machine->currentAnimationInfo && machine->currentAnimationInfo->IsName("Idle")) << "heard once";
}

TEST_F(ZombieStateManagerTest, AnotherClassGetsAMachineOfItsOwnFamily) {
    zombie->Bind<WalkMachine>();
    ASSERT_NE(zombie->animManager, nullptr);
    EXPECT_EQ(zombie->animManager->globalSate, AnimGlobalState::Walk);
    // The walker hands itself over, as a shot-off leg makes it.
    zombie->stateManager()->ChangeStateManager<CrawlMachine>();
    // Fetched again from the zombie, since the change puts another object in the walker's place.
    // The cast gives null if the class isn't the one asked for.
    auto* crawl = dynamic_cast<CrawlMachine*>(zombie->stateManager());
    ASSERT_NE(crawl, nullptr);
    EXPECT_EQ(zombie->animManager->globalSate, AnimGlobalState::Crawl);
    EXPECT_EQ(crawl->animManager(), zombie->animManager.get());
    // A new machine counts from zero, so 1 shows that its layers were set up exactly once.
    EXPECT_EQ(crawl->layersInitialised, 1);
}

TEST_F(ZombieStateManagerTest, SpecialStatesAndSafeChanges) {
    EXPECT_FALSE(zombie->isSpecicalState()) << "no machine";
    WalkMachine* machine = zombie->Bind<WalkMachine>();
    EXPECT_FALSE(zombie->isSpecicalState());
    machine->currentState = ZombieState::Appear;
    EXPECT_TRUE(zombie->isSpecicalState());
    // Move is an ordinary state, so from here it is the lock alone that makes the zombie special.
    machine->currentState = ZombieState::Move;
    machine->SetLock(AnimLock::ChangingState);
    EXPECT_TRUE(zombie->isSpecicalState());
    // Special doesn't mean unsafe: the zombie may still change state while ChangingState is held,
    // and only being frozen forbids it here.
    EXPECT_TRUE(zombie->IsSafeToChangeState());
    zombie->beingFrozen = true;
    EXPECT_FALSE(zombie->IsSafeToChangeState());
}

TEST_F(ZombieStateManagerTest, TheForwardersReachTheMachine) {
    WalkMachine* machine = zombie->Bind<WalkMachine>();
    // Set before Appear, which has to move the zombie to this place as well as start the clip.
    zombie->zombieStartPos = {3.0f, 0.0f, -4.0f};
    zombie->Appear(AnimAppearType::JumpLeft);
    EXPECT_EQ(zombie->animManager->curState()->name, "Appear.JumpLeft");
    EXPECT_EQ(zombie->transform().position(), zombie->zombieStartPos);
    machine->SetLock(AnimLock::BeHitting);
    zombie->UnlockBeHit();
    EXPECT_FALSE(machine->IsLock(AnimLock::BeHitting));
    zombie->Move();
    // The request shows in the animation variable, so the call went through the zombie, the state
    // machine and the animation machine.
    EXPECT_EQ(zombie->animManager->GetInteger("CurrentStatus"), static_cast<int>(ZombieState::Move));
}

// The ground between the view and the head hides the zombie from the auto-aim.
TEST_F(ZombieStateManagerTest, AZombieIsBehindAWallWhenTheGroundLiesBetweenTheViewAndItsHead) {
    engine::GameObject* view = engine::GameObject::Create("Camera");
    // The view is found by its tag. It stays at the origin, so the line to be tested runs along z
    // to the head at 10.
    view->SetTag(engine::Camera::kMainCameraTag);
    view->AddComponent<engine::Camera>();
    engine::GameObject* head = engine::GameObject::Create("Head");
    head->transform().SetParent(&zombie->transform());
    zombie->headCollider = head->AddComponent<FastCollider>();
    zombie->transform().SetPosition({0.0f, 0.0f, 10.0f});
    EXPECT_FALSE(zombie->isBehindWall());

    engine::GameObject* wall = engine::GameObject::Create("Wall");
    // The wall is 0.5 deep, so at z 5 it fills 4.75 to 5.25, across the line to the head. Moved to
    // 12 it begins at 11.75, behind the head, and must no longer count.
    wall->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 4.0f, 0.5f});
    wall->transform().SetPosition({0.0f, 0.0f, 5.0f});
    wall->SetLayer(static_cast<int>(KvLayer::StaticObject));
    EXPECT_FALSE(zombie->isBehindWall()) << "only the ground layer hides";
    wall->SetLayer(static_cast<int>(KvLayer::Ground));
    EXPECT_TRUE(zombie->isBehindWall());
    wall->transform().SetPosition({0.0f, 0.0f, 12.0f});
    EXPECT_FALSE(zombie->isBehindWall()) << "beyond the head";
}

}  // namespace
}  // namespace holdout::testing
