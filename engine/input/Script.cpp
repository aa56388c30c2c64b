/*
 * Turns a text script into a list of steps and plays them frame by frame, feeding touches, keys
 * and text in a player's place. Parse reads the whole script and throws at the first bad line, so
 * nothing runs from a script with a mistake in its form. Start registers RunFrame as an input
 * feeder; at each frame start it ticks the automatic tap, then calls RunOne until a step takes the
 * frame. Advance moves on and calls Finish after the last step, while Fail stops the run and
 * quits. One RunnerState holds it all, including verbs, which must be set before parsing.
 */
#include "engine/input/Script.h"

#include <cmath>
#include <fstream>
#include <map>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Report.h"
#include "engine/core/Text.h"

namespace engine {

namespace {

using Kind = ScriptStep::Kind;

// The three outcomes read from these fields: running while steps remain, finished after a run that
// reached its end, and a non-empty error after one that failed. A failed run leaves finished
// false.
struct RunnerState {
    std::vector<ScriptStep> steps;
    // The step being played. It equals steps.size() once the last step is over, so it is checked
    // against the size before use.
    size_t index = 0;
    // Frames the current step has taken so far.
    int progress = 0;
    bool running = false;
    bool finished = false;
    bool quitWhenDone = false;
    std::string error;
    Script::WidgetResolver resolver;
    Script::ScreenshotHook screenshot;
    std::map<std::string, Script::Command, std::less<>> commands;
    struct Verb {
        Script::Command check;
        Script::Command run;
    };
    // The transparent comparison lets ParseStep look a verb up by string_view without building a
    // string.
    std::map<std::string, Verb, std::less<>> verbs;
    // The automatic taps: the widget, every how many frames, frames counted, a touch held;
    // the step's line, and whether the widget has shown since it started.
    struct AutoTap {
        bool on = false;
        std::string name;
        int period = 0;
        // Grows past period while the widget is hidden, so the tap comes on the first frame that
        // shows it.
        int counted = 0;
        bool down = false;
        // Kept from the press, so that the release lands on the same spot even if the widget has
        // moved since.
        Vector2 point;
        int line = 0;
        bool matched = false;
    } autoTap;
    ScriptInputSink sink;
    bool installed = false;
};

// Built on the first call, so a module may register a command or hook during static
// initialisation, whatever the order of the source files.
RunnerState& State() {
    static RunnerState state;
    return state;
}

// ---- Parsing

constexpr size_t kMaxLineBytes = 4096;
constexpr std::streamsize kMaxScriptBytes = 16 * 1024 * 1024;
constexpr size_t kMaxShownCharacters = 80;

// The length of the UTF-8 sequence starting at `at`, or 0 when it is not one.
size_t SequenceLength(std::string_view text, size_t at) {
    // Plain char may be signed; without the cast a byte such as 0xE2 would be negative and the
    // shifts below would not match. As unsigned, 0xE2 >> 4 is 0xE, so the length is 3.
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
    // A sequence cut off by the end of the text counts as broken, which also keeps the loop below
    // inside the text.
    if (length == 0 || at + length > text.size()) {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xc0) != 0x80) {
            return 0;
        }
    }
    return length;
}

// A script's text as a message shows it: at most 80 characters, each control character or
// broken UTF-8 byte as '?', so that a hostile line cannot flood or rewrite a terminal.
std::string Shown(std::string_view text) {
    std::string shown;
    size_t characters = 0;
    size_t at = 0;
    while (at < text.size()) {
        // Tested before a character is added, so a text of exactly 80 characters is shown whole
        // and the dots appear only from the 81st on.
        if (characters == kMaxShownCharacters) {
            shown += "...";
            break;
        }
        const size_t length = SequenceLength(text, at);
        const auto lead = static_cast<unsigned char>(text[at]);
        // C1 controls are the two-byte sequences C2 80 to C2 9F.
        const bool control = length == 0 || (length == 1 && (lead < 0x20 || lead == 0x7f)) ||
                             (length == 2 && lead == 0xc2 && static_cast<unsigned char>(text[at + 1]) < 0xa0);
        if (control) {
            shown += '?';
        } else {
            shown.append(text.substr(at, length));
        }
        // A broken byte is stepped over alone, so reading picks up again at the very next byte and
        // a good character after it is still shown.
        at += length == 0 ? 1 : length;
        ++characters;
    }
    return shown;
}

