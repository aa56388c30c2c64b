/*
 * Stands in for an ad service on the desktop and in tests, where no real ad is shown. Outcomes are
 * posted through a ServiceAnswers member, so callers get them in a later frame. The recording
 * types also log the calls and let a test withhold an outcome.
 */
#include "engine/platform/Advertising.h"

#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace engine {

DesktopRewardedVideo::DesktopRewardedVideo() {
    const char* choice = std::getenv("HOLDOUT_VIDEO");
    if (!choice) {
        return;
    }
    // Only failed changes the outcome; finished keeps the default, and so does another value,
    // after a warning: HOLDOUT_VIDEO=skipped still finishes.
    if (text::EqualsIgnoreCase(choice, "failed")) {
        answer = VideoResult::Failed;
    } else if (!text::EqualsIgnoreCase(choice, "finished")) {
        Log::Warning(std::string("HOLDOUT_VIDEO is finished or failed, not ") + choice);
    }
}

void DesktopRewardedVideo::Show(std::function<void(VideoResult)> done) {
    // Fixed at the call, so a later SetReady or SetAnswer does not change an answer already
    // posted.
    const VideoResult result = ready ? answer : VideoResult::Failed;
    later.Post([done = std::move(done), result] {
        if (done) {
            done(result);
        }
    });
}

void DesktopInterstitial::Load() {
    if (loaded || loading) {
        return;
    }
    // Makes a second Load before the answer arrives post nothing.
    loading = true;
    later.Post([this] {
        loading = false;
        loaded = true;
    });
}

bool DesktopInterstitial::Show(std::function<void()> closed) {
    if (!loaded) {
        return false;
    }
    // Cleared at once rather than on close, so a second Show in the same frame returns false.
    loaded = false;
    later.Post([closed = std::move(closed)] {
        if (closed) {
            closed();
        }
    });
    return true;
}

void RecordingRewardedVideo::Show(std::function<void(VideoResult)> done) {
    calls.push_back("Show");
    if (!answer) {
        return;
    }
    const VideoResult result = ready ? *answer : VideoResult::Failed;
    later.Post([done = std::move(done), result] {
        if (done) {
            done(result);
        }
    });
}

void RecordingInterstitial::Load() {
    calls.push_back("Load");
    if (loads) {
        later.Post([this] { loaded = true; });
    }
}

bool RecordingInterstitial::Show(std::function<void()> closed) {
    calls.push_back("Show");
    if (!loaded) {
        return false;
    }
    loaded = false;
    if (closes) {
        later.Post([closed = std::move(closed)] {
            if (closed) {
                closed();
            }
        });
    }
    return true;
}

void RecordingBanner::Show() {
    calls.push_back("Show");
    showing = true;
}

void RecordingBanner::Hide() {
    calls.push_back("Hide");
    showing = false;
}

}  // namespace engine
