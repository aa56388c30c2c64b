// The zombie's animation state machine over a small Walk family written in the test: its
// choice of transitions, timers, play modes, speeds, appearance and clip events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimationFamilyFixture.h"
#include "ZombieTestKind.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/Log.h"
#include "game/enemies/animation/AnimationManager.h"

namespace holdout::testing {
namespace {

// Counts the clip events that reach it.
class CountingZombie : public TestZombie {
public:
    void AttackDone() override { ++attacksDone; }
    void DeadDone(float timeLength) override { deathLengths.push_back(timeLength); }
    void ChangeStateDone(float timeLength) override { changeLengths.push_back(timeLength); }
    // Footstep is registered here, so a delivered event of that name would raise the counter. The
    // later test that expects zero footsteps therefore shows that the event did not arrive, not
    // that nobody listened.
    CountingZombie() { engine::OnAnimationEvent(this, "Footstep", &CountingZombie::Footstep); }
    void Footstep(float) { ++footsteps; }

    int attacksDone = 0;
    int footsteps = 0;
    std::vector<float> deathLengths;
    std::vector<float> changeLengths;
};

// Each test drives one zombie and one machine on the same game object. A step runs the engine
// first and the machine second, so the clips have moved on by the time the machine evaluates its
// transitions. The frame counts in the tests rest on that order.
class AnimationManagerTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The family has to be provided before the machine is built below, because building
        // registers its clips on the zombie.
        ProvideTestWalkFamily();
        zombie = engine::GameObject::Create("Zombie")->AddComponent<CountingZombie>();
        machine = std::make_unique<AnimationManager>(AnimGlobalState::Walk, &zombie->gameObject());
        // A change is kept as text such as "Idle>Hit", so one comparison checks the order, the
        // names and the number of changes.
        machine->OnStateChanged.Add(this, [this](const AnimationInfo& previous, const AnimationInfo& current) {
            changes.push_back(previous.stateName + ">" + current.stateName);
        });
        Step(kFrame);  // the appearance: standing
    }

    // One frame of the engine, then one of the machine, as the zombie's update runs it.
    void Step(float seconds) {
        engine::Application::RunFrame(seconds, seconds);
        machine->Update();
    }
    void Run(float seconds) {
        // The small tolerance absorbs the rounding of repeated additions of 1/60, which could
        // otherwise add a frame. Run(0.1f) makes six steps and Run(1.95f) makes 117.
        for (float done = 0.0f; done < seconds - 1e-4f; done += static_cast<float>(kFrame)) {
            Step(static_cast<float>(kFrame));
        }
    }
    std::string State() const {
        const AnimationStateData* state = machine->curState();
        return state ? state->name : "none";
    }
    // The engine frame comes before the evaluation, so a state entered by this request has played
    // nothing yet when the call returns. Times counted by a following Run start from zero.
    void Request(int status) {
        machine->SetInteger("CurrentStatus", status);
        Step(kFrame);
    }
    engine::Animation* player() const { return zombie->gameObject().GetComponent<engine::Animation>(); }
    // The clip's playing state or queued copy with the latest start.
    const engine::AnimationState* Playing(const std::string& clip) const {
        const engine::AnimationState* found = nullptr;
        for (const engine::AnimationState* state : player()->states()) {
            // A queued copy has a name of its own and leads back to its clip through sourceName,
            // so both are compared. The loop has no break, so the last enabled match wins. With no
            // match the result is null, which the callers here do not check, so they must ask for
            // a clip that is playing.
            if ((state->name() == clip || state->sourceName() == clip) && state->enabled()) {
                found = state;
            }
        }
        return found;
    }
    // The position is an index into the family's clip table, not a state id, and it is not checked
    // here.
    const AnimationMapData& ClipData(int position) const { return (*machine->animData())[position]; }

    static constexpr float kFrame = 1.0f / 60.0f;
    CountingZombie* zombie = nullptr;
    std::unique_ptr<AnimationManager> machine;
    std::vector<std::string> changes;
};

