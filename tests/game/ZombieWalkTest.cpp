// Walking zombies in a loaded battle place: their appearance and walk styles, their way over the
// navigation mesh round the cover to the player's circle, the stuck test, the attack only
// without a lock, the hand-over to the crawling machine, and the kind machine's table.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "BattleFixture.h"
#include "ZombieTestKind.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Templates.h"
#include "game/content/Props.h"
#include "game/content/Scenes.h"
#include "game/content/effects/ShootableSurfaces.h"
#include "game/core/framework/KvUtil.h"
#include "game/enemies/TargetPositionZombie.h"
#include "game/enemies/ZombieKindStateManager.h"
#include "game/enemies/ZombieWalk.h"
#include "game/enemies/ZombieWalkStateManager.h"
#include "game/player/controller/PlayerController.h"
#include "game/progression/cloud/DeviceInfo.h"

namespace holdout::testing {
namespace {

using engine::Vector3;

// Checks the walkers in two ways: two static lookups are read against rows of input and expected
// output without a scene, and the rest runs in a fixture that loads the battle place before each
// test. There a test releases a walker, steps the game by a number of frames or until a condition
// holds, and reads the walker's agent, its state machine and the machine's locks. Walk is the
// shared journey to the attack, with its checks made along the way. Several tests set locks,
// states or delays by hand, so that one call on the walker or its machine can be judged alone.
TEST(WalkerAppearanceTest, EachAppearanceSetsTheColliderTheClipAndTheTurn) {
    const struct {
        AppearanceType type;
        Vector3 size;
        AnimAppearType clip;
        // An empty turn means that the appearance asks for none, which differs from 0.0, an angle
        // of its own that CreepOutTop expects.
        std::optional<float> turn;
    } cases[] = {
        {AppearanceType::Normal, {1, 2, 1}, AnimAppearType::None, std::nullopt},
        {AppearanceType::Falldown, {1, 9, 1}, AnimAppearType::FallDown, std::nullopt},
        {AppearanceType::CreepOutButtom, {1, 2, 2}, AnimAppearType::CreepOut, -180.0f},
        {AppearanceType::ClimbUpRightLeft, {1, 2, 2}, AnimAppearType::ClimbUp, 90.0f},
        {AppearanceType::FalldownLeft, {1, 9, 1}, AnimAppearType::FallDown, 90.0f},
        {AppearanceType::CreepOutTop, {1, 2, 2}, AnimAppearType::CreepOut, 0.0f},
        {static_cast<AppearanceType>(42), {1, 2, 1}, AnimAppearType::None, std::nullopt},
    };
    // The last row casts the number 42 and expects what Normal gives, the 1 by 2 by 1 box with no
    // clip and no turn, so an unlisted value must fall back and not fail.
    for (const auto& c : cases) {
        const WalkerAppearance got = ZombieWalk::AppearanceOf(c.type);
        EXPECT_EQ(got.colliderSize, c.size) << static_cast<int>(c.type);
        EXPECT_EQ(got.animation, c.clip) << static_cast<int>(c.type);
        EXPECT_EQ(got.turn, c.turn) << static_cast<int>(c.type);
    }
}

// The rows sit on the ends of the fast walk's band and just outside them: 1.2 and 2.0 both give
// the fast walk, while 1.1 drops to the walk and 2.1 rises to the run. Making either comparison
// strict would fail a middle row.
TEST(WalkerStyleTest, TheSpeedChoosesWalkFastWalkOrRunBothEndsIncluded) {
    const struct {
        float speed;
        AnimMoveType low;
        AnimMoveType high;
    } cases[] = {{1.1f, AnimMoveType::MoveWalk1, AnimMoveType::MoveWalk3},
                 {1.2f, AnimMoveType::MoveWalkFast1, AnimMoveType::MoveWalkFast3},
                 {2.0f, AnimMoveType::MoveWalkFast1, AnimMoveType::MoveWalkFast3},
                 {2.1f, AnimMoveType::MoveRun1, AnimMoveType::MoveRun3}};
    for (const auto& c : cases) {
        const auto [low, high] = ZombieWalkStateManager::MoveTypesFor(c.speed);
        EXPECT_EQ(low, c.low) << c.speed;
        EXPECT_EQ(high, c.high) << c.speed;
    }
}

// Shared by the tests that need a place. GoogleTest builds a new fixture object for each test, so
// SetUp loads the place anew and a test cannot lean on a walker kept in a member by an earlier
// one.
class ZombieWalkTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        LoadBattlePlace();
        ReadyWalkers();
    }
    // Read afresh at each call, because the target moves with the player; a position saved early
    // would go stale once the player is moved.
    Vector3 Circle() const { return TargetPositionZombie::instance()->transform().position(); }
    // Measures on the ground plane and leaves height out: from (0, 1.7, 0) to (3, 0, 4) is 5.
    float FlatDistance(const Vector3& a, const Vector3& b) const {
        return std::hypot(a.x - b.x, a.z - b.z);
    }