std::string Quote(std::string_view text) { return "'" + Shown(text) + "'"; }

// Returns the error instead of throwing it, so that each caller writes the throw itself and the
// compiler sees that the path ends there.
ScriptError BadLine(int line, const std::string& message) {
    return ScriptError(line, "line " + std::to_string(line) + ": " + message);
}

// The words are views into the given text and are valid only as long as it is. Runs of white space
// count as one gap, so no word is empty.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text::IsWhiteSpace(text[i])) {
            ++i;
        }
        const size_t start = i;
        while (i < text.size() && !text::IsWhiteSpace(text[i])) {
            ++i;
        }
        if (i > start) {
            words.push_back(text.substr(start, i - start));
        }
    }
    return words;
}

// The line without a trailing " #..." comment.
std::string_view StripComment(std::string_view line) {
    // Starts at 1 because a '#' needs white space before it: "tap a#b" keeps its name whole, while
    // "wait 5 # pause" becomes "wait 5 ". The blank left at the end is dropped by Words and
    // RestAfterName.
    for (size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '#' && text::IsWhiteSpace(line[i - 1])) {
            return line.substr(0, i);
        }
    }
    return line;
}

// What follows the step's name, with its surrounding spaces removed.
std::string_view RestAfterName(std::string_view line) {
    line = text::TrimView(line);
    size_t i = 0;
    while (i < line.size() && !text::IsWhiteSpace(line[i])) {
        ++i;
    }
    return text::TrimView(line.substr(i));
}

// Must accept exactly what Number accepts, because ParseTap uses it to decide whether a line is
// meant as a point.
bool IsNumber(std::string_view word) {
    float value = 0.0f;
    return text::TryParseFloat(word, value) && std::isfinite(value);
}

float Number(int line, std::string_view word) {
    float value = 0.0f;
    // Infinity and NaN are refused even where the text parses, so a step's point always has finite
    // coordinates.
    if (!text::TryParseFloat(word, value) || !std::isfinite(value)) {
        throw BadLine(line, Quote(word) + " is not a number");
    }
    return value;
}

// The bound least is itself allowed. The text in what opens the message, so a caller passes a
// phrase such as "the finger".
int WholeNumber(int line, std::string_view word, int least, const std::string& what) {
    int32_t value = 0;
    if (!text::TryParseInt32(word, value) || value < least) {
        throw BadLine(line, what + " must be a whole number from " + std::to_string(least) + ", got " + Quote(word));
    }
    return value;
}

void ExpectNoArguments(int line, std::string_view name, const std::vector<std::string_view>& words) {
    if (words.size() > 1) {
        throw BadLine(line, std::string(name) + " takes nothing after it");
    }
}

ScriptStep ParseTouch(int line, Kind kind, std::string_view name, const std::vector<std::string_view>& words) {
    if (words.size() != 3 && words.size() != 4) {
        throw BadLine(line, std::string(name) + " needs X Y and an optional finger");
    }
    ScriptStep step;
    step.kind = kind;
    step.point = Vector2(Number(line, words[1]), Number(line, words[2]));
    if (words.size() == 4) {
        step.finger = WholeNumber(line, words[3], 0, "the finger");
    }
    return step;
}

