/*
 * Checks routines, which are C++ coroutines run by a behaviour: StartRoutine runs the body up to
 * its first co_await, and later frames resume it when the wait is over. Runner supplies small
 * bodies whose counters and lists show how far they got. A routine ends by running out, by
 * throwing, by being stopped, or when its object is deactivated or destroyed, and World's
 * RoutineCount() tells how many are left. Named invokes, which reuse entries in the same way, are
 * checked as well.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

using namespace engine;
using namespace enginetest;

namespace {

class Runner : public Behaviour {
public:
    int steps = 0;
    std::vector<int64_t> frames;

    // Never ends by itself; it must be stopped, or end with its object. A zero wait still gives
    // control back until the next frame, so the loop cannot spin within one frame.
    Routine Counting(float seconds) {
        for (;;) {
            ++steps;
            frames.push_back(Time::frameCount());
            co_await WaitSeconds(seconds);
        }
    }
    Routine Once() {
        ++steps;
        co_await NextFrame();
        ++steps;
    }
    Routine DestroysItsObject() {
        // Destroy only marks the object, so the step goes on to the increment and the coroutine is
        // ended later from outside.
        Destroy(&gameObject());
        ++steps;
        co_await NextFrame();
        ++steps;  // never reached: the object is gone at the end of the first frame
    }
    Routine ThrowsAfterAWait() {
        co_await NextFrame();
        throw std::runtime_error("broken step");
    }
    // Counts up in its own frame, so a frame that held another routine's state shows.
    Routine CountsTo(int last, std::vector<int>& seen) {
        // seen is held as a reference in the coroutine's frame, so the caller's vector must
        // outlive the routine.
        for (int i = 1; i <= last; ++i) {
            seen.push_back(i);
            co_await NextFrame();
        }
    }
    Routine StopsEverything() {
        ++steps;
        // The running routine is among those stopped, but its current step must not be cut off
        // under it; the end takes effect at the wait.
        StopAllRoutines();
        co_await NextFrame();
        ++steps;  // stopped at its own wait
    }
};

using RoutineTest = EngineTest;

TEST_F(RoutineTest, StartRunsTheBodyAtOnceUpToTheFirstWait) {
    Runner* runner = GameObject::Create("R")->AddComponent<Runner>();
    runner->StartRoutine(runner->Once());
    EXPECT_EQ(runner->steps, 1);
    Frames(1);
    EXPECT_EQ(runner->steps, 2);
}

TEST_F(RoutineTest, AZeroSecondWaitLastsOneFrame) {
    Runner* runner = GameObject::Create("R")->AddComponent<Runner>();
    runner->StartRoutine(runner->Counting(0.0f));
    Frames(3);
    // The 0 is the pass made inside StartRoutine; each of the three frames then adds one.
    EXPECT_EQ(runner->frames, (std::vector<int64_t>{0, 1, 2, 3}));
}

TEST_F(RoutineTest, GameTimeWaitsHoldAtTimeScaleZeroAndRealTimeWaitsDoNot) {
    struct Both : Behaviour {
        int game = 0;
        int real = 0;
        Routine Game() {
            co_await WaitSeconds(0.5f);
            ++game;
        }
        Routine Real() {
            co_await WaitRealSeconds(0.5f);
            ++real;
        }
    };
    Both* both = GameObject::Create("B")->AddComponent<Both>();
    Time::SetTimeScale(0.0f);
    both->StartRoutine(both->Game());
    both->StartRoutine(both->Real());
    Frames(120);
    EXPECT_EQ(both->game, 0);
    EXPECT_EQ(both->real, 1);
    Time::SetTimeScale(1.0f);
    Frames(31);
    EXPECT_EQ(both->game, 1);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingTheBehaviourDoesNot) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C");
    child->transform().SetParent(&parent->transform());
    Runner* runner = child->AddComponent<Runner>();

    runner->StartRoutine(runner->Counting(0.0f));
    runner->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(runner->steps, 3);

    parent->SetActive(false);
    Frames(2);
    EXPECT_EQ(runner->steps, 3);
    parent->SetActive(true);
    Frames(2);
    EXPECT_EQ(runner->steps, 3) << "a stopped routine does not come back";
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedWithAnError) {
    GameObject* object = GameObject::Create("R", false);
    Runner* runner = object->AddComponent<Runner>();
    RoutineHandle handle = runner->StartRoutine(runner->Once(), "Once");
    EXPECT_FALSE(handle);
    // Calling Once() only creates the coroutine; its body has not begun, so a refused start leaves
    // the count at 0.
    EXPECT_EQ(runner->steps, 0);
    EXPECT_TRUE(log.Contains("couldn't be started because the game object 'R' is inactive"));
}

TEST_F(RoutineTest, DeferredDestroyLetsARoutineFinishItsStepThenEndsIt) {
    GameObject* object = GameObject::Create("R");
    Runner* runner = object->AddComponent<Runner>();
    Ref<Runner> ref(runner);
    runner->StartRoutine(runner->DestroysItsObject());
    EXPECT_EQ(runner->steps, 1);
    Frames(2);
    // The object is gone, so the test asks the reference and the world, and no longer touches
    // runner.
    EXPECT_FALSE(ref);
    EXPECT_EQ(World::Get().RoutineCount(), 0u);
}

TEST_F(RoutineTest, StopByNameByHandleAndAll) {
    Runner* runner = GameObject::Create("R")->AddComponent<Runner>();
    RoutineHandle a = runner->StartRoutine("Tick", runner->Counting(0.0f));
    runner->StartRoutine("Tock", runner->Counting(0.0f));
    EXPECT_TRUE(runner->IsRoutineRunning(a));
    runner->StopRoutine("Tick");
    EXPECT_FALSE(runner->IsRoutineRunning(a));
    Frames(1);
    // Tick and Tock make one pass each when started, and only Tock makes the third.
    EXPECT_EQ(runner->steps, 3);
    runner->StopAllRoutines();
    Frames(1);
    EXPECT_EQ(runner->steps, 3);

    runner->StartRoutine(runner->StopsEverything());
    Frames(2);
    EXPECT_EQ(runner->steps, 4) << "a routine that stops all ends at its own wait";
}

TEST_F(RoutineTest, AnExceptionInARoutineEndsOnlyThatRoutine) {
    Runner* runner = GameObject::Create("R")->AddComponent<Runner>();
    runner->StartRoutine("Broken", runner->ThrowsAfterAWait());
    runner->StartRoutine(runner->Counting(0.0f));
    Frames(3);
    // One pass at the start plus one in each of three frames; Broken throws in the first of them
    // without holding this routine up.
    EXPECT_EQ(runner->steps, 4);
    EXPECT_TRUE(log.Contains("routine 'Broken'"));
    EXPECT_EQ(World::Get().RoutineCount(), 1u);
}

TEST_F(RoutineTest, InvokeAndInvokeRepeatingRunInGameTimeUntilCancelled) {
    Runner* runner = GameObject::Create("R")->AddComponent<Runner>();
    int once = 0;
    int repeated = 0;
    Time::SetFixedDeltaTime(0.5f);
    runner->Invoke("Once", [&] { ++once; }, 0.1f);
    runner->InvokeRepeating("Tick", [&] { ++repeated; }, 0.0f, 0.1f);
    EXPECT_TRUE(runner->IsInvoking("Tick"));
    Frames(9, 0.05);  // 0.45 s: calls at 0, 0.1, 0.2, 0.3 and 0.4
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 5);
    runner->CancelInvoke("Tick");
    EXPECT_FALSE(runner->IsInvoking("Tick"));
    Frames(10, 0.05);
    EXPECT_EQ(repeated, 5);
}

// Ended routines hand their entry and frame to the next one started.
TEST_F(RoutineTest, ARoutineStartedAfterAnotherEndedRunsOnItsOwnAndTheOldHandleStaysEnded) {
    Runner* runner = GameObject::Create("R")->AddComponent<Runner>();
    std::vector<int> first;
    // The two passes fall in the start and the first frame, and the second frame lets the loop run
    // out, so three frames are enough for it to end.
    const RoutineHandle ended = runner->StartRoutine("Count", runner->CountsTo(2, first));
    Frames(3);
    ASSERT_EQ(first, (std::vector<int>{1, 2}));
    EXPECT_FALSE(runner->IsRoutineRunning(ended));

    std::vector<int> second;
    const RoutineHandle running = runner->StartRoutine("Count", runner->CountsTo(3, second));
    EXPECT_NE(running, ended);
    EXPECT_FALSE(runner->IsRoutineRunning(ended));
    EXPECT_TRUE(runner->IsRoutineRunning(running));
    // The old handle must be told apart from the new one even though both routines are named Count
    // and the entry may be the same; otherwise this would stop the wrong routine.
    runner->StopRoutine(ended);
    Frames(1);
    EXPECT_TRUE(runner->IsRoutineRunning(running)) << "the ended routine's handle reaches nothing";
    Frames(3);
    EXPECT_EQ(second, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(runner->IsRoutineRunning(running));
    EXPECT_EQ(first, (std::vector<int>{1, 2})) << "the first routine's list is left alone";
    EXPECT_EQ(World::Get().RoutineCount(), 0u);
}

// Invokes reuse entries too: one that ended leaves no call behind in the next.
TEST_F(RoutineTest, AnInvokeAfterAnEndedRoutineCallsOnlyItsOwnCall) {
    Runner* runner = GameObject::Create("R")->AddComponent<Runner>();
    int first = 0;
    int second = 0;
    runner->Invoke("Call", [&] { ++first; }, 0.0f);
    Frames(2);
    ASSERT_EQ(first, 1);
    // Uses the same name as before, so a call left over in the entry would raise first to 2.
    runner->Invoke("Call", [&] { ++second; }, 0.0f);
    Frames(2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(runner->IsInvoking("Call"));
}

}  // namespace