    // Walks until the walker's explorer is within the circle; the path's length, with each step
    // checked on the mesh and within the agent's speed, and shown to watch.
    float Walk(ZombieWalk* walker, int maxFrames = 3000, const std::function<void(const Vector3&)>& watch = {}) {
        float walked = 0.0f;
        // Starts at the walker's present place, so the first measured step is nearly nothing and
        // not a jump from the origin.
        Vector3 last = walker->transform().position();
        // The condition does the measuring too: each time it is evaluated it checks one position
        // and adds one step, so the sum depends on its being run as the frames pass.
        const bool reached = RunUntil(
            [&] {
                const Vector3 now = walker->transform().position();
                if (watch) {
                    watch(now);
                }
                // The mesh must lie within 0.2 of the walker, which leaves room for small
                // differences between the body and the mesh surface.
                engine::NavMeshHit hit;
                EXPECT_TRUE(engine::NavMesh::SamplePosition(now, hit, 0.2f)) << now.x << " " << now.z;
                // The limit uses the agent's speed at that moment. At speed 2 it is 2 * 1.5 * 2 *
                // 0.02 + 0.001 = 0.121 a frame, so a walker that jumps to its goal fails here.
                const float step = FlatDistance(now, last);
                // A frame may hold up to two physics steps of the body's catching up.
                EXPECT_LE(step, walker->navAgent->speed() * 1.5f * 2.0f * 0.02f + 1e-3f);
                walked += step;
                last = now;
                // The Attack state ends the walk, not a distance; callers that care about the
                // distance test it themselves. The last step is already in the sum by then.
                return walker->stateManager()->currentState == ZombieState::Attack;
            },
            maxFrames);
        // An EXPECT and not an ASSERT, since GoogleTest's fatal checks need a function that
        // returns void and this one returns the length.
        EXPECT_TRUE(reached) << "the walker never attacked";
        return walked;
    }
};

TEST_F(ZombieWalkTest, WalkersOfTheThreeKindsWalkOnTheMeshToTheCircleAndAttack) {
    const struct {
        ZombieModel kind;
        int id;
        Vector3 at;
    } cases[] = {{ZombieModel::Homeless, kWalker, {-2.5f, 0, -24.0f}},
                 {ZombieModel::Policeman, kCop, {3.5f, 0, -24.0f}}};
    // Taken before any walker is released, so a blow struck while the second one is still on its
    // way counts as well.
    const float hp = static_cast<float>(hub->player->curHP());
    // The walkers are not removed between the rows, so the first may go on attacking while the
    // second walks.
    for (const auto& c : cases) {
        ZombieWalk* walker = StartWalker(c.kind, c.id, c.at);
        ASSERT_NE(walker->explorer.Get(), nullptr);
        Walk(walker);
        EXPECT_LT(FlatDistance(walker->transform().position(), Circle()), TargetPositionZombie::instance()->radius + 0.2f);
    }
    // The result of the wait is not used; the line after it tests the same condition and carries
    // the message if 600 frames were not enough.
    RunUntil([&] { return hub->player->curHP() < hp; }, 600);
    EXPECT_LT(hub->player->curHP(), hp) << "the walkers' blows reach the player";
}