ScriptStep ParseTap(int line, std::string_view rest, const std::vector<std::string_view>& words) {
    ScriptStep step;
    if (words.size() == 1) {
        throw BadLine(line, "tap needs a widget name or X Y");
    }
    // Two words starting with a number are a point, so a mistyped point is not a name.
    if (words.size() == 3 && IsNumber(words[1])) {
        step.kind = Kind::TapPoint;
        step.point = Vector2(Number(line, words[1]), Number(line, words[2]));
    } else {
        step.kind = Kind::TapWidget;
        step.text = std::string(rest);
    }
    return step;
}

ScriptStep ParseKey(int line, const std::vector<std::string_view>& words) {
    if (words.size() != 2) {
        throw BadLine(line, "key needs one key name");
    }
    ScriptStep step;
    step.kind = Kind::Key;
    step.key = KeyCodeFromName(words[1]);
    if (step.key == KeyCode::None) {
        throw BadLine(line, "unknown key " + Quote(words[1]));
    }
    return step;
}

ScriptStep ParseHold(int line, const std::vector<std::string_view>& words) {
    if (words.size() != 3) {
        throw BadLine(line, "hold needs one key name and a frame count");
    }
    // ParseKey sees only the first two words, so its count check passes and its message for an
    // unknown key is shared; the kind it sets is then replaced.
    ScriptStep step = ParseKey(line, {words[0], words[1]});
    step.kind = Kind::Hold;
    step.frames = WholeNumber(line, words[2], 1, "the frame count");
    return step;
}

ScriptStep ParseUntil(int line, const std::vector<std::string_view>& words) {
    if (words.size() != 3 && words.size() != 4) {
        throw BadLine(line, "until needs KEY VALUE and an optional most frames");
    }
    ScriptStep step;
    step.kind = Kind::Until;
    step.text = std::string(words[1]);
    step.value = std::string(words[2]);
    step.frames = words.size() == 4 ? WholeNumber(line, words[3], 1, "the most frames") : Script::defaultUntilFrames;
    return step;
}

