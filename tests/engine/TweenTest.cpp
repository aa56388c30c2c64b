/*
 * Runs tweens through engine frames and compares the target, the handle and the callbacks with
 * values worked out beforehand. Apart from the curve table, which calls Evaluate directly, the
 * tests start tweens through Tweens, pass time with Frames and then check where things stand. The
 * fixture supplies one object, the crate, and a journal in which Record notes callbacks in the
 * order they run. A tween advances as frames pass, or jumps to its end when completed by call, so
 * the number of frames before a check is part of what it proves.
 */
#include "engine/tween/Tween.h"

#include <stdexcept>

#include "EngineFixture.h"
#include "engine/core/Transform.h"

using namespace engine;
using namespace enginetest;

namespace {

TEST(EaseTest, EndsAreExactAndAQuarterFollowsEachCurve) {
    struct Case {
        Ease ease;
        float atQuarter;
    };
    // Values of the standard curves at t = 0.25, worked out by hand.
    const Case cases[] = {
        {Ease::Linear, 0.25f},           {Ease::InSine, 0.0761205f},       {Ease::OutSine, 0.3826834f},
        {Ease::InOutSine, 0.1464466f},   {Ease::InQuad, 0.0625f},          {Ease::OutQuad, 0.4375f},
        {Ease::InOutQuad, 0.125f},       {Ease::InCubic, 0.015625f},       {Ease::OutCubic, 0.578125f},
        {Ease::InOutCubic, 0.0625f},     {Ease::InQuart, 0.00390625f},     {Ease::OutQuart, 0.68359375f},
        {Ease::InOutQuart, 0.03125f},    {Ease::InBack, -0.0641366f},      {Ease::OutBack, 0.8174097f},
        {Ease::InOutBack, -0.0996818f},  {Ease::InBounce, 0.02734375f},    {Ease::OutBounce, 0.47265625f},
        {Ease::InOutBounce, 0.1171875f},
    };
    for (const Case& c : cases) {
        // The number goes into the failure message to tell which curve of the table failed.
        const int id = static_cast<int>(c.ease);
        // The ends are compared exactly, without tolerance, because the tests below expect a
        // finished tween to stand precisely on its target.
        EXPECT_EQ(Evaluate(c.ease, 0.0f), 0.0f) << id;
        EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f) << id;
        EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.atQuarter, 1e-5f) << id;
        // Time outside 0 to 1 is clamped, but the result is not: InBack gives -0.064 at a quarter,
        // so clamping the output would break the back curves.
        EXPECT_EQ(Evaluate(c.ease, -0.5f), 0.0f) << id;
        EXPECT_EQ(Evaluate(c.ease, 1.5f), 1.0f) << id;
    }
}

class TweenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The journal is compared as a whole list, so entries noted before the test must be gone.
        Journal().clear();
        crate = GameObject::Create("Crate");
    }
    Transform& at() { return crate->transform(); }
    // Notes every update (with x) and the completion in the journal.
    void Record(Tween& tween, const std::string& label) {
        // The position is read when the callback runs, after the tween has written it, and x is
        // cut to a whole number: 2.9 would be noted as 2. The label is captured by copy because
        // the callback outlives this call.
        tween.OnUpdate([this, label] { Journal().push_back(label + " update " + std::to_string(static_cast<int>(at().position().x))); });
        tween.OnComplete([label] { Journal().push_back(label + " complete"); });
    }
    // A quarter has an exact binary form, so sums of steps such as 0.5 and 1.0 carry no rounding
    // error and the tests can compare positions with EXPECT_EQ.
    static constexpr double kQuarter = 0.25;
    GameObject* crate = nullptr;
};

