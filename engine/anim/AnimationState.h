#pragma once
// One clip as a player plays it: its time, speed, weight and wrap mode. States belong to
// an Animation; the pointers it hands out stay valid until the state is removed (a finished
// or stopped queued instance goes at the end of that animation step).

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimationState {
public:
    const std::string& name() const { return stateName; }
    AnimationClip* clip() const { return clipData.get(); }
    const std::shared_ptr<AnimationClip>& sharedClip() const { return clipData; }

    // Enabling a stopped state plays it on from its time (with the event at that time).
    bool enabled() const { return isEnabled; }
    void SetEnabled(bool value);
    // Seconds into the clip. Loop and PingPong keep counting past the length.
    float time() const { return static_cast<float>(playTime); }
    // Setting the time skips the events in between; an event at the new time fires.
    void SetTime(float seconds);
    float normalizedTime() const;
    void SetNormalizedTime(float value);
    // 1 is normal, 0 holds time and events, negative plays backwards.
    float speed() const { return playSpeed; }
    void SetSpeed(float value) { playSpeed = value; }
    float weight() const { return blendWeight; }
    // Stops any fade of this state.
    void SetWeight(float value);
    float length() const { return clipData ? clipData->length() : 0.0f; }
    // Default takes the player's wrap mode.
    WrapMode wrapMode() const { return stateWrapMode; }
    void SetWrapMode(WrapMode value) { stateWrapMode = value; }
    int layer() const { return stateLayer; }
    void SetLayer(int value) { stateLayer = value; }

    // A queued instance was made by CrossFadeQueued or PlayQueued from the state sourceName().
    bool isQueuedInstance() const { return queuedInstance; }
    const std::string& sourceName() const { return origin; }
    // A CompleteOthers instance waits, not playing, until the other clips of its layer end.
    bool isWaiting() const { return waiting; }

private:
    friend class Animation;
    AnimationState(std::string name, std::shared_ptr<AnimationClip> clip);

    void BeginPlaying();
    void StopAndRewind();
    void FadeTo(float target, float fadeSeconds, bool stopAtZero);

    std::string stateName;
    std::string origin;
    std::shared_ptr<AnimationClip> clipData;
    bool isEnabled = false;
    double playTime = 0.0;
    float playSpeed = 1.0f;
    float blendWeight = 0.0f;
    float targetWeight = 0.0f;
    float fadeRate = 0.0f;  // weight per second, 0 when not fading
    bool stopWhenFaded = false;
    WrapMode stateWrapMode = WrapMode::Default;
    int stateLayer = 0;
    // The next advance also fires the events at the time it starts from.
    bool fireAtStart = true;
    bool queuedInstance = false;
    bool waiting = false;
    float queuedFadeSeconds = 0.0f;
    bool queuedStopAll = false;
    bool removed = false;
    // A clip that ended this step is still posed at its end, unless something replays it.
    bool finalSample = false;
    double finalSampleTime = 0.0;
    float finalSampleWeight = 0.0f;
};

}  // namespace engine
