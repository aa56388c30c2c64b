/*
 * Turns JSON text into animation clips and back, and keeps a clip's curves and events consistent
 * while they are edited. FromJson hands each part of the document to a small reader that checks
 * it, then adds the results through SetCurve and AddEvent, so loaded and hand-made clips obey the
 * same rules. Bad input becomes a FormatError, which LoadFile turns into a warning and a null
 * result. LoadFile marks its clip as shipped once it is filled, and from then on the clip refuses
 * event changes. Load fetches such a clip through Resources and returns a clone that accepts them.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

// A clip file:
// {
//   "name": "Run",                 optional, else the file name
//   "length": 1.0,                 optional, else the last key time
//   "frameRate": 30,               optional
//   "wrapMode": "Loop",            Default, Once, Clamp, Loop, PingPong, ClampForever, or its number
//   "curves": [{"path": "Hips/Spine", "property": "localEulerAngles.x",
//               "interpolation": "smooth",   or "linear" or "constant", for keys without tangents
//               "keys": [[0, 0], [0.5, 30, 0, 0], {"time": 1, "value": 0, "inTangent": 0, "outTangent": 0}]}],
//   "events": [{"time": 0.5, "functionName": "EmitLeftFoot", "intParameter": 0, "floatParameter": 0,
//               "stringParameter": ""}]
// }

namespace engine {

namespace {
using Json = nlohmann::ordered_json;

// Indexed by the numeric value of AnimatedProperty, in both directions, so the order here must
// match the enum. A new property needs its name at the same position and a higher
// kAnimatedPropertyCount.
constexpr std::array<std::string_view, kAnimatedPropertyCount> kPropertyNames = {
    "localPosition.x", "localPosition.y", "localPosition.z",
    "localRotation.x", "localRotation.y", "localRotation.z", "localRotation.w",
    "localEulerAngles.x", "localEulerAngles.y", "localEulerAngles.z",
    "localScale.x", "localScale.y", "localScale.z",
};

struct WrapName {
    WrapMode mode;
    std::string_view name;
};
// Once and Clamp share the number 1, and lookups take the first match. Once therefore has to stand
// before Clamp: the mode read from "Clamp" is written back as "Once".
constexpr std::array<WrapName, 6> kWrapNames = {{
    {WrapMode::Default, "Default"},
    {WrapMode::Once, "Once"},
    {WrapMode::Loop, "Loop"},
    {WrapMode::PingPong, "PingPong"},
    {WrapMode::ClampForever, "ClampForever"},
    {WrapMode::Clamp, "Clamp"},
}};

// Every number of a clip is a finite float: one beyond the float range reads as infinity,
// which would make every sample time of a looping clip NaN.
float NumberAt(const Json& value, const char* what) {
    if (!value.is_number()) {
        throw FormatError(std::string("clip ") + what + " is not a number");
    }
    const auto number = value.get<double>();
    // The range is checked on the double, before narrowing: 1e39 is finite as a double but above
    // the largest float, about 3.4e38, and converting it would be undefined.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        throw FormatError(std::string("clip ") + what + " " + value.dump() + " is not a finite float");
    }
    return static_cast<float>(number);
}

int IntegerAt(const Json& value, const char* what) {
    // A number written with a fraction part is refused even when it is whole, so 3 passes and 3.0
    // does not. A double holds any int exactly, which makes the comparison with the int limits
    // exact.
    if (!value.is_number_integer() || value.get<double>() < std::numeric_limits<int>::min() ||
        value.get<double>() > std::numeric_limits<int>::max()) {
        throw FormatError(std::string("clip ") + what + " " + value.dump() + " is not a whole number in range");
    }
    return value.get<int>();
}

Keyframe ReadKey(const Json& key) {
    // The array form is positional: two numbers leave the tangents to the curve's interpolation,
    // four set them. Three are refused, since it would be unclear which tangent was meant.
    if (key.is_array()) {
        if (key.size() != 2 && key.size() != 4) {
            throw FormatError("clip key must be [time, value] or [time, value, in, out]");
        }
        Keyframe frame(NumberAt(key[0], "key time"), NumberAt(key[1], "key value"));
        if (key.size() == 4) {
            frame.inTangent = NumberAt(key[2], "key tangent");
            frame.outTangent = NumberAt(key[3], "key tangent");
        }
        return frame;
    }
    if (key.is_object()) {
        // A missing time or value becomes a null Json here, which NumberAt rejects, so both are
        // required in the object form.
        Keyframe frame(NumberAt(key.value("time", Json()), "key time"), NumberAt(key.value("value", Json()), "key value"));
        // An object key without a tangent gets a flat 0. It does not fall back to the curve's
        // interpolation, because ReadCurve counts object keys as having their tangents given.
        frame.inTangent = key.contains("inTangent") ? NumberAt(key["inTangent"], "key tangent") : 0.0f;
        frame.outTangent = key.contains("outTangent") ? NumberAt(key["outTangent"], "key tangent") : 0.0f;
        return frame;
    }
    throw FormatError("clip key must be an array or an object");
}

// Keys written as [time, value] get tangents from the curve's interpolation.
void ApplyInterpolation(AnimationCurve& curve, const std::vector<bool>& givenTangents, std::string_view interpolation) {
    // Edits a copy of the keys and puts it back in one go below. givenTangents must line up with
    // the keys index by index; keys flagged true keep the tangents from the file.
    std::vector<Keyframe> keys = curve.keys();
    for (size_t i = 0; i < keys.size(); ++i) {
        if (givenTangents[i]) {
            continue;
        }
        if (interpolation == "constant") {
            // Constant interpolation is expressed as infinite tangents on both sides of the key.
            keys[i].inTangent = std::numeric_limits<float>::infinity();
            keys[i].outTangent = std::numeric_limits<float>::infinity();
        } else if (interpolation == "linear") {
            // The slope to the neighbouring key, in value per second: from [0, 0] to [0.5, 30] it
            // is 30 / 0.5 = 60, used as the out tangent of the first and the in tangent of the
            // second. The outer sides of the first and last key have no neighbour and get 0.
            const float in = i > 0 ? (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time) : 0.0f;
            const float out = i + 1 < keys.size() ? (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time) : 0.0f;
            keys[i].inTangent = in;
            keys[i].outTangent = out;
        }
    }
    curve.SetKeys(std::move(keys));
    // Smoothing is done by the curve itself, so it runs on the stored keys after SetKeys; the loop
    // above leaves them unchanged in this mode.
    if (interpolation == "smooth") {
        for (int i = 0; i < curve.length(); ++i) {
            if (!givenTangents[static_cast<size_t>(i)]) {
                curve.SmoothTangents(i);
            }
        }
    }
}

ClipCurve ReadCurve(const Json& entry) {
    if (!entry.is_object()) {
        throw FormatError("clip curve must be an object");
    }
    ClipCurve curve;
    // Without a path the curve drives the player's own transform. A path that is not a string
    // throws a Json exception, which FromJson converts to a FormatError.
    curve.path = entry.value("path", std::string());
    const std::string propertyName = entry.value("property", std::string());
    const auto property = ParseAnimatedProperty(propertyName);
    if (!property) {
        throw FormatError("clip curve has an unknown property '" + propertyName + "'");
    }
    curve.property = *property;
    const std::string interpolation = entry.value("interpolation", std::string("smooth"));
    if (interpolation != "smooth" && interpolation != "linear" && interpolation != "constant") {
        throw FormatError("clip curve has an unknown interpolation '" + interpolation + "'");
    }
    // value() returns a temporary, and binding it to a const reference keeps it alive to the end
    // of the function. Missing keys give an empty curve, not an error.
    const Json& keys = entry.value("keys", Json::array());
    if (!keys.is_array()) {
        throw FormatError("clip curve keys must be an array");
    }
    // Each key travels with its flag through the sort; sorting the keys alone would attach the
    // flags to the wrong ones. The flag is false just for the two-number array form.
    std::vector<std::pair<Keyframe, bool>> read;
    for (const Json& key : keys) {
        read.emplace_back(ReadKey(key), !(key.is_array() && key.size() == 2));
    }
    // Files may list keys in any order. The stable sort keeps keys of equal time in file order.
    std::stable_sort(read.begin(), read.end(), [](const auto& a, const auto& b) { return a.first.time < b.first.time; });
    std::vector<Keyframe> frames;
    std::vector<bool> given;
    for (const auto& [frame, hasTangents] : read) {
        frames.push_back(frame);
        given.push_back(hasTangents);
    }
    curve.curve = AnimationCurve(std::move(frames));
    ApplyInterpolation(curve.curve, given, interpolation);
    return curve;
}

AnimationEvent ReadEvent(const Json& entry) {
    if (!entry.is_object()) {
        throw FormatError("clip event must be an object");
    }
    AnimationEvent event;
    event.functionName = entry.value("functionName", std::string());
    // The name is the one required field of an event; time and the parameters fall back to 0 or an
    // empty string.
    if (event.functionName.empty()) {
        throw FormatError("clip event has no functionName");
    }
    event.time = entry.contains("time") ? NumberAt(entry["time"], "event time") : 0.0f;
    event.intParameter = entry.contains("intParameter") ? IntegerAt(entry["intParameter"], "event int") : 0;
    event.floatParameter = entry.contains("floatParameter") ? NumberAt(entry["floatParameter"], "event float") : 0.0f;
    event.stringParameter = entry.value("stringParameter", std::string());
    return event;
}

WrapMode ReadWrapMode(const Json& value) {
    // The number has to be in the table: 1 gives Once and 4 gives PingPong, while 3 matches
    // nothing and falls through to the throw, as does a value that is neither integer nor string.
    if (value.is_number_integer()) {
        const int number = value.get<int>();
        for (const WrapName& entry : kWrapNames) {
            if (static_cast<int>(entry.mode) == number) {
                return entry.mode;
            }
        }
    } else if (value.is_string()) {
        if (const auto mode = ParseWrapMode(value.get<std::string>())) {
            return *mode;
        }
    }
    throw FormatError("clip has an unknown wrapMode " + value.dump());
}
}  // namespace

// at() throws std::out_of_range for a value cast from outside the enum, where plain indexing would
// read past the table.
std::string_view AnimatedPropertyName(AnimatedProperty property) { return kPropertyNames.at(static_cast<size_t>(property)); }

// The match is exact and case-sensitive; the position found is the enum value.
std::optional<AnimatedProperty> ParseAnimatedProperty(std::string_view name) {
    for (size_t i = 0; i < kPropertyNames.size(); ++i) {
        if (kPropertyNames[i] == name) {
            return static_cast<AnimatedProperty>(i);
        }
    }
    return std::nullopt;
}

std::string_view WrapModeName(WrapMode mode) {
    for (const WrapName& entry : kWrapNames) {
        if (entry.mode == mode) {
            return entry.name;
        }
    }
    // Reached for a number outside the table, such as a mode cast from 3.
    return "Default";
}

std::optional<WrapMode> ParseWrapMode(std::string_view name) {
    for (const WrapName& entry : kWrapNames) {
        if (entry.name == name) {
            return entry.mode;
        }
    }
    return std::nullopt;
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(std::string_view text, std::string_view fallbackName) {
    Json document;
    // Parsing has its own handler, so the message tells text that is not JSON from valid JSON
    // holding a value of the wrong kind, which the second handler reports.
    try {
        document = Json::parse(text);
    } catch (const Json::exception& error) {
        throw FormatError(std::string("clip is not JSON: ") + error.what());
    }
    if (!document.is_object()) {
        throw FormatError("clip document must be an object");
    }
    try {
        auto clip = std::make_shared<AnimationClip>(document.value("name", std::string(fallbackName)));
        // Left unset when absent, so length() goes on following the last key. A length of 0 is
        // refused rather than read as "not given".
        if (document.contains("length")) {
            const float length = NumberAt(document["length"], "length");
            if (length <= 0.0f) {
                throw FormatError("clip length " + document["length"].dump() + " is not above 0");
            }
            clip->SetLength(length);
        }
        if (document.contains("frameRate")) {
            const float frameRate = NumberAt(document["frameRate"], "frameRate");
            if (frameRate <= 0.0f) {
                throw FormatError("clip frameRate " + document["frameRate"].dump() + " is not above 0");
            }
            clip->SetFrameRate(frameRate);
        }
        if (document.contains("wrapMode")) {
            clip->SetWrapMode(ReadWrapMode(document["wrapMode"]));
        }
        // Goes through SetCurve, so when two entries name the same path and property, the later
        // one replaces the earlier.
        for (const Json& entry : document.value("curves", Json::array())) {
            ClipCurve curve = ReadCurve(entry);
            clip->SetCurve(std::move(curve.path), curve.property, std::move(curve.curve));
        }
        for (const Json& entry : document.value("events", Json::array())) {
            // The clip is not yet marked as shipped at this point; if it were, AddEvent would
            // refuse each event.
            clip->AddEvent(ReadEvent(entry));
        }
        return clip;
    } catch (const Json::exception& error) {
        throw FormatError(std::string("clip has a value of the wrong kind: ") + error.what());
    }
}

std::string AnimationClip::ToJson() const {
    Json document;
    document["name"] = clipName;
    // Written just when it was set, so a clip whose length comes from its keys does not get a
    // fixed one by being saved.
    if (explicitLength) {
        document["length"] = *explicitLength;
    }
    document["frameRate"] = framesPerSecond;
    document["wrapMode"] = std::string(WrapModeName(clipWrapMode));
    Json curves = Json::array();
    for (const ClipCurve& curve : clipCurves) {
        Json keys = Json::array();
        for (const Keyframe& key : curve.curve.keys()) {
            // Uses the four-number form, which carries the tangents themselves, so no
            // interpolation name is stored with the curve.
            keys.push_back(Json::array({key.time, key.value, key.inTangent, key.outTangent}));
        }
        curves.push_back({{"path", curve.path}, {"property", std::string(AnimatedPropertyName(curve.property))}, {"keys", keys}});
    }
    document["curves"] = curves;
    Json events = Json::array();
    for (const AnimationEvent& event : clipEvents) {
        events.push_back({{"time", event.time},
                          {"functionName", event.functionName},
                          {"intParameter", event.intParameter},
                          {"floatParameter", event.floatParameter},
                          {"stringParameter", event.stringParameter}});
    }
    document["events"] = events;
    return document.dump(1);
}

std::shared_ptr<AnimationClip> AnimationClip::Clone() const {
    // The copy constructor takes over the shipped flag along with curves, events and length, so it
    // has to be cleared afterwards.
    auto copy = std::make_shared<AnimationClip>(*this);
    copy->shipped = false;
    return copy;
}

std::shared_ptr<AnimationClip> AnimationClip::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warning("Animation clip not found: " + file.string());
        return nullptr;
    }
    // An empty file leaves the text empty; it then fails to parse and is reported as malformed,
    // not as missing.
    std::ostringstream text;
    text << in.rdbuf();
    try {
        // The fallback name is the file name without its extension: Run.json gives "Run".
        std::shared_ptr<AnimationClip> clip = FromJson(text.str(), file.stem().string());
        clip->shipped = true;
        return clip;
    } catch (const FormatError& error) {
        Log::Warning("Animation clip " + file.string() + " is malformed: " + error.what());
        return nullptr;
    }
}

void AnimationClip::RegisterLoader() {
    // The flag lasts for the whole run, so callers can ask for registration before each load and
    // just the first call does the work.
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    Resources::RegisterLoader<AnimationClip>([](const std::filesystem::path& fileWithoutExtension) {
        std::filesystem::path file = fileWithoutExtension;
        // Appends to the name instead of replacing an extension, so a resource called "Run.v2"
        // becomes "Run.v2.json" and not "Run.json".
        file += ".json";
        return LoadFile(file);
    });
}

std::shared_ptr<AnimationClip> AnimationClip::Load(std::string_view resourcePath) {
    // Has to come first: Resources needs the loader to be able to produce an AnimationClip.
    RegisterLoader();
    const std::shared_ptr<AnimationClip> shippedClip = Resources::Load<AnimationClip>(resourcePath);
    return shippedClip ? shippedClip->Clone() : nullptr;
}

void AnimationClip::SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve) {
    // Counted for a replaced curve as well as for a new one, because a player's bindings may
    // depend on either.
    ++curvesChanged;
    for (ClipCurve& existing : clipCurves) {
        if (existing.path == path && existing.property == property) {
            existing.curve = std::move(curve);
            // Scans all curves again because the replaced one may have held the last key: if it
            // ended at 2 s and the new one ends at 1 s, with no other curve beyond that, the time
            // must drop from 2 to 1.
            UpdateLastKeyTime();
            return;
        }
    }
    clipCurves.push_back({std::move(path), property, std::move(curve)});
    UpdateLastKeyTime();
}

void AnimationClip::UpdateLastKeyTime() {
    // Starting from 0 keeps the result at 0 for a clip without curves and stops it from going
    // negative.
    lastKeyTime = 0.0f;
    for (const ClipCurve& existing : clipCurves) {
        lastKeyTime = std::max(lastKeyTime, existing.curve.lastKeyTime());
    }
}

void AnimationClip::ClearCurves() {
    // A set length and the events survive; length() drops to 0 just when no length was set.
    ++curvesChanged;
    clipCurves.clear();
    lastKeyTime = 0.0f;
}

void AnimationClip::AddEvent(AnimationEvent event) {
    if (shipped) {
        Log::Warning("Animation clip '" + clipName + "' is shipped: event " + event.functionName + " refused (add events to a copy)");
        return;
    }
    // An event copied from a delivery may still point to the state that reached it; the clip must
    // not keep that pointer, as the state can be gone later.
    event.animationState = nullptr;
    // Finds the first event later than the new one. With events at 0.2, 0.5 and 0.8, another at
    // 0.5 goes in before 0.8, behind the one already at 0.5. The search relies on the list being
    // sorted already.
    const auto at = std::upper_bound(clipEvents.begin(), clipEvents.end(), event.time,
                                     [](float t, const AnimationEvent& e) { return t < e.time; });
    clipEvents.insert(at, std::move(event));
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> events) {
    // Checked before clearing: otherwise the old events would be lost and AddEvent would then
    // refuse each new one.
    if (shipped) {
        Log::Warning("Animation clip '" + clipName + "' is shipped: its events stay");
        return;
    }
    clipEvents.clear();
    for (AnimationEvent& event : events) {
        // Adding one by one sorts the list, so the caller may pass events in any order.
        AddEvent(std::move(event));
    }
}

}  // namespace engine
