/*
 * Keeps a clock as a file time and splits a JSON answer into text fields. Awake starts the clock
 * from the device and builds the check's address when an event server host is set. Frame time then
 * collects in countTime until it makes a second. InitData replaces the clock's value but not
 * countTime, so a part second already collected carries over.
 */
#include "game/progression/cloud/ServerConfigManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Errors.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "game/services/GameSettings.h"

namespace holdout {

namespace {

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string Unquoted(std::string text) {
    while (!text.empty() && text.front() == '"') {
        text.erase(text.begin());
    }
    while (!text.empty() && text.back() == '"') {
        text.pop_back();
    }
    return text;
}

// The dump keeps a string's quotes, and an absent member gives the text null, just as a JSON null
// does.
std::string MemberText(const nlohmann::ordered_json& node, const char* name) {
    const auto member = node.find(name);
    return member == node.end() ? std::string("null") : member->dump();
}

}  // namespace

// Only the epoch is shifted; no time zone is applied.
int64_t ServerConfigManager::LocalFileTime(int64_t localTicks) { return localTicks - engine::Clock::FileTimeEpochTicks; }

void ServerConfigManager::Awake() {
    engine::DontDestroyOnLoad(&gameObject());
    lServerTime = LocalFileTime(engine::Clock::LocalNowTicks());
    const GameSettings& settings = GameSettings::Current();
    if (!settings.eventServerHost.empty()) {
        serverLink = std::string(settings.useHttp() ? "http://" : "https://") + settings.eventServerHost + ":" + settings.eventServerPort + "/checkConfig";
    }
}

void ServerConfigManager::CountTime() { CountTime(engine::Time::deltaTime()); }

void ServerConfigManager::CountTime(float frameSeconds) {
    countTime += frameSeconds;
    if (countTime >= 1.0f) {
        lServerTime += ticksPerSecond;
        // Subtracts instead of zeroing, so the remainder counts: 0.9 plus a 2.5 second frame
        // leaves 2.4, which later frames work off.
        countTime -= 1.0f;
    }
}

void ServerConfigManager::InitData(const std::string& answer) {
    data = answer;
    resultLevel1 = nlohmann::ordered_json::parse(Trimmed(answer));
    if (!resultLevel1.is_object()) {
        throw engine::FormatError("The configuration check's answer is not a JSON object");
    }
    commonconfig = MemberText(resultLevel1, "commonconfig");
    servertime = MemberText(resultLevel1, "servertime");
    // servertime keeps its JSON quotes, which the pattern does not have, so they come off for the
    // parse only. A throw here leaves lServerTime and eventconfig at their old values.
    const engine::DateTime time = engine::DateTime::Parse(Unquoted(servertime), serverTimePattern);
    lServerTime = LocalFileTime(time.ToTicks());
    eventconfig = MemberText(resultLevel1, "eventconfig");
}

}  // namespace holdout
