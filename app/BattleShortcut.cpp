#include "app/BattleShortcut.h"

#include <cstdio>
#include <string>

#include "engine/core/Application.h"
#include "game/core/hub/KvSystem.h"

namespace holdout::app {

namespace {

enum class Stage { StartMenu, Map, Done };

struct Shortcut {
    int battleID = 0;
    Stage stage = Stage::Done;
    bool refused = false;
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
        shortcut.stage = Stage::Done;
        hub->curMissionSelect = shortcut.battleID;
        // The command line asked for this battle alone: one that cannot be played ends the run
        // here, before its loading, rather than leaving the player on the map.
        const std::string reason = hub->WhyMissionCannotBePlayed(hub->GetCurMissionSelect());
        if (!reason.empty()) {
            std::fprintf(stderr, "holdout: --battle %d: this mission cannot be played: %s\n", shortcut.battleID,
                         reason.c_str());
            shortcut.refused = true;
            engine::Application::Quit();
            return;
        }
        hub->SwitchState(GameState::GAME_STATE_LOADING_SENCE);
    }
}

}  // namespace

void PlayBattleAtStart(int battleID) {
    State() = {battleID, Stage::StartMenu, false};
    engine::Application::AddHook(engine::FramePhase::EndOfFrame, "BattleShortcut", Step);
}

bool BattleRefused() { return State().refused; }

}  // namespace holdout::app
