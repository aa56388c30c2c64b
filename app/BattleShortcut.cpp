#include "app/BattleShortcut.h"

#include "engine/core/Application.h"
#include "game/core/hub/KvSystem.h"

namespace holdout::app {

namespace {

enum class Stage { StartMenu, Map, Done };

struct Shortcut {
    int battleID = 0;
    Stage stage = Stage::Done;
};

Shortcut& State() {
    static Shortcut shortcut;
    return shortcut;
}

// Checked at the end of each frame, once the hub has entered the frame's state.
void Step() {
    Shortcut& shortcut = State();
    KvSystem* hub = KvSystem::FindInstance();
    if (shortcut.stage == Stage::Done || !hub) {
        return;
    }
    if (shortcut.stage == Stage::StartMenu && hub->gameCurState == GameState::GAME_STATE_CHECK_SAVEGAME) {
        hub->SuperMenuPlay();
        shortcut.stage = Stage::Map;
    } else if (shortcut.stage == Stage::Map && hub->gameCurState == GameState::GAME_STATE_MAP) {
        hub->curMissionSelect = shortcut.battleID;
        hub->SwitchState(GameState::GAME_STATE_LOADING_SENCE);
        shortcut.stage = Stage::Done;
    }
}

}  // namespace

void PlayBattleAtStart(int battleID) {
    State() = {battleID, Stage::StartMenu};
    engine::Application::AddHook(engine::FramePhase::EndOfFrame, "BattleShortcut", Step);
}

}  // namespace holdout::app