ScriptStep ParseStep(int line, std::string_view fullLine) {
    // The line must hold at least one word, or front() has nothing to return; Parse skips blank
    // lines before they get here. The name stays valid after the temporary vector is gone, since
    // it points into fullLine.
    const std::string_view name = Words(fullLine).front();
    if (name == "type") {
        ScriptStep step;
        step.kind = Kind::Type;
        // Taken from the full line, before comments are stripped, so that a text to type may
        // contain " #".
        step.text = std::string(RestAfterName(fullLine));
        if (step.text.empty()) {
            throw BadLine(line, "type needs a text");
        }
        return step;
    }
    const std::string_view stripped = StripComment(fullLine);
    const std::vector<std::string_view> words = Words(stripped);
    const std::string_view rest = RestAfterName(stripped);
    if (name == "tap") {
        return ParseTap(line, rest, words);
    }
    if (name == "down" || name == "move" || name == "up") {
        const Kind kind = name == "down" ? Kind::Down : name == "move" ? Kind::Move : Kind::Up;
        return ParseTouch(line, kind, name, words);
    }
    if (name == "back" || name == "pause" || name == "resume" || name == "close") {
        ExpectNoArguments(line, name, words);
        ScriptStep step;
        step.kind = name == "back"    ? Kind::Back
                    : name == "pause" ? Kind::Pause
                    : name == "close" ? Kind::Close
                                      : Kind::Resume;
        return step;
    }
    if (name == "key") {
        return ParseKey(line, words);
    }
    if (name == "hold") {
        return ParseHold(line, words);
    }
    if (name == "wait") {
        if (words.size() != 2) {
            throw BadLine(line, "wait needs one frame count");
        }
        ScriptStep step;
        step.kind = Kind::Wait;
        // Zero is allowed here, unlike for hold or press: such a wait ends at once and the next
        // step runs in the same frame.
        step.frames = WholeNumber(line, words[1], 0, "the frame count");
        return step;
    }
    if (name == "until") {
        return ParseUntil(line, words);
    }
    if (name == "screenshot") {
        if (rest.empty()) {
            throw BadLine(line, "screenshot needs a file");
        }
        ScriptStep step;
        step.kind = Kind::Screenshot;
        step.text = std::string(rest);
        return step;
    }
    if (name == "do") {
        if (words.size() < 2) {
            throw BadLine(line, "do needs a command name");
        }
        ScriptStep step;
        step.kind = Kind::Do;
        // The name is not checked against the commands here, so a command may still be registered
        // between parsing and running; RunCommand fails if it is absent by then.
        step.text = std::string(words[1]);
        for (size_t i = 2; i < words.size(); ++i) {
            step.arguments.emplace_back(words[i]);
        }
        return step;
    }
    if (name == "press") {
        if (words.size() != 3) {
            throw BadLine(line, "press needs a widget name and a frame count");
        }
        ScriptStep step;
        step.kind = Kind::Press;
        // The widget name is a single word here, because the frame count follows it; only tap
        // takes a name with spaces.
        step.text = std::string(words[1]);
        step.frames = WholeNumber(line, words[2], 1, "the frame count");
        return step;
    }
    if (name == "autotap") {
        ScriptStep step;
        if (words.size() == 2 && words[1] == "off") {
            step.kind = Kind::AutoTapOff;
            return step;
        }
        if (words.size() != 3) {
            throw BadLine(line, "autotap needs a widget name and a frame count, or off");
        }
        step.kind = Kind::AutoTap;
        step.text = std::string(words[1]);
        // A tap takes two frames: its touch goes down, then up.
        step.frames = WholeNumber(line, words[2], 2, "the frames between taps");
        return step;
    }
    // Looked up after the built-in names, so a verb registered under one of those is never reached
    // from a script.
    const auto verb = State().verbs.find(name);
    if (verb != State().verbs.end()) {
        ScriptStep step;
        step.kind = Kind::Verb;
        step.text = std::string(name);
        for (size_t i = 1; i < words.size(); ++i) {
            step.arguments.emplace_back(words[i]);
        }
        // The check runs while parsing, so wrong arguments are reported with their line before any
        // step has run. Whatever it throws becomes a ScriptError, including things not derived
        // from std::exception.
        try {
            if (verb->second.check) {
                verb->second.check(step.arguments);
            }
        } catch (const std::exception& error) {
            throw BadLine(line, std::string(name) + ": " + Shown(error.what()));
        } catch (...) {
            throw BadLine(line, std::string(name) + ": its words do not read");
        }
        return step;
    }
    throw BadLine(line, "unknown step " + Quote(name));
}

// ---- Running

void StopAutoTap();

// Quits whether or not the run was started with quitWhenDone. It does not leave the calling step,
// so callers return right after it and must not call Advance. A touch held by the automatic tap is
// lifted by the next RunFrame.
void Fail(int line, const std::string& message) {
    RunnerState& state = State();
    state.error = "Script line " + std::to_string(line) + ": " + message;
    state.running = false;
    Log::Error(state.error);
    Application::Quit();
}

void Fail(const ScriptStep& step, const std::string& message) { Fail(step.line, message); }

// An automatic tap whose widget never showed is a mistyped name: it fails at its own line
// when it ends. False when it failed.
bool EndAutoTap() {
    RunnerState::AutoTap& tap = State().autoTap;
    if (tap.on && !tap.matched) {
        // Copied first, because StopAutoTap clears the tap that these are read from.
        const int line = tap.line;
        const std::string name = tap.name;
        StopAutoTap();
        Fail(line, "autotap " + Shown(name) + ": no widget of that name was shown while it ran");
        return false;
    }
    StopAutoTap();
    return true;
}

void Finish() {
    RunnerState& state = State();
    // A failure here has already stopped the run and set the error, so the run must not be marked
    // finished as well.
    if (!EndAutoTap()) {
        return;
    }
    state.running = false;
    state.finished = true;
    if (state.quitWhenDone) {
        Application::Quit();
    }
}

