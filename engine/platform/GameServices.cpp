/*
 * Plays sign-in, cloud slots and leaderboards locally, for the desktop and for tests. Slots and
 * scores are read or written during the call; only the answer waits, posted through ServiceAnswers
 * for a later frame. Sign-in differs, as its state changes together with the answer. The desktop
 * cloud slot uses files while a data folder is set and a map otherwise, and the recording types
 * note calls and answer with preset values.
 */
#include "engine/platform/GameServices.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace engine {

namespace {

template <class... Args>
void Answer(const ServiceAnswers& later, std::function<void(Args...)> done, std::decay_t<Args>... values) {
    // The values are copied into the posted function, because the caller's locals are gone when it
    // runs. An empty done still takes a place in the queue.
    later.Post([done = std::move(done), values...] {
        if (done) {
            done(values...);
        }
    });
}

std::filesystem::path SlotFile(const std::filesystem::path& dataDir, const std::string& slot) {
    // Callers check the slot with IsSafeName first; a name without dots or slashes keeps the file
    // inside the cloud folder.
    return dataDir / "cloud" / (slot + ".txt");
}

CloudStatus ReadSlot(const std::filesystem::path& file, std::string& text) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        // Not being able to look is a failure; a file that is plainly not there is just an empty
        // slot.
        return error ? CloudStatus::Failed : CloudStatus::Empty;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    // A file that exists but could not be opened ends here, so it is not mistaken for an empty
    // slot.
    if (!in.good() && !in.eof()) {
        return CloudStatus::Failed;
    }
    text = content.str();
    return text.empty() ? CloudStatus::Empty : CloudStatus::Success;
}

// Whole or not at all: the old slot stays until the new text is on disk.
bool WriteSlot(const std::filesystem::path& file, const std::string& text) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        return false;
    }
    std::filesystem::path temporary = file;
    // Beside the final file, so the rename stays within one folder: slot a is written to a.txt.tmp
    // first.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        // Flushed first, so write errors show here, before the old slot is replaced. The block
        // then closes the file ahead of the rename.
        if (!out) {
            return false;
        }
    }
    std::filesystem::rename(temporary, file, error);
    return !error;
}

}  // namespace

std::optional<std::string> DesktopGameServices::userId() const {
    return signedIn ? std::optional<std::string>(localUserId) : std::nullopt;
}

void DesktopGameServices::SignIn(std::function<void(bool)> done) {
    const bool answer = signInAnswer;
    later.Post([this, done = std::move(done), answer] {
        // A refused sign-in does not sign out a player who was already in. Set before done runs,
        // so the callback can read userId.
        signedIn = signedIn || answer;
        if (done) {
            done(answer);
        }
    });
}

void DesktopCloudSlot::Load(std::string slot, std::function<void(CloudStatus, const std::string&)> done) {
    CloudStatus status = CloudStatus::Failed;
    std::string text;
    if (!IsSafeName(slot)) {
        Log::Warning("Cloud slot names are letters, digits, _ and -: refused '" + slot + "'");
    } else if (const auto dir = Platform::dataDir()) {
        status = ReadSlot(SlotFile(*dir, slot), text);
    } else {
        const auto it = memory.find(slot);
        text = it == memory.end() ? "" : it->second;
        status = text.empty() ? CloudStatus::Empty : CloudStatus::Success;
    }
    later.Post([done = std::move(done), status, text = std::move(text)] {
        if (done) {
            done(status, text);
        }
    });
}

void DesktopCloudSlot::Save(std::string slot, std::string text, std::function<void(bool)> done) {
    bool saved = false;
    if (!IsSafeName(slot)) {
        Log::Warning("Cloud slot names are letters, digits, _ and -: refused '" + slot + "'");
    } else if (const auto dir = Platform::dataDir()) {
        saved = WriteSlot(SlotFile(*dir, slot), text);
        if (!saved) {
            Log::Warning("Could not write the cloud slot " + SlotFile(*dir, slot).string());
        }
    } else {
        // Texts kept here are not copied to files if a data folder is set later; Load then looks
        // only at the files.
        memory[slot] = std::move(text);
        saved = true;
    }
    Answer<bool>(later, std::move(done), saved);
}

void DesktopLeaderboard::ReportScore(std::string leaderboardId, int64_t score, std::function<void(bool)> done) {
    // try_emplace stores the first score as it is, so a negative one is not lost to a default of
    // 0. Later scores can only raise it: after 300, a 200 leaves 300 and a 450 makes it 450.
    auto [it, added] = best.try_emplace(leaderboardId, score);
    if (!added) {
        it->second = std::max(it->second, score);
    }
    Answer<bool>(later, std::move(done), true);
}

void DesktopLeaderboard::LoadScores(std::string leaderboardId, std::function<void(std::vector<LeaderboardScore>)> done) {
    std::vector<LeaderboardScore> scores;
    if (const auto it = best.find(leaderboardId); it != best.end()) {
        scores.push_back({DesktopGameServices::localUserId, it->second});
    }
    Answer<std::vector<LeaderboardScore>>(later, std::move(done), std::move(scores));
}

std::optional<std::string> RecordingGameServices::userId() const {
    return signedIn ? std::optional<std::string>(user) : std::nullopt;
}

void RecordingGameServices::SignIn(std::function<void(bool)> done) {
    calls.push_back("SignIn");
    if (!signInAnswer) {
        return;
    }
    const bool answer = *signInAnswer;
    later.Post([this, done = std::move(done), answer] {
        signedIn = signedIn || answer;
        if (done) {
            done(answer);
        }
    });
}

void RecordingGameServices::SignOut() {
    calls.push_back("SignOut");
    signedIn = false;
}

void RecordingCloudSlot::Load(std::string slot, std::function<void(CloudStatus, const std::string&)> done) {
    calls.push_back("Load " + slot);
    if (!loadStatus) {
        return;
    }
    later.Post([done = std::move(done), status = *loadStatus, text = loadText] {
        if (done) {
            done(status, text);
        }
    });
}

void RecordingCloudSlot::Save(std::string slot, std::string text, std::function<void(bool)> done) {
    calls.push_back("Save " + slot);
    // Kept whatever saveAnswer says. Load does not read it back: it answers with loadText.
    saved[slot] = std::move(text);
    if (saveAnswer) {
        Answer<bool>(later, std::move(done), *saveAnswer);
    }
}

void RecordingLeaderboard::ReportScore(std::string leaderboardId, int64_t score, std::function<void(bool)> done) {
    calls.push_back("ReportScore " + leaderboardId + " " + std::to_string(score));
    if (reportAnswer) {
        Answer<bool>(later, std::move(done), *reportAnswer);
    }
}

void RecordingLeaderboard::LoadScores(std::string leaderboardId, std::function<void(std::vector<LeaderboardScore>)> done) {
    calls.push_back("LoadScores " + leaderboardId);
    // The list is copied at the call, so changing scores afterwards does not alter an answer
    // already posted.
    Answer<std::vector<LeaderboardScore>>(later, std::move(done), scores);
}

void RecordingLeaderboard::Show(std::string leaderboardId) { calls.push_back("Show " + leaderboardId); }

}  // namespace engine
