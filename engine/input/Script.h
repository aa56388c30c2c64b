#pragma once
// The headless script (`--script FILE`): input steps that drive the whole game as a player
// would. One step a line; a line whose first mark is "#" is a comment, and " #" starts a
// comment after a step (except after `type`, whose text is the rest of the line).
//
//   tap NAME              tap the widget named NAME (the interface toolkit resolves names)
//   tap X Y               a touch down, and up the next frame, at a point
//   down|move|up X Y [F]  one touch event of finger F (default 0)
//   back                  press Escape, release it the next frame
//   key NAME              the same for a named key ("Space", "A", "F1")
//   hold NAME N           hold a named key down for N frames, then release it
//   press NAME N          a touch down on the named widget, held N frames, then up
//   autotap NAME K        from now on, tap the named widget every K frames while it shows,
//                         while the later steps run; `autotap off` stops it. A NAME that
//                         never showed by its stop (off, the next autotap, the script's
//                         end) fails the run at the autotap's line
//   wait N                let N frames pass
//   until KEY VALUE [MAX] wait until the run report's member KEY reads VALUE; fail after MAX
//                         frames (default 3000)
//   pause | resume        application pause and resume
//   close                 the window is closed: pause, then quit
//   type TEXT             text typed for the interface toolkit
//   screenshot FILE       ask the drawing module for a picture of the frame
//   do NAME [ARGS...]     run a command the game registered under NAME, with its words
//                         (words it does not take fail the step)
//   VERB [ARGS...]        a step the game registered before the script is read (SetVerb),
//                         whose words it checks then
//
// Points are pixels from the bottom-left corner. The runner does one step a frame (waits
// take their frames; `until` and `wait` hand over to the next step in the frame they end),
// fed to Input at the start of the frame so the step counts in it.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/input/Input.h"

namespace engine {

struct ScriptStep {
    enum class Kind {
        TapWidget, TapPoint, Down, Move, Up, Back, Key, Hold, Wait, Until, Pause, Resume, Close, Type, Screenshot, Do,
        Press, AutoTap, AutoTapOff, Verb
    };
    Kind kind = Kind::Wait;
    int line = 0;
    Vector2 point;
    int finger = 0;
    KeyCode key = KeyCode::None;
    // Frames to wait, to hold a key or a touch, between automatic taps, or the most an `until` waits.
    int frames = 0;
    // The widget name, the report member, the text typed or the file.
    std::string text;
    // The value an `until` waits for.
    std::string value;
    // The words after a command's name.
    std::vector<std::string> arguments;
};

// A script that cannot run, with the line at fault (0 for the whole file).
class ScriptError : public EngineError {
public:
    ScriptError(int line, const std::string& what) : EngineError(what), lineNumber(line) {}
    int line() const { return lineNumber; }

private:
    int lineNumber;
};

// Where the steps' touches and keys go. By default straight to Input; a windowed run sends
// them through the window system's event queue instead, so they travel the window's own path.
struct ScriptInputSink {
    std::function<void(int finger, TouchPhase phase, Vector2 position)> touch;
    std::function<void(KeyCode key, bool down)> key;
};

class Script {
public:
    // The point of a widget shown on screen by its name, or none when no such widget shows.
    using WidgetResolver = std::function<std::optional<Vector2>(std::string_view name)>;
    // Writes a picture of the frame to the file; throws with a message when it cannot.
    using ScreenshotHook = std::function<void(const std::string& file)>;
    // A command of `do`; throws with a message when it cannot run, which fails the step.
    using Command = std::function<void(const std::vector<std::string>& arguments)>;
    static constexpr int defaultUntilFrames = 3000;

    // Throws ScriptError for the first bad line: "line 3: unknown step 'jump'"; reading
    // throws nothing else. Load reads at most 16 MiB.
    static std::vector<ScriptStep> Parse(std::string_view text);
    // The same for a file, the message starting with the file: "a.txt: line 3: ...".
    static std::vector<ScriptStep> Load(const std::filesystem::path& file);

    // Runs from the next frame on. When the last step is done the run ends (Application::Quit)
    // if quitWhenDone. A failing step logs an error, stops the script and ends the run.
    static void Start(std::vector<ScriptStep> steps, bool quitWhenDone);
    static bool isRunning();
    static bool isFinished();
    static bool failed();
    // The failing step's message, empty while none failed.
    static const std::string& error();
    // The line of the step running, 0 when none.
    static int currentLine();

    // Registered by the interface toolkit and the drawing module; kept across Reset.
    static void SetWidgetResolver(WidgetResolver resolver);
    static void SetScreenshotHook(ScreenshotHook hook);
    // Registers (or, with an empty command, removes) a command; kept across Reset.
    static void SetCommand(const std::string& name, Command command);
    // Registers a step of its own name: check reads its words when a script is read (throwing
    // with a message fails that line), run does the step when it is reached. Kept across Reset.
    static void SetVerb(const std::string& name, Command check, Command run);
    // The finger of automatic taps, apart from the fingers steps use.
    static constexpr int autoTapFinger = 9;
    // Also kept across Reset; a member left empty feeds Input directly.
    static void SetInputSink(ScriptInputSink sink);

    // Stops the script and forgets it.
    static void Reset();
};

}  // namespace engine