// A wall put across the place and the mesh built again, as a place's layout changes: walkers
// released after the rebuild, and walkers already on their way, go round it.
TEST_F(ZombieWalkTest, AWalkerGoesRoundAWallAcrossItsStraightWayAfterTheMeshIsRebuilt) {
    // With these numbers the wall covers x from -8.5 to 8.5 and z from -12.3 to -11.7, between the
    // walkers' start at z -24 and the circle.
    constexpr float kWallZ = -12.0f;
    constexpr float kWallHalfLength = 8.5f;
    constexpr float kWallHalfThickness = 0.3f;
    const struct {
        ZombieModel kind;
        int id;
        bool walkingWhenRebuilt;
    } cases[] = {{ZombieModel::Homeless, kWalker, false},
                 {ZombieModel::Policeman, kCop, false},
                 {ZombieModel::Homeless, kWalker, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.walkingWhenRebuilt ? "walking when rebuilt" : "released after the rebuild");
        const Vector3 from{0.5f, 0.0f, -24.0f};
        ZombieWalk* walker = nullptr;
        // This walker gets 20 frames on the open mesh before the wall exists, so it has to change
        // a journey already begun; the others see only the rebuilt mesh.
        if (c.walkingWhenRebuilt) {
            walker = StartWalker(c.kind, c.id, from);
            Frames(20);
        }
        // Made as the places make theirs: a shootable box on the ground layer.
        engine::GameObject* wall = content::Prop("Wall", engine::PrimitiveType::Box, {0.0f, 1.5f, kWallZ},
                                                 {2.0f * kWallHalfLength, 3.0f, 2.0f * kWallHalfThickness},
                                                 engine::Color::gray());
        // Has to come before the mesh is built on the next line, so that the build finds the wall
        // complete with its layer.
        content::MakeShootable(wall, EffectType::Wall, KvLayer::Ground);
        content::BuildBattleNavMesh();
        engine::NavMeshHit hit;
        // Proves the premise first. If the build had left the wall out, the walk below would fail
        // for a reason that has nothing to do with the walker's path.
        ASSERT_FALSE(engine::NavMesh::SamplePosition({0.0f, 0.0f, kWallZ}, hit, 0.2f)) << "the wall cuts the mesh";
        if (!walker) {
            walker = StartWalker(c.kind, c.id, from);
        }

        // Measured after the rebuild and not from the release point, so the part that an early
        // walker has already covered is in neither length.
        const Vector3 start = walker->transform().position();
        const float straight = FlatDistance(start, Circle());
        int stepsInWall = 0;
        // Allows 4000 frames in place of the default 3000, as the way round is longer. The watcher
        // counts the positions inside the wall, judged by the walker's centre.
        const float walked = Walk(walker, 4000, [&](const Vector3& at) {
            const bool inWall = std::fabs(at.z - kWallZ) < kWallHalfThickness && std::fabs(at.x) < kWallHalfLength;
            stepsInWall += inWall ? 1 : 0;
        });
        EXPECT_EQ(stepsInWall, 0);
        // Round either end of the wall: well over the straight line (going round the end is about a fifth
        // longer; the walker cuts the corner a little).
        EXPECT_GT(walked, straight * 1.15f) << "walked " << walked << " against " << straight;
        // Undoes the case before the next one: the wall must be gone when the mesh is built again,
        // or the walker that starts early would find the way cut from its first frame.
        walker->Despawn();
        engine::Object::DestroyImmediate(wall);
        content::BuildBattleNavMesh();
        Frames(2);
    }
}