TEST_F(AnimationManagerTest, BuildingStandsInTheDefaultStateAndRegistersTheFamilysClips) {
    EXPECT_EQ(State(), "Idle");
    // The id -1 stands for no state: nothing preceded the default state.
    EXPECT_EQ(machine->prevStateID(), -1);
    EXPECT_TRUE(player()->IsPlaying("Idle"));
    EXPECT_EQ(player()->GetClipCount(), 19);
    EXPECT_FALSE(player()->playAutomatically());
    EXPECT_EQ(player()->GetState("Attack")->wrapMode(), engine::WrapMode::Once);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(*machine->curListTransID(), (std::vector<int>{0, 1, 2, 3, 6, 8, 10, 11}))
        << "any-state transitions first, then the state's own, in file order";
}

// Value 4 satisfies both an any-state transition and one of Idle's own. The candidates are tried
// in the order of the list checked above, so the any-state one is taken, and the single recorded
// change shows that the evaluation stops there.
TEST_F(AnimationManagerTest, TheFirstListedAnyStateTransitionWins) {
    Request(4);
    EXPECT_EQ(State(), "Hit") << "before the standing state's own transition on the same value";
    EXPECT_EQ(changes, (std::vector<std::string>{"Idle>Hit"}));
}

TEST_F(AnimationManagerTest, AnExitTimeStateIsLeftOnTheFirstEvaluationAfterItsClip) {
    Request(3);
    ASSERT_EQ(State(), "Attack.LeftHandDown");
    // This is the length of the state, not the time spent in it; the elapsed part is curDeltaTime.
    EXPECT_FLOAT_EQ(machine->curStateTime(), 2.0f);
    // 117 frames reach 1.95 s of the 2 s state, just short of its end. The six frames after that
    // reach 2.05 s, and the next evaluation past the end leaves the state.
    Run(1.95f);
    EXPECT_EQ(State(), "Attack.LeftHandDown");
    Run(0.1f);
    EXPECT_EQ(State(), "Idle");

    Request(3);
    ASSERT_EQ(State(), "Attack.LeftHandDown");
    // The attack has been entered one frame earlier, far from its 2 s, so the repeated write leads
    // out of it and not the end of the clip.
    Request(3);
    EXPECT_EQ(State(), "Idle") << "a variable set to its own value asks again, and the exit term holds at once";
}

TEST_F(AnimationManagerTest, RequestsDropWhileTheClipIsAtAGuardedPosition) {
    Request(7);
    ASSERT_EQ(State(), "Guarded");
    Request(1);
    EXPECT_EQ(State(), "Guarded") << "position 18 drops the request";
    // The dropped request still leaves CurrentStatus at 1. One frame from the request and 57 from
    // this run make about 0.97 s in the state, and the next six bring it to about 1.07 s. In
    // between the time runs out, and the stored 1 then leads to Idle.
    Run(0.95f);
    EXPECT_EQ(State(), "Guarded");
    Run(0.1f);
    EXPECT_EQ(State(), "Idle") << "the time rule asks again";
}

TEST_F(AnimationManagerTest, AGuardedStateWithNothingEligibleWhenItsTimeRunsOutStays) {
    Request(7);
    // CurrentStatus is still 7 when the time runs out, and no transition accepts it. The time rule
    // does not ask again afterwards: the later 1 is dropped by the guard, and another full second
    // changes nothing.
    Run(1.2f);
    ASSERT_EQ(State(), "Guarded");
    Request(1);
    Run(1.0f);
    EXPECT_EQ(State(), "Guarded");
}

TEST_F(AnimationManagerTest, ACrossFadeIntoTheSameClipRestartsIt) {
    player()->GetState("Idle")->SetTime(0.0f);  // the appearance started it at a random time
    Run(0.5f);
    ASSERT_GT(Playing("Idle")->time(), 0.4f);
    // IdleAgain is a separate state that plays the same clip. Without a restart the clip would
    // carry on from about half a second, so a time near zero on the latest copy proves that it
    // began anew.
    Request(8);
    ASSERT_EQ(State(), "IdleAgain");
    EXPECT_LT(Playing("Idle")->time(), 0.05f);
}