// Progress goes back to 0 because each step reads 0 as its first frame: that is when taps and
// presses send their down event.
void Advance() {
    RunnerState& state = State();
    ++state.index;
    state.progress = 0;
    if (state.index >= state.steps.size()) {
        Finish();
    }
}

// A string must match exactly, a number is compared by value, so "5" matches 5.0, and the rest is
// compared with its compact JSON text, such as true, null or [1,2].
bool MemberMatches(const nlohmann::ordered_json& member, const std::string& value) {
    if (member.is_string()) {
        return member.get<std::string>() == value;
    }
    double number = 0.0;
    if (member.is_number() && text::TryParseDouble(value, number)) {
        return member.get<double>() == number;
    }
    return member.dump() == value;
}

// True when the step is over and the next may run in this frame.
bool RunUntil(const ScriptStep& step) {
    RunnerState& state = State();
    // The member waited on alone: a wait reads it every frame, and the whole report costs more
    // than the frame it waits in.
    const std::optional<nlohmann::ordered_json> member = Report::Read(step.text);
    if (member && MemberMatches(*member, step.value)) {
        return true;
    }
    // The value is read before the limit is tested, so a limit of 2 gives three looks: progress is
    // 0, 1 and then 2, and the third look fails if the value is still not there.
    if (state.progress >= step.frames) {
        const std::string seen = member ? "is " + member->dump() : "is missing from the report";
        Fail(step, "until " + Shown(step.text) + " " + Shown(step.value) + ": not reached in " +
                       std::to_string(step.frames) + " frames (" + Shown(step.text) + " " + seen + ")");
        return false;
    }
    ++State().progress;
    return false;
}

// A sink, when set, replaces the Input queue: the event goes to one or the other, not to both.
void SendTouch(int finger, TouchPhase phase, Vector2 position) {
    const RunnerState& state = State();
    if (state.sink.touch) {
        state.sink.touch(finger, phase, position);
    } else {
        Input::FeedTouch(finger, phase, position);
    }
}

void SendKey(KeyCode key, bool down) {
    const RunnerState& state = State();
    if (state.sink.key) {
        state.sink.key(key, down);
    } else {
        Input::FeedKey(key, down);
    }
}

// A touch down this frame and up the next, at the point resolved on the first frame.
void RunTap(Vector2 point) {
    RunnerState& state = State();
    if (state.progress == 0) {
        SendTouch(0, TouchPhase::Began, point);
        state.progress = 1;
        return;
    }
    SendTouch(0, TouchPhase::Ended, point);
    Advance();
}

void RunTapWidget(ScriptStep& step) {
    RunnerState& state = State();
    if (state.progress == 0) {
        if (!state.resolver) {
            Fail(step, "tap " + Shown(step.text) + ": no widget resolver is registered (the interface toolkit registers one)");
            return;
        }
        const std::optional<Vector2> point = state.resolver(step.text);
        if (!point) {
            Fail(step, "tap " + Shown(step.text) + ": no widget of that name is shown");
            return;
        }
        // Stored in the step itself, so the release on the next frame does not ask the resolver
        // again. The widget may be gone by then, for example when it reacts to the press.
        step.point = *point;
    }
    RunTap(step.point);
}

// Down on the first frame, up on frame `frames`: held for that many frames.
void RunPress(KeyCode key, int frames = 1) {
    RunnerState& state = State();
    if (state.progress == 0) {
        SendKey(key, true);
    }
    if (state.progress < frames) {
        ++state.progress;
        return;
    }
    SendKey(key, false);
    Advance();
}

// Down on the first frame, up on frame `frames`, at the point resolved on the first.
void RunPressWidget(ScriptStep& step) {
    RunnerState& state = State();
    if (state.progress == 0) {
        // A missing resolver and a hidden widget both give an empty point, and so the same
        // message.
        const std::optional<Vector2> point = state.resolver ? state.resolver(step.text) : std::nullopt;
        if (!point) {
            Fail(step, "press " + Shown(step.text) + ": no widget of that name is shown");
            return;
        }
        step.point = *point;
        SendTouch(0, TouchPhase::Began, step.point);
    }
    if (state.progress < step.frames) {
        ++state.progress;
        return;
    }
    SendTouch(0, TouchPhase::Ended, step.point);
    Advance();
}

