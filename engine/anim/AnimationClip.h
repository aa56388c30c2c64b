#pragma once
// Keyframed curves on the properties of a transform tree, with named events at clip times.
// Clip files are JSON at assets/Anim/NAME.json (the layout is in AnimationClip.cpp).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"

namespace engine {

class AnimationState;

// The numbers are the ones the game's tables use (default 0, once 1, loop 2).
enum class WrapMode {
    Default = 0,
    Once = 1,
    Clamp = 1,
    Loop = 2,
    PingPong = 4,
    ClampForever = 8,
};

// A call planted at a clip time. Receivers on the player's object take no argument, one of
// the three parameters, or the whole event.
struct AnimationEvent {
    std::string functionName;
    float time = 0.0f;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
    // Set while the event is delivered: the state whose playback reached it.
    const AnimationState* animationState = nullptr;
};

enum class AnimatedProperty {
    LocalPositionX, LocalPositionY, LocalPositionZ,
    LocalRotationX, LocalRotationY, LocalRotationZ, LocalRotationW,
    LocalEulerX, LocalEulerY, LocalEulerZ,
    LocalScaleX, LocalScaleY, LocalScaleZ,
};
inline constexpr int kAnimatedPropertyCount = 13;

// "localPosition.x", "localRotation.w", "localEulerAngles.y", "localScale.z".
std::string_view AnimatedPropertyName(AnimatedProperty property);
std::optional<AnimatedProperty> ParseAnimatedProperty(std::string_view name);

// One curve on one property of the transform at a path below the player ("" is its own).
struct ClipCurve {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPositionX;
    AnimationCurve curve;
};

class AnimationClip {
public:
    AnimationClip() = default;
    explicit AnimationClip(std::string name) : clipName(std::move(name)) {}

    // A fresh copy of the clip at a resource path ("Anim/Zombie/Run" is
    // assets/Anim/Zombie/Run.json), or nullptr with a warning when missing, refused or
    // malformed. Every call gives a new copy, so events added at run time never reach the
    // shipped clip or another player. Resources::Load<AnimationClip> gives the shipped clip
    // itself, which refuses new events; Animation::AddClip copies it.
    static std::shared_ptr<AnimationClip> Load(std::string_view resourcePath);
    // The shipped clip of a .json file, or nullptr with a warning.
    static std::shared_ptr<AnimationClip> LoadFile(const std::filesystem::path& file);
    // Makes Resources::Load<AnimationClip> work; Load and Animation call it themselves.
    static void RegisterLoader();

    // Throws FormatError on a malformed document. The name is used when the document has none.
    static std::shared_ptr<AnimationClip> FromJson(std::string_view text, std::string_view fallbackName = {});
    std::string ToJson() const;
    // A copy that is not shipped, so it takes events.
    std::shared_ptr<AnimationClip> Clone() const;
    bool isShipped() const { return shipped; }

    const std::string& name() const { return clipName; }
    void SetName(std::string value) { clipName = std::move(value); }
    // The set length, else the time of the last key of any curve.
    float length() const { return explicitLength ? *explicitLength : lastKeyTime; }
    void SetLength(float seconds) { explicitLength = seconds; }
    float frameRate() const { return framesPerSecond; }
    void SetFrameRate(float value) { framesPerSecond = value; }
    WrapMode wrapMode() const { return clipWrapMode; }
    void SetWrapMode(WrapMode value) { clipWrapMode = value; }

    // Replaces the curve of that path and property, or adds it.
    void SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
    void ClearCurves();
    const std::vector<ClipCurve>& curves() const { return clipCurves; }

    // Events stay ordered by time; equal times keep the order they were added in. A shipped
    // clip refuses them with a warning: add them to a copy.
    void AddEvent(AnimationEvent event);
    void SetEvents(std::vector<AnimationEvent> events);
    const std::vector<AnimationEvent>& events() const { return clipEvents; }

    // Bumped when curves change, so players rebind.
    uint64_t curveVersion() const { return curvesChanged; }

private:
    void UpdateLastKeyTime();

    std::string clipName;
    std::optional<float> explicitLength;
    float framesPerSecond = 30.0f;
    WrapMode clipWrapMode = WrapMode::Default;
    std::vector<ClipCurve> clipCurves;
    std::vector<AnimationEvent> clipEvents;
    uint64_t curvesChanged = 0;
    float lastKeyTime = 0.0f;  // of all curves, kept as they change
    bool shipped = false;
};

std::string_view WrapModeName(WrapMode mode);
std::optional<WrapMode> ParseWrapMode(std::string_view name);

}  // namespace engine