TEST_F(ZombieWalkTest, ASpeedWithinAThousandthChangesNothingAndAFastWalkerWidens) {
    ZombieWalk* walker = StartWalker(ZombieModel::Homeless, kWalker, {0, 0, -20.0f});
    walker->ResumeNavigation();
    // The return value tells whether the speed was applied. Acceleration and radius are set along
    // with it, here to 6.0 and 0.4 for speed 3.
    EXPECT_TRUE(walker->SetNavigationMaxSpeed(3.0f));
    EXPECT_FLOAT_EQ(walker->navAgent->acceleration(), 6.0f);
    EXPECT_FLOAT_EQ(walker->navAgent->radius(), 0.4f);
    // 3.0005 is only 0.0005 away from the present 3.0, so the call answers false and the agent
    // keeps its old speed exactly.
    EXPECT_FALSE(walker->SetNavigationMaxSpeed(3.0005f));
    EXPECT_FLOAT_EQ(walker->navAgent->speed(), 3.0f);
    EXPECT_TRUE(walker->SetNavigationMaxSpeed(1.0f));
    // Slowing down narrows the agent again, from 0.4 back to 0.3, so the width follows the speed
    // both ways.
    EXPECT_FLOAT_EQ(walker->navAgent->radius(), 0.3f);
}

TEST_F(ZombieWalkTest, ThePolicemansAgentHasItsOwnValues) {
    ZombieWalk* cop = StartWalker(ZombieModel::Policeman, kCop, {0, 0, -20.0f});
    // Makes sure that the kind and id really produced the policeman's class, since the values
    // below are its own.
    ASSERT_NE(dynamic_cast<ZombiePoliceman*>(cop), nullptr);
    EXPECT_FLOAT_EQ(cop->navAgent->height(), 2.0f);
    EXPECT_EQ(cop->navAgent->avoidancePriority(), 30);
    EXPECT_FLOAT_EQ(cop->navAgent->radius(), 0.5f);
}

TEST_F(ZombieWalkTest, AShuffledDestinationLiesAtSevenTenthsOfTheRadiusWithinTheTurnRange) {
    ZombieWalk* walker = StartWalker(ZombieModel::Homeless, kWalker, {0, 0, -20.0f});
    // The limits are set here so that the test knows the range: 30 degrees to either side of
    // forward, seen from the circle's centre.
    hub->player->minimumX = -30.0f;
    hub->player->maximumX = 30.0f;
    const float radius = TargetPositionZombie::instance()->radius;
    // Many draws are taken because the destination varies; one could land within the limits by
    // chance.
    for (int i = 0; i < 50; ++i) {
        const Vector3 offset = walker->ShuffledDestination() - Circle();
        EXPECT_NEAR(offset.magnitude(), 0.7f * radius, 1e-4f);
        const float angle = Vector3::SignedAngle(Vector3::forward(), offset, Vector3::up());
        EXPECT_GE(angle, -30.0f - 1e-3f);
        EXPECT_LE(angle, 30.0f + 1e-3f);
    }
}

TEST_F(ZombieWalkTest, TheStuckTestArmsThenAnswersAfterHalfASecond) {
    ZombieWalk* walker = StartWalker(ZombieModel::Homeless, kWalker, {0, 0, -20.0f});
    walker->ResumeNavigation();
    // The agent stays switched on but stands still, which is the case the countdown is meant to
    // notice.
    walker->navAgent->SetStopped(true);
    walker->UpdateNavigation(true, 0.02f, false);
    // The lowest float stands for a countdown that has not begun. The next call must answer false
    // and only set the delay to 0.5.
    walker->stopDelay = std::numeric_limits<float>::lowest();
    EXPECT_FALSE(walker->IsStopable(0.02f, false)) << "arming";
    EXPECT_FLOAT_EQ(walker->stopDelay, 0.5f);
    int steps = 0;
    // Counts the calls that answer false: 0.5 / 0.02 gives 25, and the call after them answers
    // true. The bound of 100 ends the loop if that answer does not come.
    while (!walker->IsStopable(0.02f, false) && steps < 100) {
        ++steps;
    }
    EXPECT_EQ(steps, 25);
    walker->StopNavigation();
    EXPECT_FALSE(walker->IsStopable(0.02f, false));
    // The delay is left below zero, so the countdown has already run out when the question is next
    // asked.
    EXPECT_FLOAT_EQ(walker->stopDelay, -0.1f) << "a switched-off agent reports stuck at the next test within reach";
}