// Lifts a touch that is still down before the state is cleared; otherwise the game would keep
// seeing that finger pressed. Calling it with no automatic tap on does no harm.
void StopAutoTap() {
    RunnerState::AutoTap& tap = State().autoTap;
    if (tap.down) {
        SendTouch(Script::autoTapFinger, TouchPhase::Ended, tap.point);
    }
    tap = {};
}

// Once a frame before the steps: lifts the last tap's touch, or taps when the period is up
// and the widget shows.
void TickAutoTap() {
    RunnerState& state = State();
    RunnerState::AutoTap& tap = state.autoTap;
    if (!tap.on) {
        return;
    }
    // The release comes before the count, so a tap's touch is down for one frame whatever the
    // period.
    if (tap.down) {
        SendTouch(Script::autoTapFinger, TouchPhase::Ended, tap.point);
        tap.down = false;
    }
    // With a period of 3, a tap sets counted to 0, the next two ticks make it 1 and 2, and the
    // third reaches 3 and taps again.
    if (++tap.counted < tap.period) {
        return;
    }
    const std::optional<Vector2> point = state.resolver ? state.resolver(tap.name) : std::nullopt;
    // The count is left as it is, so the widget is looked for again on every following frame until
    // it shows.
    if (!point) {
        return;
    }
    tap.counted = 0;
    tap.point = *point;
    tap.down = true;
    // One successful tap is enough for EndAutoTap to accept the name, even if the widget is never
    // shown again.
    tap.matched = true;
    SendTouch(Script::autoTapFinger, TouchPhase::Began, tap.point);
}

void RunVerb(const ScriptStep& step) {
    RunnerState& state = State();
    const auto found = state.verbs.find(step.text);
    try {
        if (found != state.verbs.end() && found->second.run) {
            found->second.run(step.arguments);
        }
    } catch (const std::exception& error) {
        Fail(step, Shown(step.text) + ": " + error.what());
        return;
    }
    Advance();
}

// The hook reports trouble by throwing. A step that fails this way does not advance, so
// currentLine's step stays the one that failed until the next Start or Reset.
void RunScreenshot(const ScriptStep& step) {
    RunnerState& state = State();
    if (!state.screenshot) {
        Fail(step, "screenshot " + Shown(step.text) + ": no drawing module takes screenshots in this run");
        return;
    }
    try {
        state.screenshot(step.text);
    } catch (const std::exception& error) {
        Fail(step, "screenshot " + Shown(step.text) + ": " + error.what());
        return;
    }
    Advance();
}

void RunCommand(const ScriptStep& step) {
    RunnerState& state = State();
    const auto found = state.commands.find(step.text);
    if (found == state.commands.end()) {
        Fail(step, "do " + Quote(step.text) + ": no such command in this run");
        return;
    }
    try {
        found->second(step.arguments);
    } catch (const std::exception& error) {
        Fail(step, "do " + Shown(step.text) + ": " + error.what());
        return;
    }
    Advance();
}