TEST_F(TweenTest, MoveFollowsItsEasingAfterItsDelayAndCompletesAtTheEnd) {
    // Half a second of delay and one second of movement make six quarter steps. After two steps
    // the delay has just run out with nothing moved, after four the time is 0.5 and InQuad gives
    // 0.25 * 8 = 2, and after six the tween ends.
    Tween move = Tweens::Move(&at(), Vector3(8, 0, 0), 1.0f).SetDelay(0.5f).SetEase(Ease::InQuad);
    bool completed = false;
    move.OnComplete([&] { completed = true; });
    Frames(1, kQuarter);
    // A tween in its delay is already active but not yet playing; once complete it is neither.
    EXPECT_TRUE(move.IsActive());
    EXPECT_FALSE(move.IsPlaying()) << "still in its delay";
    Frames(1, kQuarter);
    EXPECT_EQ(at().position(), Vector3(0, 0, 0));
    Frames(2, kQuarter);
    EXPECT_EQ(at().position(), Vector3(2, 0, 0)) << "half way in time, a quarter of the way with InQuad";
    EXPECT_TRUE(move.IsPlaying());
    EXPECT_FALSE(completed);
    Frames(2, kQuarter);
    EXPECT_EQ(at().position(), Vector3(8, 0, 0));
    EXPECT_TRUE(completed);
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, CompleteSetsTheEndRunsTheUpdateOnceThenTheCompletionWhileKillRunsNone) {
    Tween completed = Tweens::Move(&at(), Vector3(8, 0, 0), 1.0f);
    Record(completed, "a");
    Frames(1, kQuarter);
    // Drops the entry of the ordinary frame, so that what follows comes from Complete alone. No
    // frame runs in between: Complete does its work within the call.
    Journal().clear();
    completed.Complete();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a update 8", "a complete"}));
    completed.Complete();
    EXPECT_EQ(Journal().size(), 2u) << "a second Complete does nothing";

    // The first tween left the crate at 8. A move starts from the current position, so without
    // this reset the second one would have no way to go.
    at().SetPosition(Vector3(0, 0, 0));
    Tween killed = Tweens::Move(&at(), Vector3(8, 0, 0), 1.0f);
    Record(killed, "b");
    Frames(2, kQuarter);
    Journal().clear();
    killed.Kill();
    // Four more quarters would take a living tween past its end at 8; the killed one stays at 4,
    // where two quarters had brought it.
    Frames(4, kQuarter);
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(at().position(), Vector3(4, 0, 0)) << "stays where it stands";
    EXPECT_FALSE(killed.IsActive());
}

TEST_F(TweenTest, NewTweenOfTheSamePropertyOfTheSameTargetReplacesTheRunningOne) {
    Tween first = Tweens::Move(&at(), Vector3(8, 0, 0), 1.0f);
    Record(first, "first");
    Tween scale = Tweens::Scale(&at(), Vector3(2, 2, 2), 1.0f);
    Frames(1, kQuarter);
    // Move and LocalMove count as the same property, so this one replaces the first. It starts
    // from x = 2, where one quarter of the first move left the crate, and two frames cover its
    // half second.
    Tween second = Tweens::LocalMove(&at(), Vector3(-4, 0, 0), 0.5f);
    Journal().clear();
    Frames(2, kQuarter);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(Journal().empty()) << "a replaced tween runs no callback";
    EXPECT_EQ(at().position(), Vector3(-4, 0, 0));
    EXPECT_TRUE(scale.IsActive()) << "another property keeps running";

    GameObject* other = GameObject::Create("Other");
    Tween elsewhere = Tweens::Move(&other->transform(), Vector3(1, 0, 0), 1.0f);
    EXPECT_TRUE(scale.IsActive());
    EXPECT_TRUE(elsewhere.IsActive());
}