TEST_F(ZombieWalkTest, AtTheCircleAWalkerAttacksOnlyWithoutALock) {
    ZombieWalk* walker = StartWalker(ZombieModel::Homeless, kWalker, {0.3f, 0, -0.5f});
    Frames(3);
    ZombieStateManager* machine = walker->stateManager();
    // Clears whatever the release left locked, so that the Attacking lock set next is the only one
    // that can hold the attack back.
    machine->UnLockAll();
    machine->SetLock(AnimLock::Attacking);
    // The states are set by hand so that nextState starts as None; if it still is None after the
    // call, no attack was asked.
    machine->currentState = ZombieState::Idle;
    machine->nextState = ZombieState::None;
    walker->ResumeNavigation();
    ASSERT_TRUE(walker->AgentOn());
    walker->OnPlayerReached(0.02f, false);
    EXPECT_EQ(machine->nextState, ZombieState::None);
    EXPECT_TRUE(walker->AgentOn()) << "a locked walker keeps standing as it was";
    // The same call with the lock gone. As all locks were just cleared, an Attacking lock found
    // afterwards must come from that call.
    machine->UnLockAll();
    walker->OnPlayerReached(0.02f, false);
    EXPECT_TRUE(machine->IsLock(AnimLock::Attacking)) << "the attack was asked";
    EXPECT_FALSE(walker->AgentOn());
}

TEST_F(ZombieWalkTest, BothLegsShotInOneFrameChangeTheLayoutOnceAndTheWalkerCrawlsOn) {
    ZombieWalk* walker = StartWalker(ZombieModel::Homeless, kWalker, {0, 0, -10.0f}, 2.0f);
    Frames(3);
    auto* machine = dynamic_cast<ZombieWalkStateManager*>(walker->stateManager());
    ASSERT_NE(machine, nullptr);
    machine->UnLockAll();
    machine->BeHit(ZombiePart::LeftLegUpper, AnimSkill::None, true);
    EXPECT_TRUE(machine->IsLock(AnimLock::ChangingState));
    EXPECT_EQ(walker->animManager->GetInteger("NextState"), static_cast<int>(StateManagerID::Crawl));
    // Wiped as a marker: a second accepted change would write Crawl here again, so None after the
    // other leg's hit shows that it was ignored.
    machine->nextStateManager = StateManagerID::None;
    machine->BeHit(ZombiePart::RightLegUpper, AnimSkill::None, true);
    EXPECT_EQ(machine->nextStateManager, StateManagerID::None) << "the second leg is refused";
    // Puts back what the marker removed, so the change begun by the first leg can be completed.
    machine->nextStateManager = StateManagerID::Crawl;

    // The animation enters the crawling layer's first state during its own update.
    ASSERT_TRUE(RunUntil([&] { return dynamic_cast<ZombieCrawlStateManager*>(walker->stateManager()) != nullptr; },
                         600));
    // The release speed of 2.0 is cut to three tenths, giving 0.6.
    EXPECT_FLOAT_EQ(walker->moveSpeed, 2.0f * 0.3f);
    EXPECT_EQ(walker->stateManager()->currentStateManager, StateManagerID::Crawl);
    EXPECT_EQ(walker->retiredStateManagerCount(), 1u) << "the walking machine outlives its own handler";
    Frames(1);
    EXPECT_EQ(walker->retiredStateManagerCount(), 0u) << "and goes at the next step";
    // It crawls to the circle and attacks there.
    ASSERT_TRUE(RunUntil([&] { return walker->stateManager()->currentState == ZombieState::Attack; }, 6000));
    // Checked with an ASSERT because the next line reads through it.
    ASSERT_TRUE(walker->stateManager()->currentAnimationInfo);
    EXPECT_TRUE(walker->stateManager()->currentAnimationInfo->stateName.starts_with("CrawlAttack."));
}

