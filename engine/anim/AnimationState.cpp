/*
 * Holds the changes to a single clip's playback state: enabling, seeking, stopping and fading.
 * These methods only set fields such as the fade target and rate; the Animation class, a friend,
 * has access to them to move time and weight on.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>

namespace engine {

AnimationState::AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
    : stateName(std::move(name)), clipData(std::move(clip)) {
    if (clipData) {
        stateWrapMode = clipData->wrapMode();
    }
}

void AnimationState::SetEnabled(bool value) {
    // Enabling a state that already plays does nothing, so the event at its current time is not
    // armed again.
    if (value && !isEnabled) {
        BeginPlaying();
    } else if (!value) {
        isEnabled = false;
    }
}

void AnimationState::SetTime(float seconds) {
    playTime = seconds;
    fireAtStart = true;
}

float AnimationState::normalizedTime() const {
    const float clipLength = length();
    return clipLength > 0.0f ? static_cast<float>(playTime / clipLength) : 0.0f;
}

void AnimationState::SetNormalizedTime(float value) { SetTime(value * length()); }

void AnimationState::SetWeight(float value) {
    blendWeight = value;
    targetWeight = value;
    fadeRate = 0.0f;
}

void AnimationState::BeginPlaying() {
    isEnabled = true;
    fireAtStart = true;
    finalSample = false;
}

void AnimationState::StopAndRewind() {
    isEnabled = false;
    playTime = 0.0;
    blendWeight = 0.0f;
    targetWeight = 0.0f;
    fadeRate = 0.0f;
    stopWhenFaded = false;
    fireAtStart = true;
    if (queuedInstance) {
        // Only a mark: the object stays valid here, and its owner does the removal.
        removed = true;
    }
}

void AnimationState::FadeTo(float target, float fadeSeconds, bool stopAtZero) {
    targetWeight = target;
    stopWhenFaded = stopAtZero;
    if (fadeSeconds <= 0.0f) {
        blendWeight = target;
        fadeRate = 0.0f;
        return;
    }
    // The rate is for a full change of weight from 0 to 1: a fade of 0.5 seconds gives 2 per
    // second, whatever the current weight.
    fadeRate = 1.0f / fadeSeconds;
}

}  // namespace engine