// Runs the current step for this frame. False when it ended without taking the frame, so
// the next step runs in this frame too.
bool RunOne(ScriptStep& step) {
    RunnerState& state = State();
    switch (step.kind) {
        case Kind::Wait:
            // "wait 2" takes two frames and ends at the start of the third, where the next step
            // runs at once. Taking a frame to end would make every wait one frame too long.
            if (state.progress < step.frames) {
                ++state.progress;
                return true;
            }
            Advance();
            return false;
        case Kind::Until:
            if (RunUntil(step)) {
                Advance();
                return false;
            }
            return true;
        case Kind::TapPoint: RunTap(step.point); return true;
        case Kind::TapWidget: RunTapWidget(step); return true;
        case Kind::Down: SendTouch(step.finger, TouchPhase::Began, step.point); break;
        case Kind::Move: SendTouch(step.finger, TouchPhase::Moved, step.point); break;
        case Kind::Up: SendTouch(step.finger, TouchPhase::Ended, step.point); break;
        case Kind::Back: RunPress(Input::backKey); return true;
        case Kind::Key: RunPress(step.key); return true;
        case Kind::Hold: RunPress(step.key, step.frames); return true;
        case Kind::Pause: Application::SetPaused(true); break;
        case Kind::Resume: Application::SetPaused(false); break;
        case Kind::Close: Application::Close(); break;
        // Typed text goes to Input even when a sink is set, as SendTouch and SendKey are the
        // places that consult the sink.
        case Kind::Type: Input::FeedText(step.text); break;
        case Kind::Screenshot: RunScreenshot(step); return true;
        case Kind::Do: RunCommand(step); return true;
        case Kind::Press: RunPressWidget(step); return true;
        case Kind::AutoTap: {
            // A new autotap ends the one before it, which fails the run if that one never found
            // its widget.
            if (!EndAutoTap()) {
                return true;
            }
            RunnerState::AutoTap& tap = state.autoTap;
            tap.on = true;
            tap.name = step.text;
            tap.period = step.frames;
            tap.line = step.line;
            // The first tap comes in this frame's tick of the next frame.
            tap.counted = step.frames - 1;
            break;
        }
        case Kind::AutoTapOff:
            if (!EndAutoTap()) {
                return true;
            }
            break;
        case Kind::Verb: RunVerb(step); return true;
    }
    Advance();
    return true;
}

// The tap is ticked before the steps, so an autotap step started in this frame first acts in the
// next one. The second branch lets go of a touch left over from a run that failed.
void RunFrame() {
    RunnerState& state = State();
    if (state.running) {
        TickAutoTap();
    } else if (state.autoTap.on) {
        StopAutoTap();
    }
    // Running is tested again on each turn, because a wait or until that ends the script calls
    // Finish inside RunOne.
    while (state.running && state.index < state.steps.size()) {
        if (RunOne(state.steps[state.index])) {
            return;
        }
    }
}

void Install() {
    RunnerState& state = State();
    if (state.installed) {
        return;
    }
    // Set once and kept by Reset, so the hook below is added a single time however often the
    // setters and Start call this.
    state.installed = true;
    Input::Install();
    Application::AddHook(FramePhase::Reset, "Script", [] { Script::Reset(); });
}

// Reading a line throws nothing but ScriptError.
ScriptStep ParseLine(int line, std::string_view trimmed) {
    try {
        ScriptStep step = ParseStep(line, trimmed);
        step.line = line;
        // Passed on unchanged, since it already names its line; the handler below would put a
        // second line prefix on it.
        return step;
    } catch (const ScriptError&) {
        throw;
    } catch (const std::exception& error) {
        throw BadLine(line, std::string("cannot be read: ") + Shown(error.what()));
    }
}

}  // namespace

std::vector<ScriptStep> Script::Parse(std::string_view text) {
    std::vector<ScriptStep> steps;
    int line = 0;
    for (const std::string& raw : text::Split(text, '\n')) {
        // Counted before blank and comment lines are skipped, so the numbers match those of a text
        // editor, starting at 1.
        ++line;
        std::string_view body = raw;
        // Allows files with Windows line ends; the '\r' is dropped before the length is measured.
        if (!body.empty() && body.back() == '\r') {
            body.remove_suffix(1);
        }
        if (body.size() > kMaxLineBytes) {
            throw BadLine(line, "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes");
        }
        const std::string_view trimmed = text::TrimView(body);
        if (trimmed.empty() || trimmed.front() == '#') {
            continue;
        }
        // The views end with this loop, so ParseLine has to copy what it keeps into the step's own
        // strings.
        steps.push_back(ParseLine(line, trimmed));
    }
    return steps;
}

