/*
 * Feeds keys, touches, mouse events, text and SDL events into the static Input class and checks
 * what a game reads back in the frames that follow. Nearly all tests share one rhythm: feed first,
 * run a frame with Frames, then query, because fed input is read as the state of the next frame.
 * The fixture installs Input anew and empties the shared journal before each test, so held keys
 * and fingers build up only within one test. The later tests enter through SdlInput, which turns
 * SDL events into the same feeds after flipping y and scaling to drawn pixels.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"

using namespace engine;
using namespace enginetest;

namespace {

// Fixture for these tests. Input is static, so state from one test would otherwise be there in the
// next; Install runs for each test, after the base set-up.
class InputTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::Install();
        // Cleared last, so that entries written during set-up cannot upset the exact journal
        // comparisons.
        Journal().clear();
    }
};

// Reads the back key in Update and LateUpdate, as several screens do in one frame.
class BackReader : public Behaviour {
public:
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }

private:
    // Appends "<object>.<method>:<state>" to the journal. Down is asked before up, so a frame
    // holding both edges would be written as "down"; "-" means neither edge, which is also what a
    // key held for a second frame gives.
    void Note(const char* when) {
        const std::string seen = Input::GetKeyDown(KeyCode::Escape) ? "down" : Input::GetKeyUp(KeyCode::Escape) ? "up" : "-";
        Journal().push_back(name() + "." + when + ":" + seen);
    }
};

// Walks one finger through a table, one row per frame. A frame without news makes a held touch
// Stationary with no delta, and an Ended touch stays readable for one frame before it leaves the
// list.
TEST_F(InputTest, TouchGoesThroughBeganStationaryMovedEndedAndIsGoneTheFrameAfter) {
    struct Frame {
        // Empty when nothing is fed before this frame; the position is then ignored.
        std::optional<TouchPhase> feed;
        Vector2 at;
        std::optional<TouchPhase> seen;  // none: no touch this frame
        Vector2 delta;
    };
    // The delta is the step since the frame before: (100,50) to (110,45) gives (10,-5), and ending
    // at (112,45) gives (2,0), so the final movement is still reported together with Ended. The
    // fifth row shows that the phase follows the real movement and not the phase that was fed.
    const std::vector<Frame> frames = {
        {TouchPhase::Began, {100, 50}, TouchPhase::Began, {0, 0}},
        {std::nullopt, {}, TouchPhase::Stationary, {0, 0}},
        {TouchPhase::Moved, {110, 45}, TouchPhase::Moved, {10, -5}},
        {std::nullopt, {}, TouchPhase::Stationary, {0, 0}},
        {TouchPhase::Moved, {110, 45}, TouchPhase::Stationary, {0, 0}},  // a move to where it is
        {TouchPhase::Ended, {112, 45}, TouchPhase::Ended, {2, 0}},
        {std::nullopt, {}, std::nullopt, {}},
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        if (frames[i].feed) {
            Input::FeedTouch(3, *frames[i].feed, frames[i].at);
        }
        Frames(1);
        if (!frames[i].seen) {
            EXPECT_EQ(Input::touchCount(), 0);
            // GetTouch throws when there is no touch, so the remaining checks are skipped for this
            // row.
            continue;
        }
        ASSERT_EQ(Input::touchCount(), 1);
        const Touch touch = Input::GetTouch(0);
        EXPECT_EQ(touch.fingerId, 3);
        EXPECT_EQ(touch.phase, *frames[i].seen);
        EXPECT_EQ(touch.deltaPosition, frames[i].delta);
    }
    // The last row left the touch list empty, so index 0 is out of range.
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, TwoFingersTouchAtOnceEachWithItsOwnPhase) {
    Input::FeedTouch(0, TouchPhase::Began, {10, 10});
    Input::FeedTouch(1, TouchPhase::Began, {500, 300});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(500, 300));

    // Fed in the opposite order to the presses: the index of a touch follows when it began, not
    // which finger reported last.
    Input::FeedTouch(1, TouchPhase::Moved, {520, 300});
    Input::FeedTouch(0, TouchPhase::Ended, {10, 10});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(20, 0));

    // Finger 0 ended in the frame before and is now dropped, so finger 1 moves down to index 0. An
    // index names a touch only within one frame; fingerId is what stays the same across frames.
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

// Canceled behaves like Ended: it is reported for one frame, then the touch is removed.
TEST_F(InputTest, ACanceledTouchIsSeenOnceThenGone) {
    Input::FeedTouch(0, TouchPhase::Began, {1, 1});
    Frames(1);
    Input::FeedTouch(0, TouchPhase::Canceled, {1, 1});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

// Reading an edge does not use it up. Both objects see "down" in Update and again in LateUpdate of
// the first frame, "-" while the key is merely held, and "up" throughout the third frame. GetKey
// gives the held state, which is still true in the second frame.
TEST_F(InputTest, KeyEdgesAreSeenByEveryReaderForTheWholeFrameAndGoneTheNext) {
    GameObject::Create("A")->AddComponent<BackReader>();
    GameObject::Create("B")->AddComponent<BackReader>();
    Input::FeedKey(KeyCode::Escape, true);
    Frames(1);
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Frames(1);
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::FeedKey(KeyCode::Escape, false);
    Frames(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(Journal(), (std::vector<std::string>{
                             "A.Update:down", "B.Update:down", "A.LateUpdate:down", "B.LateUpdate:down",
                             "A.Update:-", "B.Update:-", "A.LateUpdate:-", "B.LateUpdate:-",
                             "A.Update:up", "B.Update:up", "A.LateUpdate:up", "B.LateUpdate:up",
                         }));
}

// Events for the same key or finger wait for one another, one per frame, so a press and release
// arriving between two frames is not lost. Frame 1 shows Space down and finger 0 Began, frame 2
// Space up and finger 0 Ended, frame 3 the second Began of finger 0.
TEST_F(InputTest, APressAndReleaseFedTogetherAreSeenOnSuccessiveFrames) {
    Input::FeedKey(KeyCode::Space, true);
    Input::FeedKey(KeyCode::Space, false);
    Input::FeedTouch(0, TouchPhase::Began, {5, 5});
    Input::FeedTouch(0, TouchPhase::Ended, {5, 5});
    Input::FeedTouch(0, TouchPhase::Began, {6, 6});
    Input::FeedTouch(1, TouchPhase::Began, {9, 9});
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::anyKeyDown());
    ASSERT_EQ(Input::touchCount(), 2);  // finger 1 is not held up by finger 0
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    // Finger 0 left the list after Ended and joined again behind finger 1, so its new touch at
    // (6,6) is found at index 1.
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(6, 6));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
}

// Mouse and touch are two views of one pointer: the left button produces a touch with finger id 0,
// and a touch by finger 0 presses button 0 and moves the mouse position. Button 1 makes no touch
// here and keeps its own held state.
TEST_F(InputTest, TheMouseButtonIsFingerZeroAndFingerZeroPressesTheButton) {
    Input::FeedMouseMove({30, 40});
    Frames(1);
    EXPECT_EQ(Input::mousePosition(), Vector2(30, 40));
    EXPECT_EQ(Input::touchCount(), 0);  // hovering is no touch

    Input::FeedMouseButton(0, true, {30, 40});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::anyKeyDown());

    Input::FeedMouseMove({35, 40});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    // Two different buttons change in the same frame; neither waits for the other, unlike two
    // changes of one button.
    Input::FeedMouseButton(0, false, {35, 40});
    Input::FeedMouseButton(1, true, {35, 40});
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    // Button 1 has not been released, so in this frame it is held without a new down edge, while
    // finger 0 gives button 0 a fresh one.
    Input::FeedTouch(0, TouchPhase::Began, {200, 100});
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(200, 100));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(1));
}

// A tap counts up when it begins soon after, and close to, the tap before. (110,95) is about 11
// pixels from (100,100) and goes on counting, whereas (400,100) is 300 pixels away and starts
// again at 1. The last tap repeats that spot, so only the 30 idle frames can have reset it.
TEST_F(InputTest, QuickTapsNearTheSameSpotCountUp) {
    struct Tap {
        Vector2 at;
        int framesBefore;  // idle frames since the last release
        int count;
    };
    const std::vector<Tap> taps = {
        {{100, 100}, 0, 1},
        {{110, 95}, 2, 2},
        {{100, 100}, 2, 3},
        {{400, 100}, 2, 1},   // far away
        {{400, 100}, 30, 1},  // too late: half a second
    };
    for (const Tap& tap : taps) {
        SCOPED_TRACE(tap.count);
        Frames(tap.framesBefore);
        Input::FeedTouch(0, TouchPhase::Began, tap.at);
        Frames(1);
        EXPECT_EQ(Input::GetTouch(0).tapCount, tap.count);
        // The count is settled when the touch begins and is still readable in the frame where it
        // ends.
        Input::FeedTouch(0, TouchPhase::Ended, tap.at);
        Frames(1);
        EXPECT_EQ(Input::GetTouch(0).tapCount, tap.count);
    }
}

TEST_F(InputTest, AxesFollowTheKeysHeldAndResetClearsThemForTheFrame) {
    // An axis name that is not known throws instead of reading as 0.
    EXPECT_THROW(Input::GetAxis("Jump"), std::invalid_argument);
    Input::FeedKey(KeyCode::D, true);
    Input::FeedKey(KeyCode::DownArrow, true);
    Frames(1);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), -1.0f);
    // The smoothed axis moves 3 units a second, so one frame of 1/60 s brings it to 0.05, while
    // the raw axis is at 1 straight away.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 3.0f / 60.0f, 1e-5f);
    // From 0.05 the axis needs 19 more frames to reach 1. Thirty go past that, and the exact
    // comparison shows it stops at the limit.
    Frames(30);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    EXPECT_EQ(Input::GetAxis("Vertical"), -1.0f);

    // Takes effect at once, without a frame in between. The key D is still down, so it reads as
    // held again in the next frame and the smoothed axis climbs anew from 0 to 0.05.
    Input::ResetInputAxes();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_FALSE(Input::GetKey(KeyCode::D));
    Frames(1);
    EXPECT_TRUE(Input::GetKey(KeyCode::D));
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 3.0f / 60.0f, 1e-5f);

    // The axis stands at 0.05 here. Sliding back by one step would only reach 0, so the expected
    // -0.05 shows that a change of direction drops the old value first.
    Input::FeedKey(KeyCode::D, false);
    Input::FeedKey(KeyCode::LeftArrow, true);
    Frames(1);
    // Reversing goes through 0 at once.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -3.0f / 60.0f, 1e-5f);
}

TEST_F(InputTest, TypedTextIsReadForOneFrame) {
    Input::FeedText("ab");
    // The two UTF-8 bytes of one accented letter. Text fed in several pieces before a frame is
    // joined in order, byte for byte.
    Input::FeedText("\xC3\xA9");
    Frames(1);
    EXPECT_EQ(Input::inputString(), "ab\xC3\xA9");
    Frames(1);
    EXPECT_EQ(Input::inputString(), "");
}

// An unknown name such as "Hyper" gives KeyCode::None, the same answer as the name "None", so a
// caller cannot tell the two apart by the result.
TEST_F(InputTest, KeyNamesReadInAnyCase) {
    const std::vector<std::pair<std::string, KeyCode>> names = {
        {"Escape", KeyCode::Escape}, {"escape", KeyCode::Escape}, {"A", KeyCode::A},
        {"alpha7", KeyCode::Alpha7}, {"UpArrow", KeyCode::UpArrow}, {"F12", KeyCode::F12},
        {"Menu", KeyCode::Menu},     {"Pause", KeyCode::Pause},   {"Hyper", KeyCode::None},
        {"None", KeyCode::None},
    };
    for (const auto& [name, code] : names) {
        EXPECT_EQ(KeyCodeFromName(name), code) << name;
    }
    EXPECT_EQ(KeyCodeName(KeyCode::LeftShift), "LeftShift");
}

// Builds a zeroed event with just the fields set here. Mouse id 0 marks a real mouse, as opposed
// to SDL_TOUCH_MOUSEID.
SDL_Event MouseButtonEvent(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.which = 0;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// SDL counts y downwards from the top, the game upwards from the bottom, so y becomes height - 1 -
// y: row 0 of 720 turns into 719, and row 719 into 0.
TEST_F(InputTest, SdlEventsArriveWithTheOriginAtTheBottomLeft) {
    constexpr int width = 1280;
    constexpr int height = 720;
    SDL_Event down = MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 0);
    EXPECT_TRUE(SdlInput::Translate(down, width, height));
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 719));  // SDL's top row

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 10;
    motion.motion.y = 719;
    SdlInput::Translate(motion, width, height);
    Frames(1);
    EXPECT_EQ(Input::mousePosition(), Vector2(10, 0));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, -719));

    // Mouse events that a touch screen sends for its fingers are not a second pointer.
    SDL_Event synthetic = MouseButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 719);
    // This release carries the id SDL gives to mouse events made from touches. It must be dropped:
    // if it were taken, button 0 would be let go while the real mouse still holds it.
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    SdlInput::Translate(synthetic, width, height);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButton(0));

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    // SDL's finger ids can be any number, so a small id is handed out instead. The mouse still
    // holds 0, hence this finger becomes 1.
    finger.tfinger.fingerId = 987654321;
    finger.tfinger.x = 0.5f;
    // Finger coordinates are fractions of the window: 0.5 * 1280 = 640, and 0.25 * 720 = 180 from
    // the top, which is 719 - 180 = 539 from the bottom.
    finger.tfinger.y = 0.25f;
    SdlInput::Translate(finger, width, height);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);  // the lowest id not held
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(640, 539));
}

// A high-density display draws a window of 640x360 units with 1280x720 pixels: the mouse
// counts units, the game's screen pixels, and a point made for the window comes back as itself.
TEST_F(InputTest, SdlMouseUnitsOfAHighDensityWindowAreDrawnPixels) {
    // Window size in units first, then in drawn pixels; here each unit covers two pixels in both
    // directions.
    const SdlInput::WindowSize dense{640, 360, 1280, 720};
    struct Case {
        int x, y;
        Vector2 screen;
    };
    // Scaling comes before the flip: y 180 becomes pixel row 360, then 719 - 360 = 359. The last
    // unit, 359, becomes row 718 and so ends at 1, not 0.
    const Case cases[] = {
        {0, 0, {0, 719}},
        {320, 180, {640, 359}},
        {639, 359, {1278, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SdlInput::ToScreen(c.x, c.y, dense), c.screen) << c.x << "," << c.y;
        // Starts at -1, which no case expects, so an output left unwritten would fail even for the
        // point (0,0).
        int x = -1;
        int y = -1;
        SdlInput::FromScreen(c.screen, dense, x, y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }

    SdlInput::Translate(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 320, 180), dense);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(640, 359));

    // Fingers come normalised to the window and land on the same pixels.
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    SdlInput::Translate(finger, dense);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(640, 539));
}

// Key events go through the same Translate call; the window size passed along plays no part in
// what is checked here.
TEST_F(InputTest, SdlKeysMapToKeyCodesAndRepeatsAreNoPresses) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SdlInput::Translate(key, 100, 100);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(Input::backKey));

    // While a key is held, SDL sends further key-down events marked as repeats. They must not
    // create a second down edge, or holding the back key would close one screen after another.
    key.key.repeat = 1;
    SdlInput::Translate(key, 100, 100);
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(Input::backKey));
    EXPECT_TRUE(Input::GetKey(Input::backKey));

    EXPECT_EQ(SdlInput::KeyFromSdl(SDLK_q), KeyCode::Q);
    EXPECT_EQ(SdlInput::KeyFromSdl(SDLK_3), KeyCode::Alpha3);
    EXPECT_EQ(SdlInput::KeyFromSdl(SDLK_F5), KeyCode::F5);
    // The back button of a phone arrives as its own SDL key and shares KeyCode::Escape, so screens
    // need to check only one key.
    EXPECT_EQ(SdlInput::KeyFromSdl(SDLK_AC_BACK), KeyCode::Escape);
    EXPECT_EQ(SdlInput::KeyFromSdl(SDLK_PAUSE), KeyCode::Pause);
    EXPECT_EQ(SdlInput::KeyFromSdl(SDLK_MENU), KeyCode::Menu);
    // A key without a counterpart maps to None rather than failing.
    EXPECT_EQ(SdlInput::KeyFromSdl(SDLK_CAPSLOCK), KeyCode::None);

    SDL_Event window{};
    window.type = SDL_WINDOWEVENT;
    // The result tells whether the event was input: false for this window event, true for the
    // mouse press in the earlier SDL test.
    EXPECT_FALSE(SdlInput::Translate(window, 100, 100));
}

}  // namespace