// Until the ragdolls build bodies, every device dies as a Low one does: the death clip plays
// to its end and the walker goes after it, rather than a stand-in ragdoll holding its pose.
TEST_F(ZombieWalkTest, ANormalDeathPlaysItsClipWithoutARagdollOnEveryDevice) {
    for (const PerformanceLevel level : {PerformanceLevel::Low, PerformanceLevel::Medium, PerformanceLevel::High}) {
        SCOPED_TRACE(static_cast<int>(level));
        // The level belongs to one shared instance, so it has to be set before the walker is
        // released and holds until it is set again.
        DeviceInfo::instance().SetPerformanceLevel(level);
        ZombieWalk* walker = StartWalker(ZombieModel::Homeless, kWalker, {0, 0, -10.0f});
        Frames(3);
        walker->stateManager()->UnLockAll();
        walker->Dead(ZombiePart::Head, AnimSkill::None, AnimStrength::Normal);
        // Stops at the moment the machine has entered death. The checks that follow hold between
        // that moment and the removal, which is awaited separately.
        ASSERT_TRUE(RunUntil([&] { return walker->stateManager()->prevState == ZombieState::Dead; }, 300));
        EXPECT_EQ(walker->myRagdoll, nullptr);
        EXPECT_FALSE(walker->isDespawned);
        const auto* animation = walker->gameObject().GetComponent<engine::Animation>();
        ASSERT_NE(animation, nullptr);
        EXPECT_TRUE(animation->enabled()) << "the clip goes on";
        EXPECT_TRUE(RunUntil([&] { return walker->isDespawned; }, 60 * 10)) << "removed after its clip";
    }
    // The shared instance outlives this test, so High is what the tests after it in the same run
    // will find.
    DeviceInfo::instance().SetPerformanceLevel(PerformanceLevel::High);
}

TEST_F(ZombieWalkTest, AWalkerKilledFrozenStartsItsNextLifeFromThePoolUnfrozenAndWalks) {
    const Vector3 spawn{-2.5f, 0, -24.0f};
    ZombieWalk* walker = StartWalker(ZombieModel::Homeless, kWalker, spawn);
    Frames(3);
    walker->FreezeZombie();
    // The damage is far above what the walker can bear, so this one hit kills it while it is still
    // frozen.
    walker->BeHit(100000, ZombiePart::BodyUpper, walker->transform().position(), Vector3::forward(), false);
    EXPECT_TRUE(walker->isDeadByIceExplosion);
    ASSERT_TRUE(RunUntil([&] { return walker->isDespawned; }, 600)) << "an iced body bursts and goes";
    ZombieWalk* again = StartWalker(ZombieModel::Homeless, kWalker, spawn);
    // The rest of the test means something only if it is the same object, since a new one could
    // carry no frost over from its former life.
    ASSERT_EQ(again, walker) << "the pool hands the same zombie out again";
    EXPECT_TRUE(again->IsSafeToChangeState());
    EXPECT_FLOAT_EQ(again->stateManager()->animManager()->curAnimSpeed, 1.0f);
    Walk(again);
}

TEST_F(ZombieWalkTest, ADeathWhileAppearingHasNoClipAndFallsAsARagdoll) {
    ZombieWalk* walker = StartWalker(ZombieModel::Homeless, kWalker, {0, 0, -10.0f});
    Frames(3);
    ZombieStateManager* machine = walker->stateManager();
    // Only prevState differs between the two questions, so the two answers show that it decides
    // between ragdoll and clip.
    machine->prevState = ZombieState::Appear;
    EXPECT_TRUE(walker->DiesAsRagdoll(*machine));
    machine->prevState = ZombieState::Move;
    EXPECT_FALSE(walker->DiesAsRagdoll(*machine));
}

// Each member of the kind machine, bound to a test zombie.
class KindMachineTest : public ZombieWalkTest {};