std::vector<ScriptStep> Script::Load(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) {
        throw ScriptError(0, "the script " + file.string() + " is a folder, not a file");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ScriptError(0, "cannot read the script " + file.string());
    }
    // Read up to a bound, so that an endless file (a device) cannot fill the memory.
    std::string text;
    char chunk[64 * 1024];
    // The last read usually comes up short and fails, yet has delivered bytes; testing gcount as
    // well keeps that final piece.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<size_t>(in.gcount()));
        if (static_cast<std::streamsize>(text.size()) > kMaxScriptBytes) {
            throw ScriptError(0, "the script " + file.string() + " is longer than " +
                                     std::to_string(kMaxScriptBytes) + " bytes");
        }
    }
    try {
        return Parse(text);
    } catch (const ScriptError& error) {
        // Adds the file's name to the message and keeps the line number for callers that read it.
        throw ScriptError(error.line(), file.string() + ": " + error.what());
    }
}

void Script::Start(std::vector<ScriptStep> steps, bool quitWhenDone) {
    Install();
    RunnerState& state = State();
    state.steps = std::move(steps);
    state.index = 0;
    state.progress = 0;
    state.running = true;
    state.finished = false;
    state.quitWhenDone = quitWhenDone;
    state.error.clear();
    // A feeder's name registers once, so starting a second script does not make RunFrame run twice
    // a frame.
    Input::AddFeeder("Script", [] { RunFrame(); });
    // RunFrame calls Finish only through a step, so an empty script would otherwise stay running
    // for good.
    if (state.steps.empty()) {
        Finish();
    }
}

bool Script::isRunning() { return State().running; }

bool Script::isFinished() { return State().finished; }

bool Script::failed() { return !State().error.empty(); }

const std::string& Script::error() { return State().error; }

// Gives 0 when no step is being played, including after a failure; the failing line is then found
// in error().
int Script::currentLine() {
    const RunnerState& state = State();
    return state.running && state.index < state.steps.size() ? state.steps[state.index].line : 0;
}

void Script::SetWidgetResolver(WidgetResolver resolver) {
    Install();
    State().resolver = std::move(resolver);
}

void Script::SetScreenshotHook(ScreenshotHook hook) {
    Install();
    State().screenshot = std::move(hook);
}

// An empty command removes the name, and a second call with the same name replaces the first.
void Script::SetCommand(const std::string& name, Command command) {
    Install();
    RunnerState& state = State();
    if (command) {
        state.commands[name] = std::move(command);
    } else {
        state.commands.erase(name);
    }
}

// The check may be empty, in which case the arguments are accepted as they are when parsed. An
// empty run removes the verb.
void Script::SetVerb(const std::string& name, Command check, Command run) {
    Install();
    RunnerState& state = State();
    if (run) {
        state.verbs[name] = {std::move(check), std::move(run)};
    } else {
        state.verbs.erase(name);
    }
}

// Either member of the sink may be left empty; those events then go to Input as usual.
void Script::SetInputSink(ScriptInputSink sink) {
    Install();
    State().sink = std::move(sink);
}

void Script::Reset() {
    RunnerState& state = State();
    RunnerState fresh;
    // The resolver and the screenshot hook are other modules' wiring, kept like frame hooks.
    fresh.resolver = std::move(state.resolver);
    fresh.screenshot = std::move(state.screenshot);
    // The sink, commands and verbs are wiring too, so they outlive the reset, while the steps, the
    // error and the automatic tap go back to their defaults.
    fresh.sink = std::move(state.sink);
    fresh.commands = std::move(state.commands);
    fresh.verbs = std::move(state.verbs);
    // Without this the next Install would add the reset hook again.
    fresh.installed = state.installed;
    state = std::move(fresh);
}

}  // namespace engine
