/*
 * Drives the Animation component through steps of 1/64 s and compares what happens with
 * hand-computed frames, weights and poses. Clips are built in memory, mostly as a ramp or a
 * constant on the root's x, so that one coordinate shows both the clip time and the blend weights.
 * Clip events end in a Receiver on the same object, which logs them with the frame of delivery.
 * Later tests leave the player aside: they evaluate curves directly, read clip files from a
 * temporary assets root, and compare the float Euler conversion with the engine's own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/anim/Animation.h"
#include "engine/anim/EulerFloat.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Resources.h"

using namespace engine;
using namespace enginetest;

namespace {

// Steps of 1/64 s keep clip times exact, so event frames are certain.
constexpr double kStep = 1.0 / 64.0;

// The defaulted equality lets a test compare whole sequences, so that name, frame, argument and
// order must all agree at once.
struct Delivery {
    std::string name;
    int64_t frame;
    std::string argument;
    bool operator==(const Delivery&) const = default;
};

// Takes clip events in every form a receiver may have.
class Receiver : public Behaviour {
public:
    // Kept in order of delivery. It grows over the whole test, so a test with a second phase
    // clears it first.
    std::vector<Delivery> got;

    // Message is bound through OnMessage and not OnAnimationEvent, so a clip event must also reach
    // plain message handlers. The other names cover no parameter, int, float, text and the whole
    // event.
    Receiver() {
        OnAnimationEvent(this, "Start", &Receiver::OnStart);
        OnAnimationEvent(this, "Hit", &Receiver::OnHit);
        OnAnimationEvent(this, "Speed", &Receiver::OnSpeed);
        OnAnimationEvent(this, "Say", &Receiver::OnSay);
        OnAnimationEvent(this, "Whole", &Receiver::OnWhole);
        OnAnimationEvent(this, "Throws", &Receiver::OnThrows);
        OnMessage("Message", &Receiver::OnMessageFloat);
    }

private:
    // The frame is read when the handler runs, so it tells when the event was delivered, not when
    // it was due. Floats go through std::to_string, which prints six decimals: 0.25 is recorded as
    // "0.250000".
    void Record(std::string name, std::string argument) { got.push_back({std::move(name), Time::frameCount(), std::move(argument)}); }
    void OnStart() { Record("Start", ""); }
    void OnHit(int value) { Record("Hit", std::to_string(value)); }
    void OnSpeed(float value) { Record("Speed", std::to_string(value)); }
    void OnSay(const std::string& text) { Record("Say", text); }
    void OnWhole(const AnimationEvent& e) {
        // For int 3, float 0.5, text "w" and a state named Act this gives "3/0.500000/w@Act". An
        // event without a state shows "?" instead of being dereferenced.
        Record("Whole", std::to_string(e.intParameter) + "/" + std::to_string(e.floatParameter) + "/" + e.stringParameter + "@" +
                            (e.animationState ? e.animationState->name() : std::string("?")));
    }
    // The exception must stay within this one delivery: the test expects one logged error and the
    // events after it still delivered.
    void OnThrows() { throw std::runtime_error("broken receiver"); }
    void OnMessageFloat(float value) { Record("Message", std::to_string(value)); }
};

// A second behaviour on the same object: every receiver of a name gets the event.
class Listener : public Behaviour {
public:
    int hits = 0;
    Listener() { OnAnimationEvent(this, "Hit", &Listener::OnHit); }

private:
    // Takes no parameter although the event carries an int, so the same event must suit handlers
    // of different forms on one object.
    void OnHit() { ++hits; }
};

// The time is in clip seconds, not frames. The defaults leave the parameters zero or empty, so
// that a test names just the ones it checks.
AnimationEvent Event(std::string name, float time, int i = 0, float f = 0.0f, std::string s = {}) {
    AnimationEvent event;
    event.functionName = std::move(name);
    event.time = time;
    event.intParameter = i;
    event.floatParameter = f;
    event.stringParameter = std::move(s);
    return event;
}

// A clip moving the root's x from 0 to length over its length.
std::shared_ptr<AnimationClip> Ramp(std::string name, float length, WrapMode wrap = WrapMode::Default) {
    auto clip = std::make_shared<AnimationClip>(std::move(name));
    // The line runs from (0, 0) to (length, length), so x equals the clip time within a pass: 0.5
    // s into the clip gives x 0.5. Tests use this to read the play position from the transform.
    clip->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0.0f, 0.0f, length, length));
    clip->SetWrapMode(wrap);
    return clip;
}

// With a constant pose, x depends on the blend weights alone. Two of these at 0 and 4 with half
// the weight each give 2, at whatever time they are sampled.
std::shared_ptr<AnimationClip> Hold(std::string name, float length, float x) {
    auto clip = std::make_shared<AnimationClip>(std::move(name));
    clip->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Constant(0.0f, length, x));
    return clip;
}

class AnimationTest : public EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first, before any object is made.
        EngineTest::SetUp();
        object = GameObject::Create("Zombie");
        player = object->AddComponent<Animation>();
        // Nothing may start by itself, or the events of a clip would come before the test's own
        // Play. The test of automatic play makes a second player for that reason.
        player->SetPlayAutomatically(false);
        // The receiver sits on the player's own object, where the clip events are delivered.
        receiver = object->AddComponent<Receiver>();
    }

    // Runs frames until the frame count reaches `frame` (counted from the first step).
    void RunTo(int64_t frame) {
        // The target is an absolute frame, not a number of steps: RunTo(20) followed by RunTo(36)
        // takes 16 steps, and a frame already reached takes none.
        while (Time::frameCount() < frame) {
            Frames(1, kStep);
        }
    }

    // Leaves out frames and arguments, for tests that care about the order of events or check the
    // frames one by one.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Delivery& d : receiver->got) {
            names.push_back(d.name);
        }
        return names;
    }

    // Reads the transform and not the player, so a test sees the pose that was really applied.
    float x() const { return object->transform().localPosition().x; }

    // These are raw pointers that SetUp fills anew for each test. Tests that call
    // Application::Reset midway make their own objects afterwards and leave these alone.
    GameObject* object = nullptr;
    Animation* player = nullptr;
    Receiver* receiver = nullptr;
};

TEST_F(AnimationTest, LoopEventsFireOncePerPassAtTheirTimesAlsoAtTimeZeroWithSpeedTwo) {
    auto clip = Ramp("Walk", 1.0f, WrapMode::Loop);
    clip->AddEvent(Event("Hit", 0.5f, 7));
    // Added after the event at 0.5 but expected before it: delivery goes by event time, not by the
    // order of adding.
    clip->AddEvent(Event("Start", 0.0f));
    clip->AddEvent(Event("Speed", 1.0f, 0, 0.25f));
    player->AddClip(clip, "Walk");
    player->Play("Walk");
    (*player)["Walk"]->SetSpeed(2.0f);

    // 1/32 clip seconds a frame: time 0.5 at frame 16, each pass ends at a multiple of 32.
    RunTo(64);
    // At frame 32 the clip reaches 1.0, so the end event of the old pass comes first and the
    // time-zero event of the new pass follows in the same step. The very first step also crosses
    // time zero, hence Start at frame 1.
    const std::vector<Delivery> expected = {
        {"Start", 1, ""},         {"Hit", 16, "7"},   {"Speed", 32, "0.250000"}, {"Start", 32, ""},
        {"Hit", 48, "7"},         {"Speed", 64, "0.250000"}, {"Start", 64, ""},
    };
    EXPECT_EQ(receiver->got, expected);
    // The state's time counts on through the passes and is not wrapped: 64 steps of 1/32 s give
    // 2.0. The length is 1, so the normalized time is the same number.
    EXPECT_FLOAT_EQ((*player)["Walk"]->time(), 2.0f);
    EXPECT_FLOAT_EQ((*player)["Walk"]->normalizedTime(), 2.0f);
}

TEST_F(AnimationTest, EveryReceiverFormGetsItsParameterAndUnhandledNamesAreDropped) {
    auto clip = Ramp("Act", 1.0f);
    // The events carry several parameters at once, so a handler that was given the wrong one would
    // record a different text.
    clip->AddEvent(Event("Hit", 0.0f, 3, 0.5f, "a"));
    clip->AddEvent(Event("Speed", 0.0f, 3, 0.5f, "a"));
    clip->AddEvent(Event("Say", 0.0f, 3, 0.5f, "grr"));
    clip->AddEvent(Event("Whole", 0.0f, 3, 0.5f, "w"));
    // Placed before Message on purpose: that later delivery shows that a throwing handler does not
    // end the step's events.
    clip->AddEvent(Event("Throws", 0.0f));
    clip->AddEvent(Event("Message", 0.0f, 0, 1.5f));
    clip->AddEvent(Event("NobodyHandlesThis", 0.0f, 1));
    Listener* listener = object->AddComponent<Listener>();
    player->AddClip(clip, "Act");
    player->Play("Act");
    Frames(1, kStep);

    // All events share time 0, so they are expected in the order in which they were added.
    const std::vector<Delivery> expected = {
        {"Hit", 1, "3"},
        {"Speed", 1, "0.500000"},
        {"Say", 1, "grr"},
        {"Whole", 1, "3/0.500000/w@Act"},
        {"Message", 1, "1.500000"},
    };
    EXPECT_EQ(receiver->got, expected);
    EXPECT_EQ(listener->hits, 1);
    // The single error is the one from the throwing handler. An event that nobody handles must not
    // log an error, or the count would be 2.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("broken receiver"));
}

TEST_F(AnimationTest, MessageHandlersGetTheTextElseTheNonZeroFloatElseTheInt) {
    struct Case {
        AnimationEvent event;
        MessageArg expected;
    };
    // The second case has both numbers and the float wins, the third has all three and the text
    // wins. With everything zero or empty the argument is still an int 0, not an absent one.
    const std::vector<Case> cases = {
        {Event("E", 0, 4, 0.0f, ""), MessageArg(4)},
        {Event("E", 0, 4, 2.5f, ""), MessageArg(2.5f)},
        {Event("E", 0, 4, 2.5f, "t"), MessageArg(std::string("t"))},
        {Event("E", 0, 0, 0.0f, ""), MessageArg(0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnimationEvents::MessageArgument(c.event), c.expected);
    }
}

TEST_F(AnimationTest, SpeedZeroHoldsTimeAndEventsUntilItMovesAgain) {
    auto clip = Ramp("Revive", 1.0f);
    clip->AddEvent(Event("Start", 0.0f));
    clip->AddEvent(Event("Hit", 0.25f, 1));
    player->AddClip(clip, "Revive");
    (*player)["Revive"]->SetSpeed(0.0f);
    player->Play("Revive");
    RunTo(20);
    // Even the event at time 0 is held back. A state of speed zero has not begun its first pass,
    // so Start waits until time moves.
    EXPECT_TRUE(receiver->got.empty());
    EXPECT_EQ((*player)["Revive"]->time(), 0.0f);
    // Playing means enabled, not moving, so a caller cannot use IsPlaying to find a clip frozen by
    // its speed.
    EXPECT_TRUE(player->IsPlaying("Revive"));

    (*player)["Revive"]->SetSpeed(1.0f);
    RunTo(36);  // 16 steps: 0.25 s
    EXPECT_EQ(Names(), (std::vector<std::string>{"Start", "Hit"}));
    // The first step with speed 1 is frame 21, and it delivers the time-zero event that was held
    // for 20 frames.
    EXPECT_EQ(receiver->got[0].frame, 21);
    // 16 steps of 1/64 s after frame 20 bring the clip to exactly 0.25 s.
    EXPECT_EQ(receiver->got[1].frame, 36);
}

TEST_F(AnimationTest, OnceStopsAndRewindsAtItsEndPosedThereAndReplaysFromTheStart) {
    auto clip = Ramp("Die", 0.5f, WrapMode::Once);
    clip->AddEvent(Event("Start", 0.0f));
    clip->AddEvent(Event("Hit", 0.5f, 9));
    player->AddClip(clip, "Die");
    player->Play("Die");
    // One step short of the end, at 31/64 s, which pins the stop to frame 32 exactly.
    RunTo(31);
    EXPECT_TRUE(player->IsPlaying("Die"));
    RunTo(32);  // time 0.5: the end
    EXPECT_FALSE(player->IsPlaying("Die"));
    EXPECT_FALSE(player->isPlaying());
    // The time is rewound in the ending step while the pose stays at the end, so time 0 and x 0.5
    // hold together. Sampling after the rewind would snap the object back to x 0.
    EXPECT_EQ((*player)["Die"]->time(), 0.0f);
    EXPECT_FLOAT_EQ(x(), 0.5f);
    RunTo(40);
    // The end event is delivered although the clip stops in that step, and the rewind to 0 does
    // not deliver Start again during the eight idle frames.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Start", "Hit"}));

    player->Play("Die");
    RunTo(41);
    // A second Play is a new pass, so the event at time 0 is due once more in the next step.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Start", "Hit", "Start"}));
}

TEST_F(AnimationTest, DefaultWrapModeTakesThePlayersWrapMode) {
    struct Case {
        WrapMode stateWrap;
        WrapMode playerWrap;
        bool playingAfterTheEnd;
        float xAfterOneAndAQuarterLengths;
    };
    // After 1.25 lengths a loop is at 0.25 and a ping-pong has turned back to 1 - 0.25 = 0.75.
    // Once and ClampForever both show x 1.0 and differ just in whether the clip still plays. In
    // the last two rows the clip's own mode wins over the player's, and Default on both sides acts
    // as Once.
    const std::vector<Case> cases = {
        {WrapMode::Default, WrapMode::Default, false, 1.0f},
        {WrapMode::Default, WrapMode::Once, false, 1.0f},
        {WrapMode::Default, WrapMode::Loop, true, 0.25f},
        {WrapMode::Default, WrapMode::PingPong, true, 0.75f},
        {WrapMode::Default, WrapMode::ClampForever, true, 1.0f},
        {WrapMode::Loop, WrapMode::Once, true, 0.25f},
        {WrapMode::Once, WrapMode::Loop, false, 1.0f},
    };
    for (const Case& c : cases) {
        // Each case starts from a reset engine and uses a player of its own, so no earlier case's
        // clip runs along.
        Application::Reset();
        GameObject* go = GameObject::Create("Z");
        auto* anim = go->AddComponent<Animation>();
        anim->SetWrapMode(c.playerWrap);
        anim->AddClip(Ramp("Run", 1.0f, c.stateWrap), "Run");
        anim->Play("Run");
        Frames(80, kStep);  // 1.25 s
        SCOPED_TRACE(std::string(WrapModeName(c.stateWrap)) + " on " + std::string(WrapModeName(c.playerWrap)));
        EXPECT_EQ(anim->IsPlaying("Run"), c.playingAfterTheEnd);
        EXPECT_NEAR(go->transform().localPosition().x, c.xAfterOneAndAQuarterLengths, 1e-4f);
    }
}

TEST_F(AnimationTest, CrossFadeQueuedCompleteOthersStartsWhenThePlayingClipEnds) {
    auto fire = Ramp("Fire", 0.25f, WrapMode::Once);
    fire->AddEvent(Event("Hit", 0.25f, 1));
    auto idle = Hold("Idle", 1.0f, 5.0f);
    idle->SetWrapMode(WrapMode::Loop);
    idle->AddEvent(Event("Start", 0.0f));
    player->AddClip(fire, "Fire");
    player->AddClip(idle, "Idle");
    player->Play("Fire");

    // The instance is handed out at once, while Fire still plays, so the caller can set it up
    // before it starts. Until then it is waiting, and its source name does not count as playing.
    AnimationState* queued = player->CrossFadeQueued("Idle", 0.1f, QueueMode::CompleteOthers);
    ASSERT_NE(queued, nullptr);
    EXPECT_TRUE(queued->isQueuedInstance());
    EXPECT_EQ(queued->sourceName(), "Idle");
    EXPECT_TRUE(queued->isWaiting());
    EXPECT_FALSE(player->IsPlaying("Idle"));

    RunTo(16);  // Fire ends at 0.25 s
    EXPECT_FALSE(player->IsPlaying("Fire"));
    // The instance starts in the very step that ends Fire, so there is no frame in which nothing
    // plays.
    EXPECT_TRUE(player->IsPlaying("Idle"));
    EXPECT_FALSE((*player)["Idle"]->enabled());  // the instance plays, not the state
    RunTo(17);
    // Fire's end event comes at frame 16. The instance begins in that step but first advances in
    // the next one, so its time-zero event comes at frame 17.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Hit", "Start"}));
    EXPECT_EQ(receiver->got[0].frame, 16);
    EXPECT_EQ(receiver->got[1].frame, 17);
    RunTo(40);
    // The fade of 0.1 s takes about seven steps, so by frame 40 Idle has the full weight and x is
    // its constant 5.
    EXPECT_NEAR(x(), 5.0f, 1e-4f);
}

TEST_F(AnimationTest, CrossFadeQueuedWithNothingPlayingStartsAtOnce) {
    player->AddClip(Hold("Idle", 1.0f, 2.0f), "Idle");
    player->CrossFadeQueued("Idle", 0.0f, QueueMode::CompleteOthers);
    // Checked without a single step: with nothing to wait for, the queued play begins within the
    // call.
    EXPECT_TRUE(player->IsPlaying("Idle"));
}

TEST_F(AnimationTest, PlayQueuedPlayNowRestartsAPlayingClipAsANewInstance) {
    auto fire = Ramp("Fire", 1.0f, WrapMode::Once);
    fire->AddEvent(Event("Start", 0.0f));
    player->AddClip(fire, "Fire");
    player->Play("Fire");
    RunTo(20);
    EXPECT_NEAR(x(), 20.0f / 64.0f, 1e-4f);

    AnimationState* again = player->PlayQueued("Fire", QueueMode::PlayNow);
    ASSERT_NE(again, nullptr);
    // The new instance begins at 0 while the first play had reached 20/64 s.
    EXPECT_EQ(again->time(), 0.0f);
    // The original state is switched off and the instance takes over. IsPlaying still answers true
    // for the source name, so callers need not know which of the two is running.
    EXPECT_FALSE((*player)["Fire"]->enabled());
    EXPECT_TRUE(player->IsPlaying("Fire"));
    // "Every clip" operations reach the instance too.
    EXPECT_EQ(player->states().size(), 2u);
    // Goes over states() because looking up "Fire" by name would reach the original state, which
    // no longer plays.
    for (AnimationState* state : player->states()) {
        state->SetSpeed(2.0f);
    }
    RunTo(21);
    // The second Start belongs to the instance, whose own pass begins at frame 21.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Start", "Start"}));
    // One step at speed 2 moves the clip 2/64 s. An x near 21/64 would mean that the old play had
    // gone on.
    EXPECT_NEAR(x(), 2.0f / 64.0f, 1e-4f);

    RunTo(60);  // 2 clip seconds a second: the instance ends at frame 52 and is removed
    EXPECT_FALSE(player->IsPlaying("Fire"));
    // Just the state of the added clip is left, so repeated queued plays do not pile up in the
    // list.
    EXPECT_EQ(player->states().size(), 1u);
}

// An ended instance is kept and made anew for the next queued play: two queued plays in one
// frame, one of them on the kept instance, are two fresh states of their own clips.
TEST_F(AnimationTest, QueuedPlaysOnAKeptInstanceStartFreshAndTwoInOneFrameStayApart) {
    auto fire = Ramp("Fire", 1.0f, WrapMode::Once);
    fire->AddEvent(Event("Start", 0.0f));
    auto walk = Ramp("Walk", 0.5f, WrapMode::Once);
    walk->AddEvent(Event("Hit", 0.25f, 3));
    player->AddClip(fire, "Fire");
    player->AddClip(walk, "Walk");
    (*player)["Walk"]->SetLayer(2);
    AnimationState* old = player->PlayQueued("Fire", QueueMode::PlayNow);
    ASSERT_NE(old, nullptr);
    // The speed and layer are set to values that no source state has, so any that leak into the
    // next play would show up below.
    old->SetSpeed(4.0f);
    old->SetLayer(5);
    RunTo(20);  // four clip seconds a second: it ends at frame 16 and is kept
    // Two states are the two added clips: the kept instance is not listed while it is idle.
    ASSERT_EQ(player->states().size(), 2u);
    // Drops the Start of the first instance, so that the expected list below holds the later plays
    // alone.
    receiver->got.clear();

    AnimationState* walking = player->CrossFadeQueued("Walk", 0.0f, QueueMode::PlayNow);
    // Fire is on layer 0 and Walk on layer 2. Playing now clears a single layer, so this call must
    // not end the Walk started just before it.
    AnimationState* firing = player->CrossFadeQueued("Fire", 0.0f, QueueMode::PlayNow);
    ASSERT_NE(walking, nullptr);
    ASSERT_NE(firing, nullptr);
    EXPECT_NE(walking, firing);
    // An instance has a name of its own, while sourceName gives the clip name it was queued under.
    EXPECT_EQ(walking->name(), "Walk - Queued Clone");
    EXPECT_EQ(walking->sourceName(), "Walk");
    EXPECT_EQ(firing->sourceName(), "Fire");
    EXPECT_EQ(walking->layer(), 2) << "the source's layer, not the kept instance's";
    EXPECT_EQ(walking->speed(), 1.0f) << "the source's speed, not the kept instance's";
    EXPECT_EQ(firing->layer(), 0);
    EXPECT_EQ(walking->time(), 0.0f);
    EXPECT_TRUE(walking->enabled());
    EXPECT_TRUE(firing->enabled()) << "the other layer's play leaves this one playing";
    // Two added clips and two running instances. A count of 3 would mean that both plays shared
    // one instance.
    EXPECT_EQ(player->states().size(), 4u);

    RunTo(90);  // the fire's start at once, the walk's hit 16 frames in; both end by frame 84
    // Both start at frame 20. Fire's event at 0 comes in step 21, and Walk's at 0.25 s comes 16
    // steps in, at 36. At speed 1 Walk ends at frame 52 and Fire at 84.
    const std::vector<Delivery> expected = {{"Start", 21, ""}, {"Hit", 36, "3"}};
    EXPECT_EQ(receiver->got, expected);
    EXPECT_EQ(player->states().size(), 2u) << "both ended instances are removed";
}

TEST_F(AnimationTest, StopRewindsEveryStateAndRemovesQueuedInstances) {
    player->AddClip(Ramp("A", 1.0f, WrapMode::Loop), "A");
    player->AddClip(Ramp("B", 1.0f, WrapMode::Loop), "B");
    player->Play("A");
    // A loops and so does not end, which leaves B waiting when Stop is called.
    player->PlayQueued("B", QueueMode::CompleteOthers);
    RunTo(10);
    player->Stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ((*player)["A"]->time(), 0.0f);
    RunTo(11);
    // Counted after one more step, in which a queued instance that outlived Stop would have had
    // its chance to start.
    EXPECT_EQ(player->states().size(), 2u);
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(AnimationTest, TheHigherLayerTakesWeightFirst) {
    struct Case {
        float upperWeight;
        float expectedX;
    };
    // The upper layer takes its weight first and the base gets the rest: 0.25 * 3 + 0.75 * 1 =
    // 1.5. At weight 1 nothing is left for the base, and at 0 the base shows alone.
    for (const Case& c : std::vector<Case>{{1.0f, 3.0f}, {0.25f, 1.5f}, {0.0f, 1.0f}}) {
        Application::Reset();
        GameObject* go = GameObject::Create("Z");
        auto* anim = go->AddComponent<Animation>();
        anim->AddClip(Hold("Base", 1.0f, 1.0f), "Base");
        anim->AddClip(Hold("Upper", 1.0f, 3.0f), "Upper");
        anim->GetState("Base")->SetWrapMode(WrapMode::Loop);
        anim->GetState("Upper")->SetWrapMode(WrapMode::Loop);
        anim->GetState("Upper")->SetLayer(1);
        anim->Play("Base");
        // A fade of zero length sets the weight at once, and Sample then poses the object without
        // a step, so no clip time passes.
        anim->Blend("Upper", c.upperWeight, 0.0f);
        anim->Sample();
        EXPECT_NEAR(go->transform().localPosition().x, c.expectedX, 1e-4f) << "upper weight " << c.upperWeight;
    }
}

TEST_F(AnimationTest, CrossFadeMovesWeightOverTheFadeAndStopsTheFadedClip) {
    auto a = Hold("A", 1.0f, 0.0f);
    auto b = Hold("B", 1.0f, 4.0f);
    a->SetWrapMode(WrapMode::Loop);
    b->SetWrapMode(WrapMode::Loop);
    player->AddClip(a, "A");
    player->AddClip(b, "B");
    player->Play("A");
    player->CrossFade("B", 0.5f);
    RunTo(16);  // a quarter second: halfway
    // 16 steps are 0.25 s of the 0.5 s fade. Both weights are then one half, and x is 0.5 * 0 +
    // 0.5 * 4 = 2.
    EXPECT_NEAR((*player)["B"]->weight(), 0.5f, 1e-4f);
    EXPECT_NEAR((*player)["A"]->weight(), 0.5f, 1e-4f);
    EXPECT_NEAR(x(), 2.0f, 1e-4f);
    RunTo(32);
    // The clip faded to nothing is stopped, not merely left at weight 0, so it would deliver no
    // further events.
    EXPECT_FALSE(player->IsPlaying("A"));
    EXPECT_TRUE(player->IsPlaying("B"));
    EXPECT_NEAR(x(), 4.0f, 1e-4f);
}

TEST_F(AnimationTest, CurvesDriveChildBonesByPathAndRotationsAndScales) {
    GameObject* arm = GameObject::Create("Arm");
    GameObject* hand = GameObject::Create("Hand");
    arm->transform().SetParent(&object->transform(), false);
    hand->transform().SetParent(&arm->transform(), false);
    auto clip = std::make_shared<AnimationClip>("Wave");
    clip->SetCurve("Arm/Hand", AnimatedProperty::LocalEulerY, AnimationCurve::Constant(0.0f, 1.0f, 90.0f));
    clip->SetCurve("Arm", AnimatedProperty::LocalScaleY, AnimationCurve::Constant(0.0f, 1.0f, 2.0f));
    // No such child exists. The curve must be skipped without touching the other curves or falling
    // back to the root, whose x is checked to stay 0.
    clip->SetCurve("Missing/Bone", AnimatedProperty::LocalPositionX, AnimationCurve::Constant(0.0f, 1.0f, 1.0f));
    player->AddClip(clip, "Wave");
    player->Play("Wave");
    // Poses the bones at the current time, without running a frame.
    player->Sample();
    EXPECT_NEAR(hand->transform().localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(arm->transform().localScale().y, 2.0f, 1e-5f);
    EXPECT_NEAR(x(), 0.0f, 1e-6f);
}

TEST_F(AnimationTest, APartWeightTurnBlendsTheShortWayFromTheBonesOwnAngle) {
    GameObject* leg = GameObject::Create("Leg");
    leg->transform().SetParent(&object->transform(), false);
    // Mixing the angles as plain numbers would go from 330 to 10 and pass 170 halfway, which is
    // 160 degrees off. The short way goes from -30 to 10 and has turned about 20 degrees halfway.
    leg->transform().SetLocalEulerAngles({-30.0f, 0.0f, 0.0f});  // reads back as 330
    auto clip = std::make_shared<AnimationClip>("Kick");
    for (AnimatedProperty angle : {AnimatedProperty::LocalEulerX, AnimatedProperty::LocalEulerY, AnimatedProperty::LocalEulerZ}) {
        clip->SetCurve("Leg", angle, AnimationCurve::Constant(0.0f, 1.0f, angle == AnimatedProperty::LocalEulerX ? 10.0f : 0.0f));
    }
    player->AddClip(clip, "Kick");
    player->Blend("Kick", 1.0f, 1.0f);
    Frames(30);  // half the fade
    const float turned = Quaternion::Angle(Quaternion::Euler(-30.0f, 0.0f, 0.0f), leg->transform().localRotation());
    // The angle is measured from the starting pose. Since the whole turn is 40 degrees, anything
    // above that has gone the wrong way round. The lower bound shows that the bone has moved at
    // all.
    EXPECT_LT(turned, 40.0f) << "between -30 and 10, not past 180";
    EXPECT_GT(turned, 5.0f);
}

TEST_F(AnimationTest, EventsAddedThroughGetClipReachThePlayer) {
    player->AddClip(Ramp("Run", 1.0f, WrapMode::Loop), "Run");
    // GetClip gives the clip that the player itself plays, so an event added after AddClip still
    // fires.
    player->GetClip("Run")->AddEvent(Event("Hit", 0.5f, 2));
    player->Play("Run");
    RunTo(32);
    EXPECT_EQ(receiver->got, (std::vector<Delivery>{{"Hit", 32, "2"}}));
}

TEST_F(AnimationTest, ADisabledPlayerHoldsAndPlayAutomaticallyPlaysTheDefaultClipOnStart) {
    GameObject* go = GameObject::Create("Auto");
    // Uses a new player, since the fixture's has automatic play switched off.
    auto* anim = go->AddComponent<Animation>();
    anim->SetClip(Ramp("Idle", 1.0f, WrapMode::Loop));
    // The default clip starts with the first step and not when it is set.
    Frames(1, kStep);
    EXPECT_TRUE(anim->IsPlaying("Idle"));
    anim->SetEnabled(false);
    const float held = (*anim)["Idle"]->time();
    Frames(5, kStep);
    // Compared exactly: a disabled player must not advance the time by even a rounding error, yet
    // the clip stays where it was.
    EXPECT_EQ((*anim)["Idle"]->time(), held);
}

TEST_F(AnimationTest, ALoopOfATinyLengthFiresItsEventsEveryStepAndBounded) {
    auto clip = Ramp("Flutter", 1.0f, WrapMode::Loop);
    // One step of 1/64 s is then about 1.6e28 passes, far beyond a 64-bit integer, so a pass count
    // held in an integer would overflow.
    clip->SetLength(1e-30f);
    clip->AddEvent(Event("Start", 0.0f));
    player->AddClip(clip, "Flutter");
    player->Play("Flutter");
    RunTo(8);
    ASSERT_FALSE(receiver->got.empty()) << "its passes outnumber any integer, yet it loops";
    EXPECT_GE(receiver->got.size(), 8u) << "once a step at least";
    // At most 65 events a step, 520 over the eight steps. Without such a bound a single step would
    // try to deliver one event for each pass.
    EXPECT_LE(receiver->got.size(), 8u * 65u) << "a step fires its last passes only";
}

TEST_F(AnimationTest, AnEndlessLoopSamplesItsCurvesAtFiniteTimes) {
    auto clip = Ramp("Endless", 1.0f, WrapMode::Loop);
    // Just the length is infinite; the ramp's keys still end at 1 s. Arithmetic such as zero times
    // this length gives NaN, which would spread into the position.
    clip->SetLength(INFINITY);
    player->AddClip(clip, "Endless");
    player->Play("Endless");
    RunTo(32);
    EXPECT_TRUE(std::isfinite(x()));
    EXPECT_NEAR(x(), 0.5f, 1e-4f) << "half a second in, never wrapped";
}

// Curves ---------------------------------------------------------------------------------

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndClampsOutsideItsKeys) {
    // The slope is 2, so 0.5 gives 1. Times before the first key and after the last read the end
    // values, 0 and 4, and do not run on along the line.
    const AnimationCurve linear = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    // With flat tangents the segment is 3t^2 - 2t^3, which at 0.25 is 0.1875 - 0.03125 = 0.15625.
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // An infinite tangent makes the segment a step: it holds 1 right up to the next key and reads
    // 5 exactly at it.
    const AnimationCurve step({Keyframe(0.0f, 1.0f, 0.0f, INFINITY), Keyframe(1.0f, 5.0f, INFINITY, 0.0f)});
    // Tangents of 3 at both ends: the cubic 3t - 6t^2 + 4t^3 at t=0.5 is 0.5, but at t=0.25 it is 0.4375.
    const AnimationCurve tangents({Keyframe(0.0f, 0.0f, 3.0f, 3.0f), Keyframe(1.0f, 1.0f, 3.0f, 3.0f)});
    struct Case {
        const AnimationCurve* curve;
        float time;
        float expected;
    };
    const std::vector<Case> cases = {
        {&linear, -1.0f, 0.0f}, {&linear, 0.5f, 1.0f}, {&linear, 2.0f, 4.0f}, {&linear, 9.0f, 4.0f},
        {&ease, 0.5f, 0.5f},    {&ease, 0.25f, 0.15625f},
        {&step, 0.99f, 1.0f},   {&step, 1.0f, 5.0f},
        {&tangents, 0.25f, 0.4375f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.curve->Evaluate(c.time), c.expected, 1e-5f) << "t=" << c.time;
    }
    EXPECT_EQ(linear.firstKeyTime(), 0.0f);
    EXPECT_EQ(linear.lastKeyTime(), 2.0f);
}

TEST(AnimationCurveTest, ANaNTimeReadsTheFirstKeyWithoutLeavingTheKeys) {
    const AnimationCurve curve({Keyframe(0.0f, 2.0f), Keyframe(1.0f, 5.0f)});
    // NaN compares false with every number, so a search among the keys cannot place it. The agreed
    // answer is the first key's value.
    EXPECT_EQ(curve.Evaluate(std::nanf("")), 2.0f);
}

TEST(AnimationCurveTest, KeysStaySortedAndATakenTimeIsRefused) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1.0f, 1.0f), 0);
    // AddKey returns the index after sorting. The key at 0 goes in front of the one at 1, so both
    // calls return 0.
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    // A second key at time 1 is refused with -1, and the key already there stays.
    EXPECT_EQ(curve.AddKey(1.0f, 9.0f), -1);
    // The key at time 0 moves to 2, past the one at 1, so its index changes from 0 to 1. Callers
    // must go on with the returned index.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(2.0f, 2.0f)), 1);
    EXPECT_EQ(curve.keys()[0].time, 1.0f);
    EXPECT_EQ(curve.lastKeyTime(), 2.0f);
    // A curve without keys reads 0 at any time, so it needs no check before use.
    EXPECT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
}

// Clip files ------------------------------------------------------------------------------

class AnimationClipFileTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test programs that run at the same time out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("holdout-anim-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "Anim" / "Zombie");
        // Clip names resolve under this root, so "Anim/Broken" is read from Anim/Broken.json in
        // the folder.
        Resources::SetRoot(folder);
    }
    void TearDown() override {
        // The engine is torn down first, while the assets root still exists.
        EngineTest::TearDown();
        std::filesystem::remove_all(folder);
    }
    // The stream is a temporary, so the file is flushed and closed before the next statement loads
    // it. A name with a subfolder works for Zombie alone, which SetUp creates.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / "Anim" / (name + ".json")) << text; }

    std::filesystem::path folder;
};

TEST_F(AnimationClipFileTest, ReadsCurvesEventsAndWrapModeAndHandsOutIndependentCopies) {
    // A key may be an array of two or four numbers or an object, even mixed within one list, as in
    // the second curve.
    Write("Zombie/Run", R"({
        "wrapMode": "Loop",
        "curves": [
            {"path": "Hips", "property": "localPosition.y", "interpolation": "linear", "keys": [[0, 0], [0.5, 1], [1, 0]]},
            {"path": "", "property": "localRotation.w", "keys": [{"time": 0, "value": 1}, [1, 1, 0, 0]]}
        ],
        "events": [{"time": 0.5, "functionName": "EmitLeftFoot", "intParameter": 2, "floatParameter": 0.5, "stringParameter": "L"}]
    })");
    auto first = AnimationClip::Load("Anim/Zombie/Run");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Run");
    EXPECT_EQ(first->wrapMode(), WrapMode::Loop);
    // The file gives no length, so it comes from the last key, at 1.
    EXPECT_FLOAT_EQ(first->length(), 1.0f);
    ASSERT_EQ(first->curves().size(), 2u);
    EXPECT_EQ(first->curves()[0].path, "Hips");
    EXPECT_NEAR(first->curves()[0].curve.Evaluate(0.25f), 0.5f, 1e-5f);
    ASSERT_EQ(first->events().size(), 1u);
    EXPECT_EQ(first->events()[0].functionName, "EmitLeftFoot");
    EXPECT_EQ(first->events()[0].intParameter, 2);
    EXPECT_EQ(first->events()[0].stringParameter, "L");

    first->AddEvent(Event("DeadDone", 0.0f));
    const auto second = AnimationClip::Load("Anim/Zombie/Run");
    // Still one event: the one added to the first copy must not reach a later Load of the same
    // file.
    EXPECT_EQ(second->events().size(), 1u);

    // The shipped clip refuses events; a player given it plays a copy.
    const auto shippedClip = Resources::Load<AnimationClip>("Anim/Zombie/Run");
    ASSERT_NE(shippedClip, nullptr);
    EXPECT_TRUE(shippedClip->isShipped());
    // The call is ignored rather than failing, so the shared clip keeps the single event of its
    // file.
    shippedClip->AddEvent(Event("Stray", 0.0f));
    EXPECT_EQ(shippedClip->events().size(), 1u);
    auto* anim = GameObject::Create("Z")->AddComponent<Animation>();
    anim->AddClip(shippedClip, "Run");
    anim->GetClip("Run")->AddEvent(Event("Mine", 0.0f));
    // The file's event and the new one. The shared clip stays at one, so players given the same
    // clip cannot change each other's events.
    EXPECT_EQ(anim->GetClip("Run")->events().size(), 2u);
    EXPECT_EQ(shippedClip->events().size(), 1u);

    // What ToJson writes reads back the same.
    const auto again = AnimationClip::FromJson(first->ToJson());
    // The file's event and DeadDone, which shows that events added at run time are written as
    // well.
    EXPECT_EQ(again->events().size(), 2u);
    EXPECT_NEAR(again->curves()[0].curve.Evaluate(0.75f), 0.5f, 1e-5f);
}

TEST_F(AnimationClipFileTest, MissingMalformedOrUnsafeClipsLoadAsNoneWithAWarning) {
    Write("Broken", R"({"curves": [{"property": "localPosition.q", "keys": []}]})");
    Write("NotJson", "{");
    // The first two exist but cannot be read, and the third is absent. The last three are refused
    // as paths: one steps upwards, one is absolute and one has an empty part.
    for (const std::string name : {"Anim/Broken", "Anim/NotJson", "Anim/Absent", "Anim/../Escape", "/abs", "Anim//b"}) {
        // Cleared for each name, so that the count below means one warning per failed load.
        log.Clear();
        EXPECT_EQ(AnimationClip::Load(name), nullptr) << name;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << name;
    }
}

TEST_F(AnimationClipFileTest, ANumberThatIsNotAFiniteFloatOrALengthNotAboveZeroDropsTheClip) {
    // An unfinished piece of JSON: it stops before the key list, and each case adds its own list
    // and closes the brackets.
    const std::string curve = R"("curves": [{"property": "localPosition.x", "keys": )";
    // 1e39 is valid JSON and fits a double, but lies above the largest float, about 3.4e38, and
    // would turn into infinity. In the same way 1e10 does not fit a 32-bit int, and 2.5 is not a
    // whole number.
    const std::string cases[] = {
        R"({"wrapMode": "Loop", "length": 1e39, )" + curve + R"([[0, 0], [1, 1]]}]})",
        R"({"length": 0, )" + curve + R"([[0, 0], [1, 1]]}]})",
        R"({"length": -2, )" + curve + R"([[0, 0], [1, 1]]}]})",
        R"({"frameRate": 0, )" + curve + R"([[0, 0], [1, 1]]}]})",
        R"({"wrapMode": "Loop", )" + curve + R"([[0, 0], [1e39, 1]]}]})",
        "{" + curve + R"([[0, 1e39], [1, 1]]}]})",
        "{" + curve + R"([[0, 0, 0, 1e39], [1, 1, 0, 0]]}]})",
        "{" + curve + R"([{"time": 0, "value": 0, "inTangent": -1e40}, [1, 1]]}]})",
        R"({"events": [{"time": 1e39, "functionName": "Hit"}]})",
        R"({"events": [{"time": 0.5, "functionName": "Hit", "floatParameter": 1e39}]})",
        R"({"events": [{"time": 0.5, "functionName": "Hit", "intParameter": 1e10}]})",
        R"({"events": [{"time": 0.5, "functionName": "Hit", "intParameter": 2.5}]})",
    };
    int file = 0;
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        log.Clear();
        // Each case gets a file name of its own, so no result can come from an earlier load.
        const std::string name = "Damaged" + std::to_string(++file);
        Write(name, text);
        EXPECT_EQ(AnimationClip::Load("Anim/" + name), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
        EXPECT_TRUE(log.Contains("is malformed"));
    }
    // 3e38 is just below the float limit, so the check must refuse what does not fit and not
    // merely what is large.
    Write("Sound", R"({"wrapMode": "Loop", "length": 3e38, )" + curve + R"([[0, 0], [1, 1]]}]})");
    EXPECT_NE(AnimationClip::Load("Anim/Sound"), nullptr) << "the largest floats are still floats";
}

TEST(AnimationEulerTest, TheStepsFloatTurnsMatchTheEngineEulerRotations) {
    // Curves swing within a turn or two either way, with awkward fractions.
    for (float x = -725.0f; x <= 725.0f; x += 41.3f) {
        for (float y = -400.0f; y <= 400.0f; y += 37.7f) {
            // Takes in right angles, where sines and cosines reach 0 and 1, and values close to
            // zero and to a full turn.
            for (const float z : {-190.5f, -90.0f, 0.0f, 0.001f, 33.3f, 90.0f, 359.9f}) {
                const Quaternion exact = Quaternion::Euler(x, y, z);
                const Quaternion quick = EulerToRotationFloat({x, y, z});
                EXPECT_EQ(quick, exact) << x << "," << y << "," << z;
                // The components are compared too, since a quaternion and its negative are the
                // same rotation but differ in sign here.
                EXPECT_NEAR(quick.x, exact.x, 2e-6f);
                EXPECT_NEAR(quick.y, exact.y, 2e-6f);
                EXPECT_NEAR(quick.z, exact.z, 2e-6f);
                EXPECT_NEAR(quick.w, exact.w, 2e-6f);
            }
        }
    }
}

}  // namespace
