#include "game/ui/battle/MainUIEvent.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "game/core/hub/KvSystem.h"
#include "game/player/controller/PlayerController.h"
#include "game/player/weapons/GunController.h"
#include "game/ui/battle/MainUIController.h"
#include "game/ui/framework/GuiManager.h"
#include "game/ui/screens/KvTutorialManager.h"

namespace holdout {

void MainUIEvent::UpdateTaget() {
    const KvSystem* hub = KvSystem::FindInstance();
    if (!hub || hub->curSceneID == SceneID::Map || !hub->player || !hub->player->gun) {
        return;
    }
    const GunController& gun = *hub->player->gun;
    const float size = gun.curRadius * 5.0f;
    if (std::isnan(size)) {
        engine::Log::Error("Wrong calculation !!! " + engine::text::FormatFloat(gun.curAccuracy) + " : " +
                           std::to_string(gun.minAccuracy) + " : " + std::to_string(gun.maxAccuracy) + " : " +
                           engine::text::FormatFloat(gun.curRadius));
        return;
    }
    targetSize = size;
}

void MainUIEvent::IGMBtnOnClick() {
    engine::Log::Info("弹出广告了");
    GuiManager::instance()->ShowPauseGame();
    KvSystem::instance()->SwitchState(GameState::GAME_STATE_IGM);
}

void MainUIEvent::Update() {
    if (!engine::Input::GetKeyDown(engine::Input::backKey)) {
        return;
    }
    // Only the battle screen's own handler: a holder made before the screen must not pause twice.
    const GuiManager* gui = GuiManager::FindInstance();
    if (!gui || !gui->mainUIController || gui->mainUIController->mainUIEvent.Get() != this) {
        return;
    }
    KvSystem* hub = KvSystem::FindInstance();
    if (!hub) {
        return;
    }
    std::erase_if(hub->listBtnBack, [](const engine::Ref<engine::GameObject>& entry) { return !entry; });
    if (hub->listBtnBack.empty() && hub->gameCurState == GameState::GAME_STATE_ACTION_PHRASE &&
        !KvTutorialManager::isTutorialPlay && !hub->isGameEnded && !hub->endBattle && !hub->isGameAskRevive &&
        !hub->isOpenIntroNewZombie) {
        IGMBtnOnClick();
    }
}

}  // namespace holdout