TEST_F(AnimationManagerTest, EnteringADeadStateStopsEveryClipFirst) {
    // Walk is started directly on the player, without the machine, so stopping just the clip of
    // the state being left would miss it. The assertion below makes sure that it is really playing
    // before the death.
    player()->Blend("Walk", 1.0f, 0.0f);
    Step(kFrame);
    ASSERT_TRUE(player()->IsPlaying("Walk"));
    Request(5);
    ASSERT_EQ(State(), "Dead");
    EXPECT_FALSE(player()->IsPlaying("Walk")) << "another layer's clip, which a fade would leave";
    EXPECT_FALSE(player()->IsPlaying("Idle"));
    EXPECT_TRUE(player()->IsPlaying("Dead"));
}

TEST_F(AnimationManagerTest, TheSpeedFactorScalesTheStateTimer) {
    // The factor is set before the request, so that the attack is entered with it. One second of
    // frames then adds half a second to the timer; the tolerance of 0.02 is a little more than one
    // frame.
    machine->SetAnimationSpeed(0.5f);
    Request(3);
    Run(1.0f);
    EXPECT_NEAR(machine->curDeltaTime(), 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(Playing("Attack")->speed(), 0.5f) << "a transition plays the new clip at the factor";
}

TEST_F(AnimationManagerTest, MoveClipsPlayAtTheFactorTimesSpeedOverTheirStatesSpeed) {
    machine->SetAnimationSpeed(2.0f);
    // No walk is requested, so the speed is expected on the Walk clip's state ahead of its use.
    // Idle is not a move clip and takes the plain factor of 2.
    machine->SetFloat("Speed", 1.5f);
    Step(kFrame);
    EXPECT_FLOAT_EQ(player()->GetState("Walk")->speed(), 1.0f) << "2 x 1.5 / 3";
    EXPECT_FLOAT_EQ(player()->GetState("Idle")->speed(), 2.0f);
    EXPECT_FLOAT_EQ(machine->curMoveSpeed, 1.5f);
}

TEST_F(AnimationManagerTest, AWalkMachineAppearsInTheFirstStateOfTheTypeWithoutTellingItsHandlers) {
    AnimationManager appearing(AnimGlobalState::Walk, &zombie->gameObject());
    int heard = 0;
    appearing.OnStateChanged.Add(&heard, [&](const AnimationInfo&, const AnimationInfo&) { ++heard; });
    appearing.InitAppearState(AnimAppearType::JumpLeft);
    EXPECT_EQ(appearing.curState()->name, "JumpLeft");
    EXPECT_TRUE(player()->IsPlaying("Appear"));
    EXPECT_FALSE(player()->IsPlaying("Idle")) << "played at once, stopping the others";
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(appearing.isSetDefaultState);

    AnimationManager unknown(AnimGlobalState::Walk, &zombie->gameObject());
    // Two different misses follow. The value 7 is no supported type, so it is logged and the flag
    // stays false. FallDown is supported, but this family has no state for it, so the machine
    // keeps its default state.
    unknown.InitAppearState(static_cast<AnimAppearType>(7));
    EXPECT_TRUE(log.Contains("Appear type not supported!!!"));
    EXPECT_FALSE(unknown.isSetDefaultState);
    unknown.InitAppearState(AnimAppearType::FallDown);
    EXPECT_EQ(unknown.curState()->name, "Idle") << "no such state: the state stays";
}

TEST_F(AnimationManagerTest, ClipEventsAreAttachedOnceAFamilyByStateType) {
    struct Case {
        int position;
        const char* name;
        float time;
        float argument;
    };
    const Case cases[] = {
        {2, "AttackDone", 1.0f, 0.0f},
        {3, "UnlockBeHit", 0.2f, 0.0f},
        {4, "DeadDone", 0.0f, 3.0f},
        {5, "ChangeStateDone", 1.3f, 1.5f},
    };
    // Machines of one family share the clip data, so attaching events per machine would raise the
    // counts below to 2.
    AnimationManager second(AnimGlobalState::Walk, engine::GameObject::Create("Other"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AnimationMapData& entry = ClipData(c.position);
        EXPECT_EQ(entry.eventCount, 1) << "a second machine and a second Dead state add none";
        // The size is asserted first because the lines after it read element 0.
        ASSERT_EQ(entry.clip->events().size(), 1u);
        EXPECT_EQ(entry.clip->events()[0].functionName, c.name);
        EXPECT_NEAR(entry.clip->events()[0].time, c.time, 1e-5f);
        EXPECT_FLOAT_EQ(entry.clip->events()[0].floatParameter, c.argument);
    }
    EXPECT_TRUE(ClipData(0).clip->events().empty());
}

TEST_F(AnimationManagerTest, TheAttacksEventReachesTheZombieAtItsTime) {
    Request(3);
    // The clip starts at the end of the request's step. 57 frames bring it to 0.95 s, before the
    // event at 1.0 s, and six more bring it to 1.05 s.
    Run(0.95f);
    EXPECT_EQ(zombie->attacksDone, 0);
    Run(0.1f);
    EXPECT_EQ(zombie->attacksDone, 1);
}

TEST_F(AnimationManagerTest, TheDeathsEventCarriesItsLengthAtItsStart) {
    Request(5);
    // The event sits at time 0, but the clip was started after the engine frame of the request. It
    // takes one more frame to deliver it, and comparing the whole list shows that it came once.
    Step(kFrame);
    EXPECT_EQ(zombie->deathLengths, (std::vector<float>{3.0f}));
}

TEST_F(AnimationManagerTest, AHitUnlocksTheZombieAFifthIntoItsClip) {
    WalkMachine* states = zombie->Bind<WalkMachine>();
    AnimationManager& bound = *zombie->animManager;
    bound.Update();
    // The lock is set by hand, so its release below can be credited to the event of the hit clip.
    states->SetLock(AnimLock::BeHitting);
    bound.SetInteger("CurrentStatus", 4);
    bound.Update();
    ASSERT_EQ(bound.curState()->name, "Hit");
    // Ten frames reach 0.167 s and four more reach 0.233 s, on either side of the event at 0.2 s.
    for (int frame = 0; frame < 10; ++frame) {
        engine::Application::RunFrame(kFrame, kFrame);
    }
    EXPECT_TRUE(states->IsLock(AnimLock::BeHitting));
    for (int frame = 0; frame < 4; ++frame) {
        engine::Application::RunFrame(kFrame, kFrame);
    }
    EXPECT_FALSE(states->IsLock(AnimLock::BeHitting));
}

TEST_F(AnimationManagerTest, AClipFilesEventOfAnotherNameNeverReachesTheZombie) {
    auto walk = MovingClip("T/Walk", 1.0f);
    for (const char* name : {"Footstep", "AttackDone"}) {
        engine::AnimationEvent event;
        event.functionName = name;
        event.time = 0.3f;
        walk->AddEvent(event);
    }
    engine::Resources::Provide<engine::AnimationClip>("Zombies/Animation/T/Walk", walk);
    // Loaded families are kept, so the loader has to be emptied for the next machine to read the
    // replaced Walk clip. The log is cleared as well, so that the single warning belongs to this
    // load.
    AnimationLoader::Shared().UnLoad();
    log.Clear();
    auto* walker = engine::GameObject::Create("Walker")->AddComponent<CountingZombie>();
    AnimationManager walking(AnimGlobalState::Walk, &walker->gameObject());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    walking.Update();
    walking.SetInteger("CurrentStatus", 2);
    walking.Update();
    ASSERT_EQ(walking.curState()->name, "Walk");
    // 40 frames come to about 0.67 s, which passes the events at 0.3 s once.
    for (int frame = 0; frame < 40; ++frame) {
        engine::Application::RunFrame(kFrame, kFrame);
    }
    EXPECT_EQ(walker->footsteps, 0);
    EXPECT_EQ(walker->attacksDone, 1) << "the answered event of the same clip arrives";
}

TEST_F(AnimationManagerTest, DeactivatingTakesTheFamilysClipsOffTheZombie) {
    machine->Deactive();
    EXPECT_EQ(player()->GetClipCount(), 0);
    EXPECT_EQ(machine->curStateID(), -1);
    EXPECT_EQ(machine->stateData(), nullptr);
    // These two calls carry no expectation: they have to return although the machine has neither a
    // state nor family data left.
    machine->SetInteger("CurrentStatus", 3);
    machine->Update();
}

TEST_F(AnimationManagerTest, ResettingRebindsToTheDefaultStateAndKeepsTheValues) {
    Request(3);
    machine->SetAnimationSpeed(0.5f);
    // CurrentStatus is still 3 after this, yet the state is Idle, because a reset evaluates no
    // transition. The speed factor does go back to 1, unlike the variables.
    machine->Reset(AnimGlobalState::Walk, &zombie->gameObject());
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(machine->prevStateID(), -1);
    EXPECT_EQ(machine->GetInteger("CurrentStatus"), 3);
    EXPECT_FLOAT_EQ(machine->curAnimSpeed, 1.0f);
    EXPECT_TRUE(machine->isNeedUpdateAnimation);
    EXPECT_EQ(ClipData(2).clip->events().size(), 1u) << "no second event";
}

TEST_F(AnimationManagerTest, AHandlerMayReplaceTheMachineWhileItChangesState) {
    // The fixture gives up ownership here, since the handler below hands the same pointer to
    // Retire; keeping it in the unique_ptr as well would delete it twice.
    AnimationManager* replaced = machine.release();
    replaced->OnStateChanged.Add(&replaced, [&](const AnimationInfo&, const AnimationInfo&) {
        replaced->Deactive();
        // Update is still running when the handler is called, so the machine cannot be deleted on
        // the spot. Retire takes ownership and puts the destruction off until Update returns.
        AnimationManager::Retire(std::unique_ptr<AnimationManager>(replaced));
    });
    replaced->SetInteger("CurrentStatus", 3);
    replaced->Update();  // destroyed as it returns; the sanitizer sees any later use
    // The fixture gets a machine again, and the full clip count shows that the removal by Deactive
    // does not stop the next machine from registering the family.
    machine = std::make_unique<AnimationManager>(AnimGlobalState::Walk, &zombie->gameObject());
    EXPECT_EQ(player()->GetClipCount(), 19);
}

TEST(AnimationInfoTest, TheAttackIsReadFromTheStatesName) {
    // The names need no fixed form. "CrawlAttack.LeftHand" gives no height and counts as down,
    // while "UpLeft" has neither a prefix nor the word Hand and still reads as the left hand up.
    const std::pair<const char*, eAttackAnimation> cases[] = {
        {"Attack.RightHandUp", eAttackAnimation::RightHandUp},  {"Attack.RightHandDown", eAttackAnimation::RightHandDown},
        {"Attack.LeftHandUp", eAttackAnimation::LeftHandUp},    {"Attack.LeftHandDown", eAttackAnimation::LeftHandDown},
        {"CrawlAttack.LeftHand", eAttackAnimation::LeftHandDown}, {"Attack.Head", eAttackAnimation::Head},
        {"Boss.Throw", eAttackAnimation::Throw},                {"UpLeft", eAttackAnimation::LeftHandUp},
    };
    for (const auto& [name, attack] : cases) {
        // The extra parentheses are needed because the preprocessor would split the macro's
        // arguments at the comma inside the braces.
        EXPECT_EQ((AnimationInfo{name, 1.0f}.GetAttackAnimation()), attack) << name;
    }
    const AnimationInfo idle{"Normal.Idle", 1.0f};
    EXPECT_TRUE(idle.IsName("Normal.Idle"));
    EXPECT_FALSE(idle.IsName("normal.idle"));
}

}  // namespace
}  // namespace holdout::testing
