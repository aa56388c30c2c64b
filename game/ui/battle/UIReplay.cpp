/*
 * Restarts the running battle in place when the dialog's button is clicked: OnClick filters the
 * clicked object by name, ReplayClick resets the zombies, the battle and the player, and the
 * dialog then switches itself off.
 */
#include "game/ui/battle/UIReplay.h"

#include "engine/core/Log.h"
#include "game/core/battle/Gameplay.h"
#include "game/core/hub/KvSystem.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/player/controller/PlayerController.h"

namespace holdout {

const std::map<std::string, int>& UIReplay::Names() {
    static const std::map<std::string, int> names{{"OKBtn", 0}};
    return names;
}

void UIReplay::OnClick(engine::GameObject* clicked) {
    engine::Log::Info("OnClick !!!");
    // The order of the tests matters: at() throws for an unknown name, so contains() has to come
    // first.
    if (!clicked || !Names().contains(clicked->name()) || Names().at(clicked->name()) != 0) {
        return;
    }
    ReplayClick();
    gameObject().SetActive(false);
}

void UIReplay::ReplayClick() {
    KvSystem* hub = KvSystem::instance();
    // The old zombies are despawned before the waves are set up anew.
    if (hub->zombilePool) {
        hub->zombilePool->DeSpawnAll();
    }
    if (Gameplay::IsInstanceValid()) {
        Gameplay* battle = Gameplay::instance();
        battle->InitBattleData();
        battle->InitZombieWaves();
        battle->StartInitBattle();
        battle->currZombieActive = 0;
    }
    if (hub->player) {
        hub->player->Replay();
    }
}

}  // namespace holdout
