#pragma once
// The phone's game services: sign-in and the player's cloud slot. Every answer comes once, on
// the main thread, in a later frame.

#include <cstdint>
#include <functional>
#include <string>

namespace holdout {

enum class GPGSResult { FAILED = 0, SUCCESS = 1 };

class GPGSManager {
public:
    using GPGSSigninCallback = std::function<void(GPGSResult)>;
    using GPGSSaveCloudCallback = std::function<void(GPGSResult)>;
    using GPGSLoadCloudCallback = std::function<void(GPGSResult, const std::string&)>;

    // The one slot the record's copy lives in.
    static constexpr const char* cloudSlotName = "holdout_progress";

    bool isSignedIn() const;
    std::string GetUserID() const { return {}; }
    void SignIn(GPGSSigninCallback callback);
    // An empty text answers FAILED at once.
    void SaveToCloud(const std::string& text, GPGSSaveCloudCallback callback);
    // An empty slot, or one that cannot be read, answers FAILED with the empty text.
    void LoadFromCloud(GPGSLoadCloudCallback callback);
    void ReportScoreLeaderboard(const std::string& leaderboardId, int64_t score, std::function<void(bool)> callback);
};

}  // namespace holdout
