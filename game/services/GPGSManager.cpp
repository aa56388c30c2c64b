// The game services through the platform's sign-in and cloud slot.

#include "game/services/GPGSManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/Platform.h"

namespace holdout {

bool GPGSManager::isSignedIn() const { return engine::Platform::gameServices().isSignedIn(); }

// The callback is moved into the lambda, which owns it until the platform answers, so the caller
// need not keep it. An empty callback is allowed: the sign-in still runs and its answer is
// dropped.
void GPGSManager::SignIn(GPGSSigninCallback callback) {
    engine::Platform::gameServices().SignIn([callback = std::move(callback)](bool signedIn) {
        if (callback) {
            callback(signedIn ? GPGSResult::SUCCESS : GPGSResult::FAILED);
        }
    });
}

void GPGSManager::SaveToCloud(const std::string& text, GPGSSaveCloudCallback callback) {
    engine::Log::Info("Saving progress to the cloud...");
    // Refused before the slot is touched, so an empty text cannot replace a stored save;
    // LoadFromCloud would read it back as a failure anyway. This answer comes inside the call,
    // before SaveToCloud returns.
    if (text.empty()) {
        if (callback) {
            callback(GPGSResult::FAILED);
        }
        return;
    }
    engine::Platform::cloudSlot().Save(cloudSlotName, text, [callback = std::move(callback)](bool saved) {
        if (!saved) {
            engine::Log::Warning("Failed to save state to the cloud.");
        }
        if (callback) {
            callback(saved ? GPGSResult::SUCCESS : GPGSResult::FAILED);
        }
    });
}

void GPGSManager::LoadFromCloud(GPGSLoadCloudCallback callback) {
    engine::Log::Info("Loading game progress from the cloud.");
    engine::Platform::cloudSlot().Load(
        cloudSlotName, [callback = std::move(callback)](engine::CloudStatus status, const std::string& text) {
            // Both conditions are needed: a read that succeeds on a slot holding no text still
            // counts as a failed load.
            const bool loaded = status == engine::CloudStatus::Success && !text.empty();
            engine::Log::Info(std::string("Cloud load callback, success=") + (loaded ? "True" : "False"));
            if (callback) {
                // The text is passed on only with SUCCESS. A callback that gets FAILED sees an
                // empty text, even when the platform delivered something with its error status.
                callback(loaded ? GPGSResult::SUCCESS : GPGSResult::FAILED, loaded ? text : std::string());
            }
        });
}

}  // namespace holdout

namespace holdout {

void GPGSManager::ReportScoreLeaderboard(const std::string& leaderboardId, int64_t score,
                                         std::function<void(bool)> callback) {
    // The platform's plain bool goes through unchanged here, not as a GPGSResult.
    engine::Platform::leaderboard().ReportScore(leaderboardId, score, [callback = std::move(callback)](bool done) {
        if (callback) {
            callback(done);
        }
    });
}

}  // namespace holdout
