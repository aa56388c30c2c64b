#pragma once
// The installation's settings that are not secret: the game and event servers, the page and
// store addresses, the gift-code bound, the request time-out and the leaderboard id. The
// shipped defaults hold unless settings.json in the data folder names a member; secrets
// never go here (ServiceKeys holds them).

#include <string>

namespace holdout {

struct GameSettings {
    static constexpr const char* fileName = "settings.json";

    // No game server is configured by default: requests then answer at once and nothing
    // leaves the machine.
    std::string serverHost;
    std::string serverPort = "8000";
    // "https" unless the installation says "http".
    std::string serverScheme = "https";
    std::string developmentHost;
    std::string developmentPort = "8000";
    std::string eventServerHost;
    std::string eventServerPort = "8002";
    std::string fanPageUrl = "https://www.example.com/holdout";
    std::string storeUrl = "https://play.example.com/store/apps/details?id=holdout";
    // Longest gift code accepted, in characters.
    int giftCodeMaxLength = 20;
    float requestTimeoutSeconds = 60.0f;
    std::string leaderboardId = "holdout_best_score";

    bool useHttp() const;

    // The settings in use, read on first use.
    static GameSettings& Current();
    // The defaults, then the file's members over them. A file that is not a JSON object or is
    // larger than 64 KiB, or a member of the wrong kind or outside its range (the gift-code
    // bound a whole number from 1 to 256, the time-out above 0 and at most an hour), is named
    // in a warning and leaves the defaults.
    static GameSettings Read();
    // Reads the file again (after the data folder changed).
    static void Reload();
};

}  // namespace holdout
