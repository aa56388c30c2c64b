/*
 * Checks the input script from text to effect: Parse and Load turn lines into steps or throw a
 * ScriptError with the line number, Start takes the steps, and the frames run by the fixture let
 * them act. Touches, keys and text reach Input, where InputJournal writes what it sees into the
 * shared journal, one line a frame. Happened drops the idle frames and leaves the lines that tests
 * compare, frame numbers included. Widget positions, screenshots, commands, verbs and the input
 * sink come from callbacks held by Script itself, so one test's callbacks must not reach the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "EngineFixture.h"
#include "engine/core/Report.h"
#include "engine/input/Input.h"
#include "engine/input/Script.h"

using namespace engine;
using namespace enginetest;

namespace {

// What the script fed, frame by frame: touches, keys pressed and released, text, pause.
class InputJournal : public Behaviour {
public:
    // Writes a line even for an idle frame, which is then just the number and a colon, such as
    // "7:". Happened relies on that ending. Touch positions are cut to whole numbers.
    void Update() override {
        std::string frame = std::to_string(Time::frameCount()) + ":";
        for (const Touch& touch : Input::touches()) {
            frame += " touch" + std::to_string(touch.fingerId) + "@" + std::to_string(static_cast<int>(touch.position.x)) +
                     "," + std::to_string(static_cast<int>(touch.position.y)) + "=" + PhaseName(touch.phase);
        }
        // Only these two keys are watched: back arrives as Escape, and the scripts run here name
        // Space. A script using another key would leave no trace of it in the journal.
        for (const KeyCode key : {KeyCode::Escape, KeyCode::Space}) {
            if (Input::GetKeyDown(key)) {
                frame += " " + std::string(KeyCodeName(key)) + "-down";
            }
            if (Input::GetKeyUp(key)) {
                frame += " " + std::string(KeyCodeName(key)) + "-up";
            }
        }
        if (!Input::inputString().empty()) {
            frame += " text=" + Input::inputString();
        }
        Journal().push_back(frame);
    }
    // Written without a frame number, since it comes through a callback of its own and not from
    // Update.
    void OnApplicationPause(bool paused) override { Journal().push_back(paused ? "paused" : "resumed"); }

private:
    static std::string PhaseName(TouchPhase phase) {
        switch (phase) {
            case TouchPhase::Began: return "Began";
            case TouchPhase::Moved: return "Moved";
            case TouchPhase::Stationary: return "Stationary";
            case TouchPhase::Ended: return "Ended";
            case TouchPhase::Canceled: return "Canceled";
        }
        // Reached only by a value outside the enumerators listed above.
        return "?";
    }
};

class ScriptTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared on both sides of a test: the callbacks belong to Script, not to the fixture, and
        // those set by a test may hold references to locals that are gone once its body returns.
        Script::SetWidgetResolver(nullptr);
        Script::SetScreenshotHook(nullptr);
        Journal().clear();
        GameObject::Create("Journal")->AddComponent<InputJournal>();
    }
    void TearDown() override {
        Script::SetWidgetResolver(nullptr);
        Script::SetScreenshotHook(nullptr);
        EngineTest::TearDown();
    }
    // The whole text is parsed before the first frame runs, so a bad line throws here and no step
    // acts. The frame count may be larger than the script needs; the remaining frames then show
    // that nothing follows.
    void Run(std::string_view text, int frames, bool quitWhenDone = true) {
        Script::Start(Script::Parse(text), quitWhenDone);
        Frames(frames);
    }
    // Frames in which something happened.
    static std::vector<std::string> Happened() {
        std::vector<std::string> lines;
        for (const std::string& line : Journal()) {
            // Reading the last character needs a line that is not empty, which holds because the
            // journal gets at least a number with its colon or a pause word. A text typed by a
            // script must not end in a colon, or its frame would count as idle.
            if (line.back() != ':') {
                lines.push_back(line);
            }
        }
        return lines;
    }
};

TEST_F(ScriptTest, BadLinesAreReportedWithTheirNumber) {
    struct Case {
        std::string text;
        int line;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"wait 1\njump\n", 2, "unknown step 'jump'"},
        {"# comment\n\ntap\n", 3, "tap needs a widget name or X Y"},
        {"tap 10 ten", 1, "'ten' is not a number"},
        {"down 1", 1, "down needs X Y and an optional finger"},
        {"move 1 2 3 4", 1, "move needs X Y and an optional finger"},
        {"up 1 2 -1", 1, "the finger must be a whole number from 0, got '-1'"},
        {"down 1 nan", 1, "'nan' is not a number"},
        {"back now", 1, "back takes nothing after it"},
        {"key", 1, "key needs one key name"},
        {"key Hyper", 1, "unknown key 'Hyper'"},
        {"hold Space", 1, "hold needs one key name and a frame count"},
        {"hold Hyper 3", 1, "unknown key 'Hyper'"},
        {"hold Space 0", 1, "the frame count must be a whole number from 1, got '0'"},
        {"wait", 1, "wait needs one frame count"},
        {"wait -2", 1, "the frame count must be a whole number from 0, got '-2'"},
        {"wait 1.5", 1, "the frame count must be a whole number from 0, got '1.5'"},
        {"until gameState", 1, "until needs KEY VALUE and an optional most frames"},
        {"until gameState MAP 0", 1, "the most frames must be a whole number from 1, got '0'"},
        {"pause 3", 1, "pause takes nothing after it"},
        {"close now", 1, "close takes nothing after it"},
        {"type   ", 1, "type needs a text"},
        {"screenshot # no file", 1, "screenshot needs a file"},
        {"do # nothing to do", 1, "do needs a command name"},
        {"press FireBtn", 1, "press needs a widget name and a frame count"},
        {"press FireBtn 0", 1, "the frame count must be a whole number from 1, got '0'"},
        {"autotap FireBtn", 1, "autotap needs a widget name and a frame count, or off"},
        {"autotap FireBtn 1", 1, "the frames between taps must be a whole number from 2, got '1'"},
        {"wait 1\r\nwait 2\r\nTAP 1 2\r\n", 3, "unknown step 'TAP'"},
        {"wait 1\ntap " + std::string(4093, 'x') + "\n", 2, "the line is longer than 4096 bytes"},
        // Quoted texts show at most 80 characters, controls and broken UTF-8 as '?'.
        {std::string(100, 'q'), 1, "unknown step '" + std::string(80, 'q') + "...'"},
        {"jump\x1b[2J\x07", 1, "unknown step 'jump?[2J?'"},
        {"key \xc3\xa9t\xc3\x28\xc2\x9b", 1, "unknown key '\xc3\xa9t?(?'"},
    };
    // In the last case the valid two-byte letter stays, the lead byte without its second byte
    // becomes '?' while the bracket after it is kept, and the two-byte control character becomes a
    // single '?'.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Script::Parse(c.text);
            // Reached only if nothing was thrown; without it a bad line that was accepted would
            // pass unnoticed.
            ADD_FAILURE() << "parsed";
        } catch (const ScriptError& error) {
            EXPECT_EQ(error.line(), c.line);
            EXPECT_EQ(std::string(error.what()), "line " + std::to_string(c.line) + ": " + c.message);
        }
    }
}

TEST_F(ScriptTest, ALineOfExactlyTheLongestLengthIsRead) {
    // "tap " takes 4 bytes, so the line is exactly 4096 long. The two bytes of the line ending do
    // not count toward the limit.
    const std::string name(4096 - 4, 'x');
    const auto steps = Script::Parse("tap " + name + "\r\n");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].text, name);
}

TEST_F(ScriptTest, StepsReadTheirArgumentsAndCommentsAreSkipped) {
    const auto steps = Script::Parse(
        "# a whole-line comment\n"
        "tap 12.5 30  # a trailing comment\n"
        "tap Btn Play\n"
        "down 1 2 3\n"
        "until gameState GAME_STATE_MAP\n"
        "until frames 30 90\n"
        "type a # b\n"
        "key space\n"
        "screenshot out/shot.png\n");
    ASSERT_EQ(steps.size(), 8u);
    EXPECT_EQ(steps[0].kind, ScriptStep::Kind::TapPoint);
    EXPECT_EQ(steps[0].point, Vector2(12.5f, 30));
    EXPECT_EQ(steps[0].line, 2);
    EXPECT_EQ(steps[1].kind, ScriptStep::Kind::TapWidget);
    // The words after tap are one widget name here, space included.
    EXPECT_EQ(steps[1].text, "Btn Play");
    EXPECT_EQ(steps[2].finger, 3);
    EXPECT_EQ(steps[3].text, "gameState");
    EXPECT_EQ(steps[3].value, "GAME_STATE_MAP");
    // No third word was given, so the default limit applies. In the next step 30 is the value
    // waited for and 90 the limit.
    EXPECT_EQ(steps[3].frames, Script::defaultUntilFrames);
    EXPECT_EQ(steps[4].frames, 90);
    EXPECT_EQ(steps[5].text, "a # b");  // typed text keeps everything
    // The script has the key in small letters and it is still found, whereas a step name in
    // capitals, such as TAP, is refused.
    EXPECT_EQ(steps[6].key, KeyCode::Space);
    EXPECT_EQ(steps[7].text, "out/shot.png");
}

TEST_F(ScriptTest, TapAtAPointIsABeganTouchThenAnEndedOneOnTheNextFrame) {
    // The tap needs two frames; the other two would show a touch that did not end.
    Run("tap 100 200\n", 4);
    EXPECT_EQ(Happened(), (std::vector<std::string>{"1: touch0@100,200=Began", "2: touch0@100,200=Ended"}));
    EXPECT_TRUE(Script::isFinished());
    EXPECT_FALSE(Script::failed());
    EXPECT_TRUE(Application::isQuitRequested());
}

TEST_F(ScriptTest, StepsRunOneAFrameAndWaitsTakeTheirFrames) {
    // wait 2 uses up frames 1 and 2, so down acts on 3 and move on 4. back presses Escape on 5 and
    // lets go on 6, and with the wait 0 in between, type lands on 7. Finger 1 stays down until the
    // up on 8 and is reported as Stationary on the frames where nothing moves it.
    Run("wait 2\n"
        "down 10 20 1\n"
        "move 15 20 1\n"
        "back\n"
        "wait 0\n"
        "type hi\n"
        "up 15 20 1\n"
        "key Space\n"
        "pause\n"
        "resume\n",
        14);
    EXPECT_EQ(Happened(), (std::vector<std::string>{
                              "3: touch1@10,20=Began",
                              "4: touch1@15,20=Moved",
                              "5: touch1@15,20=Stationary Escape-down",
                              "6: touch1@15,20=Stationary Escape-up",
                              "7: touch1@15,20=Stationary text=hi",
                              "8: touch1@15,20=Ended",
                              "9: Space-down",
                              "10: Space-up",
                              "paused",
                              "resumed",
                          }));
    EXPECT_TRUE(Script::isFinished());
}

TEST_F(ScriptTest, CloseLikeAWindowPausesTheApplicationBeforeItQuits) {
    // Started without quitWhenDone, so the quit can only come from the close step on frame 2 and
    // not from the end of the script.
    Script::Start(Script::Parse("wait 1\nclose\n"), false);
    Frames(1);
    EXPECT_FALSE(Application::isQuitRequested());
    Frames(1);
    EXPECT_TRUE(Application::isQuitRequested());
    EXPECT_TRUE(Application::isPaused());
    // Quitting must not announce the pause a second time.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "paused"), 1);
}

TEST_F(ScriptTest, HoldKeepsTheKeyDownForItsFramesAndTheNextStepFollows) {
    // Space goes down on frame 1, is held through 2 and 3 and comes up on 4, which makes three
    // frames down. The tap starts on 5, after the release.
    Run("hold Space 3\ntap 5 5\n", 8);
    EXPECT_EQ(Happened(), (std::vector<std::string>{"1: Space-down", "4: Space-up", "5: touch0@5,5=Began",
                                                    "6: touch0@5,5=Ended"}));
}

TEST_F(ScriptTest, AnInputSinkTakesTheStepsTouchesAndKeys) {
    std::vector<std::string> sent;
    ScriptInputSink sink;
    // Phases other than Began and Moved are written as Ended, which is enough for the steps sent
    // here.
    sink.touch = [&sent](int finger, TouchPhase phase, Vector2 point) {
        sent.push_back("touch" + std::to_string(finger) + "@" + std::to_string(static_cast<int>(point.x)) +
                       (phase == TouchPhase::Began ? "=Began" : phase == TouchPhase::Moved ? "=Moved" : "=Ended"));
    };
    sink.key = [&sent](KeyCode key, bool down) { sent.push_back(std::string(KeyCodeName(key)) + (down ? "-down" : "-up")); };
    Script::SetInputSink(std::move(sink));
    // The last number of a touch step is the finger, so "down 7 1 2" is finger 2 at x = 7, y = 1.
    Run("down 7 1 2\nmove 8 1 2\nup 8 1 2\nback\n", 8);
    // Taken out before the checks, because the sink's functions hold a reference to sent and
    // TearDown does not clear the sink.
    Script::SetInputSink({});
    EXPECT_EQ(sent, (std::vector<std::string>{"touch2@7=Began", "touch2@8=Moved", "touch2@8=Ended", "Escape-down",
                                              "Escape-up"}));
    // The sink takes the place of Input and does not merely listen in, so the journal saw only
    // idle frames.
    EXPECT_TRUE(Happened().empty()) << "nothing reached Input";
}

TEST_F(ScriptTest, WithoutQuitWhenDoneTheRunGoesOnAfterTheScript) {
    Run("back\n", 5, false);
    EXPECT_TRUE(Script::isFinished());
    EXPECT_FALSE(Application::isQuitRequested());
}

TEST_F(ScriptTest, UntilWaitsForTheReportMemberAndThenGoesOn) {
    std::string state = "GAME_STATE_SPLASH";
    // The member reads state through a reference, so a change made between two frames is what the
    // waiting step finds next.
    Report::AddMember("gameState", [&state] { return nlohmann::ordered_json(state); });
    Script::Start(Script::Parse("until gameState GAME_STATE_MAP 50\nback\nuntil frames 20\nkey Space\n"), true);
    Frames(10);
    EXPECT_TRUE(Happened().empty());
    // Ten of the 50 allowed frames are gone and the script still stands at the until.
    EXPECT_EQ(Script::currentLine(), 1);
    state = "GAME_STATE_MAP";
    Frames(12);
    // The match is found on frame 11 and back acts in that same frame, so an until that is met
    // costs no frame of its own. In the same way frames reaches 20 on frame 20 and Space goes down
    // at once.
    EXPECT_EQ(Happened(), (std::vector<std::string>{"11: Escape-down", "12: Escape-up", "20: Space-down", "21: Space-up"}));
    EXPECT_FALSE(Script::failed());
    EXPECT_TRUE(Script::isFinished());
}

TEST_F(ScriptTest, UntilFailsAfterItsMostFramesAndEndsTheRun) {
    Report::AddMember("gameState", [] { return nlohmann::ordered_json("GAME_STATE_SPLASH"); });
    // wait takes frame 1, and the until then has its 5 frames and gives up within the 10 that are
    // run.
    Run("wait 1\nuntil gameState GAME_STATE_MAP 5\nback\n", 10);
    EXPECT_TRUE(Script::failed());
    EXPECT_FALSE(Script::isRunning());
    // The value last seen is shown as JSON, hence the quotes around it.
    EXPECT_EQ(Script::error(),
              "Script line 2: until gameState GAME_STATE_MAP: not reached in 5 frames (gameState is \"GAME_STATE_SPLASH\")");
    EXPECT_TRUE(log.Contains(Script::error()));
    EXPECT_TRUE(Application::isQuitRequested());
    EXPECT_TRUE(Happened().empty());  // the back after it never ran
}

TEST_F(ScriptTest, UntilNamesAMemberMissingFromTheReport) {
    Run("until score 10 3\n", 5);
    EXPECT_TRUE(Script::failed());
    // Only the part that tells a missing member from one with the wrong value is compared.
    EXPECT_NE(Script::error().find("score is missing from the report"), std::string::npos);
}

TEST_F(ScriptTest, TapByNameGoesThroughTheWidgetResolver) {
    Run("tap PlayBtn\n", 2);
    EXPECT_EQ(Script::error(), "Script line 1: tap PlayBtn: no widget resolver is registered (the interface toolkit registers one)");

    // Clears away the failed run. Frame numbers begin at 1 again, and the journal object has to be
    // made anew or nothing would be written.
    Application::Reset();
    Journal().clear();
    GameObject::Create("Journal")->AddComponent<InputJournal>();
    Script::SetWidgetResolver([](std::string_view name) -> std::optional<Vector2> {
        return name == "PlayBtn" ? std::optional<Vector2>(Vector2(40, 60)) : std::nullopt;
    });
    // The first tap takes frames 1 and 2 before the second one fails, so a name is looked up when
    // its step is reached and not when the script is read.
    Run("tap PlayBtn\ntap QuitBtn\n", 4);
    EXPECT_EQ(Happened(), (std::vector<std::string>{"1: touch0@40,60=Began", "2: touch0@40,60=Ended"}));
    EXPECT_EQ(Script::error(), "Script line 2: tap QuitBtn: no widget of that name is shown");
}

TEST_F(ScriptTest, ScreenshotsGoToTheDrawingModulesHook) {
    Run("screenshot a.png\n", 2);
    EXPECT_EQ(Script::error(), "Script line 1: screenshot a.png: no drawing module takes screenshots in this run");

    Application::Reset();
    std::vector<std::string> files;
    // What the hook throws becomes the error of the step, its text placed after the step's own
    // words. The file is recorded only when nothing was thrown.
    Script::SetScreenshotHook([&files](const std::string& file) {
        if (file == "bad.png") {
            throw std::runtime_error("cannot write bad.png");
        }
        files.push_back(file);
    });
    Run("screenshot shots/a.png\nscreenshot bad.png\n", 3);
    EXPECT_EQ(files, std::vector<std::string>{"shots/a.png"});
    EXPECT_EQ(Script::error(), "Script line 2: screenshot bad.png: cannot write bad.png");
}

TEST_F(ScriptTest, CommandsRunWithTheirWordsAndAnUnknownOrFailingOneFailsTheStep) {
    std::vector<std::vector<std::string>> calls;
    // The words after the command name arrive split at blanks, without the trailing comment. A
    // command given no words gets an empty list, as the second call shows, so the function checks
    // for that before it looks at the first word.
    Script::SetCommand("hit", [&calls](const std::vector<std::string>& arguments) {
        if (!arguments.empty() && arguments.front() == "bad") {
            throw std::runtime_error("no zombie attacks");
        }
        calls.push_back(arguments);
    });
    Run("do hit 30 left # a comment\ndo hit\ndo hit bad\n", 4);
    EXPECT_EQ(calls, (std::vector<std::vector<std::string>>{{"30", "left"}, {}}));
    EXPECT_EQ(Script::error(), "Script line 3: do hit: no zombie attacks");

    Application::Reset();
    // A null function removes the command. The message then differs from that of a command that
    // ran and failed: it puts the name in quotes and has no text from the function.
    Script::SetCommand("hit", nullptr);
    Run("do hit 30\n", 2);
    EXPECT_EQ(Script::error(), "Script line 1: do 'hit': no such command in this run");
}

TEST_F(ScriptTest, PressKeepsTheTouchOnTheWidgetDownForExactlyItsFrames) {
    Script::SetWidgetResolver([](std::string_view name) -> std::optional<Vector2> {
        return name == "FireBtn" ? std::optional<Vector2>(Vector2(900, 100)) : std::nullopt;
    });
    // The touch begins on frame 1, stays through 2 and 3 and ends on 4, so it is down for three
    // frames, and the tap follows on 5. The widget that is not there fails only its own step,
    // after the earlier ones have acted.
    Run("press FireBtn 3\ntap 5 5\npress Gone 2\n", 10);
    EXPECT_EQ(Happened(), (std::vector<std::string>{"1: touch0@900,100=Began", "2: touch0@900,100=Stationary",
                                                    "3: touch0@900,100=Stationary", "4: touch0@900,100=Ended",
                                                    "5: touch0@5,5=Began", "6: touch0@5,5=Ended"}));
    EXPECT_EQ(Script::error(), "Script line 3: press Gone: no widget of that name is shown");
}

TEST_F(ScriptTest, AutotapTapsEveryPeriodWhileTheWidgetShowsUntilItIsSwitchedOff) {
    bool shown = true;
    // Holds a reference to shown, so the test can hide and show the widget between frames.
    Script::SetWidgetResolver([&shown](std::string_view name) -> std::optional<Vector2> {
        return name == "FireBtn" && shown ? std::optional<Vector2>(Vector2(900, 100)) : std::nullopt;
    });
    // With a period of 3 the first tap comes on frame 2 and the next is due on 5. Frames 5 to 7
    // run with the widget hidden, so that tap is held back to frame 8 and not dropped. The run
    // goes on to frame 17, long enough for further taps to appear if off did not stop them.
    Script::Start(Script::Parse("autotap FireBtn 3\nwait 7\nautotap off\nwait 6\n"), true);
    Frames(4);
    shown = false;
    Frames(3);
    shown = true;
    Frames(10);
    // Autotap touches with finger 9, while tap and press use finger 0, so its touches can be told
    // from theirs.
    const std::string down = "touch9@900,100=Began";
    const std::string up = "touch9@900,100=Ended";
    // Due at frame 5 while the widget is gone, the tap comes when it shows again; none after off.
    EXPECT_EQ(Happened(), (std::vector<std::string>{"2: " + down, "3: " + up, "8: " + down, "9: " + up}));
    EXPECT_FALSE(Script::failed());
}

TEST_F(ScriptTest, AnAutotapWhoseWidgetNeverShowedFailsAtItsLineWhenItEnds) {
    struct Case {
        const char* text;
        const char* error;  // empty: the run ends well
    };
    // An autotap ends in one of three ways in the first three cases: by off, by the end of the
    // script, and by another autotap taking its place. The error names the line that started it,
    // not the one that ended it. Blink shows for a single frame, and that is enough for the run to
    // end well.
    const Case cases[] = {
        {"autotap FireBtm 3\nwait 5\nautotap off\nwait 2\n",
         "Script line 1: autotap FireBtm: no widget of that name was shown while it ran"},
        {"wait 1\nautotap FireBtm 3\nwait 5\n", "Script line 2: autotap FireBtm: no widget of that name was shown while it ran"},
        {"autotap FireBtm 3\nautotap FireBtn 3\nwait 5\n",
         "Script line 1: autotap FireBtm: no widget of that name was shown while it ran"},
        {"autotap FireBtn 3\nwait 5\nautotap off\n", ""},
        // Shown only from frame 8, or only in frame 4.
        {"autotap Late 3\nwait 12\nautotap off\n", ""},
        {"autotap Blink 10\nwait 6\nautotap off\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The resolver below goes by the frame number, so each case has to begin again from frame
        // 1.
        Application::Reset();
        Script::SetWidgetResolver([](std::string_view name) -> std::optional<Vector2> {
            const int64_t frame = Time::frameCount();
            const bool shown = name == "FireBtn" || (name == "Late" && frame >= 8) || (name == "Blink" && frame == 4);
            return shown ? std::optional<Vector2>(Vector2(900, 100)) : std::nullopt;
        });
        // The longest script here waits 12 frames, so 20 bring each case to its end.
        Run(c.text, 20);
        EXPECT_EQ(Script::error(), c.error);
        // A failed run does not count as finished, though it asks for the quit all the same.
        EXPECT_EQ(Script::isFinished(), std::string(c.error).empty());
        EXPECT_TRUE(Application::isQuitRequested());
    }
}

TEST_F(ScriptTest, ReadingAScriptThrowsNothingButAScriptError) {
    // The check throws an int, which a handler for std::exception does not catch. Parse must still
    // turn it into a ScriptError, with a general text because there is no message to quote.
    Script::SetVerb(
        "odd", [](const std::vector<std::string>&) { throw 5; }, [](const std::vector<std::string>&) {});
    try {
        Script::Parse("wait 1\nodd one\n");
        ADD_FAILURE() << "read";
    } catch (const ScriptError& error) {
        EXPECT_EQ(error.line(), 2);
        EXPECT_STREQ(error.what(), "line 2: odd: its words do not read");
    }
    Script::SetVerb("odd", nullptr, nullptr);
    try {
        Script::Load("/dev/zero");
        ADD_FAILURE() << "an endless file read";
    } catch (const ScriptError& error) {
        EXPECT_EQ(error.line(), 0);
        EXPECT_NE(std::string(error.what()).find("is longer than"), std::string::npos) << error.what();
    }
}

TEST_F(ScriptTest, AStepOfTheGamesOwnChecksItsWordsWhenReadAndRunsWhenReached) {
    std::vector<std::vector<std::string>> runs;
    // The first function is called while the line is read, so aim without a word throws from Parse
    // before any frame has run. The second gets the same words once the step is reached.
    Script::SetVerb(
        "aim",
        [](const std::vector<std::string>& words) {
            if (words.size() != 1) {
                throw std::runtime_error("needs one word");
            }
        },
        [&runs](const std::vector<std::string>& words) { runs.push_back(words); });
    try {
        Script::Parse("wait 1\naim\n");
        ADD_FAILURE() << "a bad line of the verb is read";
    } catch (const ScriptError& error) {
        EXPECT_EQ(error.line(), 2);
        EXPECT_STREQ(error.what(), "line 2: aim: needs one word");
    }
    Run("aim zombie\naim off\n", 4);
    EXPECT_EQ(runs, (std::vector<std::vector<std::string>>{{"zombie"}, {"off"}}));
    // Null functions remove the verb, and with it the reference to runs. The line that was read a
    // moment ago is then refused.
    Script::SetVerb("aim", nullptr, nullptr);
    EXPECT_THROW(Script::Parse("aim zombie\n"), ScriptError);
}

TEST_F(ScriptTest, AnEmptyScriptEndsTheRunAtOnce) {
    Script::Start(Script::Parse("# nothing\n"), true);
    // No frame has been run yet: with no steps to take, Start itself finishes the run and asks for
    // the quit.
    EXPECT_TRUE(Script::isFinished());
    EXPECT_TRUE(Application::isQuitRequested());
}

TEST_F(ScriptTest, LoadNamesTheFileInItsErrors) {
    EXPECT_THROW(Script::Load("/nonexistent/script.txt"), ScriptError);
    try {
        // On some systems a folder can be opened like a file and fails only when read, so it has a
        // message of its own.
        Script::Load(std::filesystem::temp_directory_path());
        ADD_FAILURE() << "a folder loaded as a script";
    } catch (const ScriptError& error) {
        EXPECT_EQ(error.line(), 0);
        EXPECT_NE(std::string(error.what()).find("is a folder"), std::string::npos) << error.what();
    }
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "holdout-script-test.txt";
    {
        // The block closes the stream, and so writes out its buffer, before Load opens the file.
        std::ofstream out(file);
        out << "wait 1\nfly\n";
    }
    try {
        Script::Load(file);
        ADD_FAILURE() << "loaded";
    } catch (const ScriptError& error) {
        EXPECT_EQ(error.line(), 2);
        // Load puts the path in front of the text that Parse would give, and the line number is
        // kept.
        EXPECT_EQ(std::string(error.what()), file.string() + ": line 2: unknown step 'fly'");
    }
    std::filesystem::remove(file);
}

}  // namespace