TEST_F(KindMachineTest, EveryRowReactsAsThePatternSays) {
    for (const KindMachineRow& row : KindMachineRows()) {
        SCOPED_TRACE(static_cast<int>(row.id));
        ZombieWalk* walker = StartWalker(ZombieModel::Homeless, kWalker, {0, 0, -15.0f});
        Frames(2);
        // The class to switch to is named in the code and cannot be read from the row, so a row
        // with another id stops the test here.
        ASSERT_EQ(row.id, StateManagerID::Crawl) << "a new row needs its class here";
        walker->ChangeStateManager<ZombieCrawlStateManager>();
        // Fetched after the change; a pointer taken before it would lead to the retired machine,
        // which is dropped at the next step.
        ZombieStateManager* machine = walker->stateManager();
        machine->UnLockAll();

        machine->BeHit(ZombiePart::Shield, AnimSkill::None, false);
        machine->BeHit(ZombiePart::None, AnimSkill::None, false);
        EXPECT_FALSE(machine->IsLock(AnimLock::BeHitting)) << "no reaction to a shield or nothing";
        machine->BeHit(ZombiePart::None, AnimSkill::Fire, false);
        EXPECT_TRUE(machine->IsLock(AnimLock::BeHitting)) << "a skill hit reacts";
        // Cleared as a marker: the hit on the head would write Head here if it were accepted.
        machine->actionPart = ZombiePart::None;
        machine->BeHit(ZombiePart::Head, AnimSkill::None, false);
        EXPECT_EQ(machine->actionPart, ZombiePart::None) << "a second hit while reacting is ignored";

        machine->UnLockAll();
        // Death has to break through a change in progress: it drops this lock, takes BeingDead in
        // its place, and replaces the given skill and part with SpecState and None.
        machine->SetLock(AnimLock::ChangingState);
        machine->Dead(ZombiePart::Head, AnimSkill::None, AnimStrength::Strong);
        EXPECT_EQ(machine->actionSkill, AnimSkill::SpecState);
        EXPECT_EQ(machine->actionPart, ZombiePart::None);
        EXPECT_FALSE(machine->IsLock(AnimLock::ChangingState));
        EXPECT_TRUE(machine->IsLock(AnimLock::BeingDead));

        machine->actionSkill = AnimSkill::None;
        machine->Dead(ZombiePart::Head, AnimSkill::Ice, AnimStrength::Normal);
        EXPECT_EQ(machine->actionSkill, AnimSkill::None) << "a death while dying does nothing";

        // The feedback side: an attack state, then its idle, starts the attack pause.
        machine->UnLockAll();
        machine->SetLock(AnimLock::Attacking);
        const AnimationInfo idle{std::string(row.idleState)};
        const AnimationInfo attack{std::string(row.attackStates.front())};
        // The arguments are the state left and the state entered, so this call enters the attack
        // and the next one returns to idle.
        machine->OnStateChanged(idle, attack);
        EXPECT_EQ(machine->currentState, ZombieState::Attack);
        machine->OnStateChanged(attack, idle);
        EXPECT_EQ(machine->currentState, ZombieState::Idle);
        // attackSpeed is in milliseconds and the frames run at 60 a second: 1500 would give 90
        // frames, and 5 more are added as a margin.
        Frames(static_cast<int>(walker->attackSpeed / 1000.0f * 60.0f) + 5);
        EXPECT_FALSE(machine->IsLock(AnimLock::Attacking)) << "released after the attack pause";
        walker->Despawn();
    }
}

TEST_F(ZombieWalkTest, ReplacingTheMachineKeepsTheOldOneUntilTheNextStep) {
    ZombieWalk* walker = StartWalker(ZombieModel::Homeless, kWalker, {0, 0, -15.0f});
    Frames(2);
    walker->ChangeStateManager<ZombieCrawlStateManager>();
    // The count goes from 1 to 0 within one frame. Here the machine is replaced by a direct call,
    // without the animation that the leg test waits for.
    EXPECT_EQ(walker->retiredStateManagerCount(), 1u);
    Frames(1);
    EXPECT_EQ(walker->retiredStateManagerCount(), 0u);
}

TEST_F(ZombieWalkTest, TheTargetFollowsThePlayerOnTheGround) {
    // The height of 1.7 must not reach the target, which keeps y at 0 while x and z follow.
    hub->player->transform().SetPosition({3.0f, 1.7f, 4.0f});
    Frames(1);
    EXPECT_EQ(Circle(), Vector3(3.0f, 0.0f, 4.0f));
}

}  // namespace
}  // namespace holdout::testing
