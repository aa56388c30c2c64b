#pragma once
// The game core's shared enumerations: game states, map panels, scenes and quality levels.

#include <string>

#include "game/core/framework/ChosenLanguage.h"

namespace holdout {

enum class GameState {
    GAME_STATE_NONE = 0,
    GAME_STATE_SPLASH = 1,
    GAME_STATE_CHECK_REQUIREMENT = 2,
    GAME_STATE_CHECK_SAVEGAME = 3,
    GAME_STATE_LOADING_MAP = 4,
    GAME_STATE_MAP = 5,
    GAME_STATE_LOADING_SENCE = 6,
    GAME_STATE_FASTLOGIN = 7,
    GAME_STATE_ACTION_PHRASE = 8,
    GAME_STATE_IGM = 9,
};

// "GAME_STATE_MAP"; a value outside the enumeration is written as its number.
std::string GameStateName(GameState state);

enum class SubMapState {
    MAP_STATE_NONE = 0,
    MAP_STATE_BATLE = 1,
    MAP_STATE_TIMINGGIFT = 2,
    MAP_STATE_SHOP = 3,
    MAP_STATE_BANK = 4,
    MAP_STATE_QUEST = 5,
    MAP_STATE_ACHIEVEMENT = 6,
    MAP_STATE_EVENT = 7,
    MAP_CHOOSE_LEVEL = 8,
};

enum class SubCheckLoadDataState {
    CHECKLOADDATA_STATE_NONE = 0,
    CHECKLOADDATA_STATE_LOGIN = 1,
    CHECKLOADDATA_STATE_OPENCOMPAREDATA = 2,
    CHECKLOADDATA_STATE_LOADDATA = 3,
    CHECKLOADDATA_STATE_LOADSUCCESS = 4,
    CHECKLOADDATA_STATE_LOADFAILED = 5,
    CHECKLOADDATA_STATE_SAVEDATA = 6,
};

enum class CheckSaveLoadResult { SUCCESS = 1, FAILED = 2, CANCEL = 3 };

// The direction of a cloud check: the cloud copy over the record, or the record over it.
enum class SaveLoadType { SaveData = 1, LoadData = 2 };

enum class ZombieQuality { None = 0, High = 1, Mid = 2, Low = 3 };

enum class ModelLOD { Hi = 0, Med = 1, Lo = 2 };

// The value is also the engine's build index of the scene.
enum class SceneID {
    Splash = 0,
    Map = 1,
    Hospital = 2,
    Bridge = 3,
    Prison = 4,
    Subway_Station = 5,
    City_Corner = 6,
    End = 7,
};

std::string SceneIDName(SceneID scene);
inline bool IsBattleScene(SceneID scene) { return scene >= SceneID::Hospital && scene <= SceneID::City_Corner; }

}  // namespace holdout
