#pragma once
// Game services: the player's sign-in, the cloud save slot and leaderboards.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ServiceAnswers.h"

namespace engine {

class GameServices {
public:
    virtual ~GameServices() = default;
    virtual bool isSignedIn() const = 0;
    // None while nobody is signed in.
    virtual std::optional<std::string> userId() const = 0;
    // Answers in a later frame whether the player is signed in.
    virtual void SignIn(std::function<void(bool)> done) = 0;
    virtual void SignOut() = 0;
};

enum class CloudStatus { Success, Empty, Failed };

// Named slots of text. Slot names are letters, digits, "_" and "-" (IsSafeName); another
// name answers Failed.
class CloudSlot {
public:
    virtual ~CloudSlot() = default;
    // Empty when nothing was saved in the slot. Answers in a later frame.
    virtual void Load(std::string slot, std::function<void(CloudStatus, const std::string&)> done) = 0;
    virtual void Save(std::string slot, std::string text, std::function<void(bool)> done) = 0;
};

struct LeaderboardScore {
    std::string userId;
    int64_t score = 0;
};

class Leaderboard {
public:
    virtual ~Leaderboard() = default;
    // Answers in a later frame whether the score was taken.
    virtual void ReportScore(std::string leaderboardId, int64_t score, std::function<void(bool)> done) = 0;
    // Best first.
    virtual void LoadScores(std::string leaderboardId, std::function<void(std::vector<LeaderboardScore>)> done) = 0;
    // The platform's own leaderboard screen.
    virtual void Show(std::string leaderboardId) = 0;
};

// A local player: signed out at start; SignIn succeeds unless set otherwise.
class DesktopGameServices : public GameServices {
public:
    static constexpr const char* localUserId = "local";
    bool isSignedIn() const override { return signedIn; }
    std::optional<std::string> userId() const override;
    void SignIn(std::function<void(bool)> done) override;
    void SignOut() override { signedIn = false; }
    void SetSignInAnswer(bool value) { signInAnswer = value; }

private:
    bool signedIn = false;
    bool signInAnswer = true;
    ServiceAnswers later;
};

// Slots as files <data folder>/cloud/<slot>.txt, written whole (a temporary file renamed
// over the old one); in memory while the platform has no data folder.
class DesktopCloudSlot : public CloudSlot {
public:
    void Load(std::string slot, std::function<void(CloudStatus, const std::string&)> done) override;
    void Save(std::string slot, std::string text, std::function<void(bool)> done) override;

private:
    std::map<std::string, std::string> memory;
    ServiceAnswers later;
};

// The local player's best score on each board.
class DesktopLeaderboard : public Leaderboard {
public:
    void ReportScore(std::string leaderboardId, int64_t score, std::function<void(bool)> done) override;
    void LoadScores(std::string leaderboardId, std::function<void(std::vector<LeaderboardScore>)> done) override;
    void Show(std::string leaderboardId) override {}

private:
    std::map<std::string, int64_t> best;
    ServiceAnswers later;
};

// Test fakes: calls recorded as lines ("SignIn", "Save slot"); empty answers never come.
class RecordingGameServices : public GameServices {
public:
    bool isSignedIn() const override { return signedIn; }
    std::optional<std::string> userId() const override;
    void SignIn(std::function<void(bool)> done) override;
    void SignOut() override;

    bool signedIn = false;
    std::string user = "player";
    std::optional<bool> signInAnswer = true;
    std::vector<std::string> calls;

private:
    ServiceAnswers later;
};

class RecordingCloudSlot : public CloudSlot {
public:
    void Load(std::string slot, std::function<void(CloudStatus, const std::string&)> done) override;
    void Save(std::string slot, std::string text, std::function<void(bool)> done) override;

    // Load answers loadStatus with loadText; Save keeps the text in saved and answers saveAnswer.
    std::optional<CloudStatus> loadStatus = CloudStatus::Success;
    std::string loadText;
    std::optional<bool> saveAnswer = true;
    std::map<std::string, std::string> saved;
    std::vector<std::string> calls;

private:
    ServiceAnswers later;
};

class RecordingLeaderboard : public Leaderboard {
public:
    void ReportScore(std::string leaderboardId, int64_t score, std::function<void(bool)> done) override;
    void LoadScores(std::string leaderboardId, std::function<void(std::vector<LeaderboardScore>)> done) override;
    void Show(std::string leaderboardId) override;

    std::optional<bool> reportAnswer = true;
    std::vector<LeaderboardScore> scores;
    std::vector<std::string> calls;

private:
    ServiceAnswers later;
};

}  // namespace engine
