// The covering layer's waits that a player ends with a tap: the title card, an untimed story
// page and the pause layer.

#include <gtest/gtest.h>

#include <functional>

#include "../engine/EngineFixture.h"
#include "engine/core/SceneLoader.h"
#include "engine/input/Input.h"
#include "game/ui/transition/TransitionManager.h"

using namespace engine;

namespace holdout {
namespace {

// Plays the player's part against one TransitionManager: it feeds touches and keys, runs frames
// and reads back the picture, the cover's alpha, the time scale and the active scene. SetUp loads
// the first of two empty scenes and adds the manager without running a frame for it, so each test
// can still change its settings before it starts. The title card needs no call, while the story
// page and the pause layer are asked for by the test.
class TransitionManagerTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneLoader::Register(0, "Start", [] {});
        SceneLoader::Register(1, "AfterStory", [] {});
        SceneLoader::LoadScene(0);
        Frames(1);
        transition = GameObject::Create("TransitionManager")->AddComponent<TransitionManager>();
        transition->SplashScreenFadingTime = 0.5f;
        transition->SplashScreenWaitingTime = 2.0f;
    }

    // A finger down for one frame and up the next, as a tap on the screen.
    void Tap() {
        // Each phase gets a frame of its own, so the manager can see the finger go down before it
        // sees it lift.
        Input::FeedTouch(0, TouchPhase::Began, {640.0f, 360.0f});
        Frames(1);
        Input::FeedTouch(0, TouchPhase::Ended, {640.0f, 360.0f});
        Frames(1);
    }

    // Frames run until the condition holds, at most maxFrames.
    int FramesUntil(const std::function<bool()>& condition, int maxFrames) {
        // The condition is tested before the first frame, so the result is 0 if it already holds.
        // A result equal to maxFrames does not tell whether it held at the end, which is why
        // callers compare with less than the limit.
        int frames = 0;
        while (!condition() && frames < maxFrames) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    TransitionManager* transition = nullptr;
};

struct SplashSkipCase {
    bool canSkip;
    bool endsEarly;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class TitleCardTapTest : public TransitionManagerTest, public ::testing::WithParamInterface<SplashSkipCase> {};

TEST_P(TitleCardTapTest, ATapShortensTheTitleCardOnlyWhenSkippingIsAllowed) {
    transition->SplashScreenContents = {"logo"};
    transition->CanSkipSplashWaiting = GetParam().canSkip;
    // The card must be on screen before the tap, or the test would say nothing about skipping it.
    Frames(10);
    ASSERT_EQ(transition->currentPicture(), "logo");
    Tap();
    // The fade-out alone takes half a second; the whole wait is two.
    const int frames = FramesUntil([&] { return !transition->isPresenting(); }, 300);
    if (GetParam().endsEarly) {
        // The gap between 40 and 100 frames keeps a shortened card clearly apart from one that
        // runs its full wait.
        EXPECT_LE(frames, 40);
    } else {
        EXPECT_GT(frames, 100);
        EXPECT_LT(frames, 300) << "the card still ends after its wait";
    }
}

INSTANTIATE_TEST_SUITE_P(Skipping, TitleCardTapTest,
                         ::testing::Values(SplashSkipCase{true, true}, SplashSkipCase{false, false}));

TEST_F(TransitionManagerTest, AnUntimedStoryPageWaitsForATapAndThenTheNextSceneLoads) {
    // Set before the manager's first frame, so that no title card stands in front of the story
    // page.
    transition->SplashScreenOnLoad = false;
    Frames(1);
    transition->ClickThroughStory = {"page1"};
    transition->ShowStory("AfterStory");
    Frames(600);
    ASSERT_EQ(transition->currentPicture(), "page1") << "an untimed page does not end by itself";
    ASSERT_EQ(SceneLoader::activeSceneName(), "Start");
    Tap();
    FramesUntil([&] { return !transition->isPresenting(); }, 120);
    Frames(1);
    EXPECT_FALSE(transition->isPresenting());
    EXPECT_EQ(SceneLoader::activeSceneName(), "AfterStory");
}

TEST_F(TransitionManagerTest, ATapLeavesThePauseLayerAndStartsTimeAgain) {
    transition->SplashScreenOnLoad = false;
    transition->DetectPauseRequest = true;
    Frames(1);
    transition->SetGamePaused();
    // Frames go on while the time scale is 0, and the tap below relies on that: leaving the pause
    // cannot wait for scaled time to pass.
    Frames(30);
    ASSERT_FLOAT_EQ(Time::timeScale(), 0.0f);
    ASSERT_FLOAT_EQ(transition->coverAlpha(), 0.25f);
    Tap();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(transition->coverAlpha(), 0.0f);
}

TEST_F(TransitionManagerTest, TheBackKeyPausesAndResumesWhenPauseRequestsAreWatched) {
    transition->SplashScreenOnLoad = false;
    transition->DetectPauseRequest = true;
    Frames(1);
    // The key is released again, so the second call is a new press. The first press must pause and
    // the second resume, with the same key.
    const auto press = [&] {
        Input::FeedKey(KeyCode::Escape, true);
        Frames(1);
        Input::FeedKey(KeyCode::Escape, false);
        Frames(1);
    };
    press();
    ASSERT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(transition->coverAlpha(), 0.25f);
    press();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(transition->coverAlpha(), 0.0f);
}

}  // namespace
}  // namespace holdout
