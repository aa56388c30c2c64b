#pragma once
// The event server's configuration check and the game's running clock. The clock starts at
// the device's local time and moves in whole seconds of play; an answer of the check sets it.
// Nothing fetches the check: the clock runs from the device clock.

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/framework/SingletonMono.h"

namespace holdout {

class ServerConfigManager : public SingletonMono<ServerConfigManager> {
public:
    static constexpr const char* serverTimePattern = "yyyy/MM/dd HH:mm:ss";
    static constexpr int64_t ticksPerSecond = 10'000'000;

    // Takes an answer of the check apart. Throws on a text that is not JSON or a server time
    // not of the pattern; the fields set before the failing step keep their new values.
    void InitData(const std::string& answer);
    // Adds the frame's time; each whole second collected moves the clock one second on, at
    // most one a frame.
    void CountTime();
    void CountTime(float frameSeconds);
    // The local time as a file time (100-ns units since 1601).
    static int64_t LocalFileTime(int64_t localTicks);

    void Awake() override;
    void Update() override { CountTime(); }

    std::string serverLink;
    std::string data;
    std::string commonconfig;
    std::string servertime;
    int64_t lServerTime = 0;
    std::string eventconfig;
    nlohmann::ordered_json resultLevel1;
    nlohmann::ordered_json resultLevel2;
    nlohmann::ordered_json resultLevel3;
    float countTime = 0.0f;
};

}  // namespace holdout
