/*
 * Turns game states and scenes into readable names by using the enumeration value as an index into
 * a fixed table, with the bare number as the fallback.
 */
#include "game/core/hub/GameTypes.h"

#include <array>

namespace holdout {

std::string GameStateName(GameState state) {
    // The order must follow the values of GameState: an entry added in the middle of only one of
    // them shifts the later names.
    static const std::array<const char*, 10> names = {
        "GAME_STATE_NONE",       "GAME_STATE_SPLASH",         "GAME_STATE_CHECK_REQUIREMENT", "GAME_STATE_CHECK_SAVEGAME",
        "GAME_STATE_LOADING_MAP", "GAME_STATE_MAP",           "GAME_STATE_LOADING_SENCE",     "GAME_STATE_FASTLOGIN",
        "GAME_STATE_ACTION_PHRASE", "GAME_STATE_IGM"};
    const int value = static_cast<int>(state);
    // The range is checked before indexing, so a cast value such as 12 gives "12".
    return value >= 0 && value < static_cast<int>(names.size()) ? names[value] : std::to_string(value);
}

std::string SceneIDName(SceneID scene) {
    static const std::array<const char*, 8> names = {"Splash", "Map", "Hospital", "Bridge",
                                                     "Prison", "Subway_Station", "City_Corner", "End"};
    const int value = static_cast<int>(scene);
    return value >= 0 && value < static_cast<int>(names.size()) ? names[value] : std::to_string(value);
}

}  // namespace holdout
