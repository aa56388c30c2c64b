#pragma once
// The player's record: progress and settings of the one local player.

#include <string>

namespace holdout {

class UserData {
public:
    bool isSynchonized = false;
    int levelQuestMission = 0;
    int tutorialStep = 1;
    float sensitivity = 1.0f;
    int langUse = 1;
    std::string countryCode;
};

}  // namespace holdout