// Ended tweens lend their state and track to the next: a handle kept from an ended tween
// stays ended, and the new tween runs on its own getter, setter, ease and callbacks only.
TEST_F(TweenTest, ATweenOnAnEndedOnesStateAndTrackRunsAloneAndAKeptHandleStaysEnded) {
    float held = 0.0f;
    Tween kept = Tweens::Value<float>([&] { return held; }, [&](float v) { held = v; }, 8.0f, 0.5f);
    // Killed before a frame has passed, so its setter never gets to write and held stays 0 to the
    // end of the test.
    kept.Kill();
    float first = 0.0f;
    int firstUpdates = 0;
    Tween ended = Tweens::Value<float>([&] { return first; }, [&](float v) { first = v; }, 4.0f, 0.5f)
                      .OnUpdate([&] { ++firstUpdates; })
                      .SetEase(Ease::InQuad);
    Frames(3, kQuarter);
    ASSERT_FALSE(ended.IsActive());
    ASSERT_EQ(first, 4.0f);
    // The count is taken after the tween has ended; a later increase could only come from its
    // callback being run for the next tween.
    const int updatesBefore = firstUpdates;
    ended = Tween();  // no handle holds it now

    float second = 10.0f;
    Tween next = Tweens::Value<float>([&] { return second; }, [&](float v) { second = v; }, 0.0f, 1.0f);
    EXPECT_FALSE(kept.IsActive()) << "a killed tween's kept handle does not wake with the new tween";
    EXPECT_FALSE(next == kept);
    // Half of the way from 10 to 0 is 5. Had the InQuad of the ended tween been kept, the value
    // would be 10 - 0.25 * 10 = 7.5.
    Frames(2, kQuarter);
    EXPECT_EQ(second, 5.0f) << "linear from its own start: the ended tween's ease and values are gone";
    EXPECT_EQ(first, 4.0f);
    EXPECT_EQ(held, 0.0f);
    EXPECT_EQ(firstUpdates, updatesBefore) << "the ended tween's update callback is not run";
    Frames(2, kQuarter);
    EXPECT_EQ(second, 0.0f);
    EXPECT_FALSE(next.IsActive());
}

TEST_F(TweenTest, TweenOfADestroyedTargetDiesSilently) {
    Tween move = Tweens::Move(&at(), Vector3(8, 0, 0), 1.0f);
    Record(move, "move");
    Frames(1, kQuarter);
    Object::Destroy(crate);
    Frames(1, kQuarter);  // the object lives to the end of this frame
    // Destruction waits for the end of the frame, so the tween may still have noted an update in
    // it; from here on silence is required.
    Journal().clear();
    // With the two frames before, these make up the full second, so a tween that survived its
    // target would update and complete here.
    Frames(2, kQuarter);
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    move.Complete();
    EXPECT_TRUE(Journal().empty()) << "completing it later does nothing";
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZeroAndEachTweenHasItsOwnTimeScale) {
    float scaledValue = 0.0f;
    float unscaledValue = 0.0f;
    float fastValue = 0.0f;
    // The returned handle is dropped at once. The tween runs on without it, as the value checked
    // below shows.
    Tweens::Value<float>([&] { return scaledValue; }, [&](float v) { scaledValue = v; }, 1.0f, 1.0f);
    Tweens::Value<float>([&] { return unscaledValue; }, [&](float v) { unscaledValue = v; }, 1.0f, 1.0f).SetUnscaled();
    Tween fast = Tweens::Value<float>([&] { return fastValue; }, [&](float v) { fastValue = v; }, 1.0f, 1.0f);
    Time::SetTimeScale(0.0f);
    Frames(2, kQuarter);
    EXPECT_EQ(scaledValue, 0.0f);
    EXPECT_FLOAT_EQ(unscaledValue, 0.5f);
    EXPECT_EQ(fastValue, 0.0f);

    Time::SetTimeScale(1.0f);
    // The factor applies from now on and multiplies with the global scale: 0.25 s * 2 gives 0.5,
    // then 0.25 s * 0.5 adds 0.125, which makes 0.625.
    fast.SetTimeScale(2.0f);
    Frames(1, kQuarter);
    EXPECT_FLOAT_EQ(scaledValue, 0.25f);
    EXPECT_FLOAT_EQ(fastValue, 0.5f);
    fast.SetTimeScale(0.5f);
    Frames(1, kQuarter);
    EXPECT_FLOAT_EQ(fastValue, 0.625f);
}

TEST_F(TweenTest, ExceptionInACallbackIsLoggedAndKillsOnlyThatTween) {
    Tween failing = Tweens::Move(&at(), Vector3(8, 0, 0), 1.0f);
    failing.OnUpdate([] { throw std::runtime_error("label gone"); });
    bool completed = false;
    failing.OnComplete([&] { completed = true; });
    // Half a second long, so it ends within the three frames. It tweens another property of the
    // same object, so neither tween replaces the other.
    Tween healthy = Tweens::Scale(&at(), Vector3(2, 2, 2), 0.5f);
    Frames(3, kQuarter);
    EXPECT_FALSE(failing.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_TRUE(log.Contains("label gone"));
    EXPECT_EQ(at().localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, RotationInterpolatesEulerAnglesSoZeroTo360IsOneWholeTurn) {
    // As rotations, 0 and 360 degrees are the same, so blending rotations would not move at all.
    // Blending the angles gives 90 after a quarter.
    Tweens::Rotate(&at(), Vector3(0, 360, 0), 1.0f);
    Frames(1, kQuarter);
    EXPECT_NEAR(at().eulerAngles().y, 90.0f, 1e-3f);
    Frames(1, kQuarter);
    EXPECT_NEAR(at().eulerAngles().y, 180.0f, 1e-3f);
    Frames(1, kQuarter);
    EXPECT_NEAR(at().eulerAngles().y, 270.0f, 1e-3f);
}

TEST_F(TweenTest, TargetQueriesSeeTheObjectThroughItsComponents) {
    Color tint = Color::white();
    Tween move = Tweens::Move(&at(), Vector3(8, 0, 0), 1.0f);
    Record(move, "move");
    // This tween is tied to the GameObject, while the move is tied to its Transform. A query by
    // object finds both, in order of creation; a query by Transform finds only the move.
    Tween colour = Tweens::Colour(crate, [&] { return tint; }, [&](Color c) { tint = c; }, Color::black(), 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(crate));
    EXPECT_TRUE(Tweens::IsTweening(&at()));
    EXPECT_EQ(Tweens::TweensOf(crate), (std::vector<Tween>{move, colour}));
    EXPECT_EQ(Tweens::TweensOf(&at()), (std::vector<Tween>{move}));

    // With true the tweens are completed before they go: end values are set and update and
    // completion run, within the call.
    Tweens::KillAll(crate, true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"move update 8", "move complete"}));
    EXPECT_EQ(tint, Color::black());
    EXPECT_FALSE(Tweens::IsTweening(crate));
}

TEST_F(TweenTest, ZeroDurationTweenEndsAtTheNextTweenPassEvenAtTimeScaleZero) {
    float paramX = 3.0f;
    Tween jump = Tweens::Value<float>([&] { return paramX; }, [&](float v) { paramX = v; }, 0.0f, 0.0f);
    // No scaled time passes in the next frame, so the end must not depend on time having moved on.
    Time::SetTimeScale(0.0f);
    Frames(1, kQuarter);
    EXPECT_EQ(paramX, 0.0f);
    EXPECT_FALSE(jump.IsActive());
}

TEST_F(TweenTest, TweensLiveOnAfterTheirCreatorAndAcrossEngineFrames) {
    // A tween started from a completion callback first moves in the next frame's pass.
    float value = 0.0f;
    Tween first = Tweens::Value<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.25f);
    Tween chained;
    first.OnComplete([&] {
        chained = Tweens::Value<float>([&] { return value; }, [&](float v) { value = v; }, 3.0f, 0.5f);
    });
    // The first tween ends in this frame and its callback starts the second from 1. Had that one
    // also moved in the same pass, the value would already be above 1; a frame later it is half
    // way from 1 to 3.
    Frames(1, kQuarter);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(chained.IsActive());
    Frames(1, kQuarter);
    EXPECT_FLOAT_EQ(value, 2.0f);
}

}  // namespace
