/*
 * Lets the player pick a zombie model quality: a choice moves the tick and is held in nextQuality,
 * and the hub learns of it only when OK is pressed. Clicks reach one handler, which looks the
 * control's name up in a table of actions.
 */
#include "game/ui/battle/GuiSpawnZombieEvent.h"

#include "game/core/hub/KvSystem.h"
#include "game/ui/framework/GuiManager.h"

namespace holdout {

void GuiSpawnZombieEvent::Start() {
    nextQuality = KvSystem::instance()->zombieQuality();
    // With None stored no box is touched, so the marks stay as they were.
    if (nextQuality != ZombieQuality::None) {
        Tick(nextQuality);
    }
}

void GuiSpawnZombieEvent::Tick(ZombieQuality quality) {
    auto set = [](const engine::Ref<engine::GameObject>& box, bool on) {
        if (box) {
            box->SetActive(on);
        }
    };
    set(cbHighPoly, quality == ZombieQuality::High);
    set(cbMidPoly, quality == ZombieQuality::Mid);
    set(cbLowPoly, quality == ZombieQuality::Low);
}

void GuiSpawnZombieEvent::SetQualityHigh() {
    Tick(ZombieQuality::High);
    nextQuality = ZombieQuality::High;
}

void GuiSpawnZombieEvent::SetQualityMid() {
    Tick(ZombieQuality::Mid);
    nextQuality = ZombieQuality::Mid;
}

void GuiSpawnZombieEvent::SetQualityLow() {
    Tick(ZombieQuality::Low);
    nextQuality = ZombieQuality::Low;
}

void GuiSpawnZombieEvent::Ok() {
    GuiManager::instance()->Hide("guiSpawnZombieController");
    KvSystem* hub = KvSystem::instance();
    // Only an unchanged choice brings the battle interface and its state back from here.
    if (nextQuality == hub->zombieQuality()) {
        GuiManager::instance()->Show("mainUIController");
        hub->SwitchState(GameState::GAME_STATE_ACTION_PHRASE);
    } else {
        hub->SetZombieQuality(nextQuality);
    }
}

void GuiSpawnZombieEvent::OnClick(engine::GameObject* clicked) {
    if (!clicked || clicked->name().empty()) {
        return;
    }
    // Filled at the first named click; the lambdas hold this, so the table must not outlive the
    // object.
    if (actions.empty()) {
        actions = {{"HighPoly", [this] { SetQualityHigh(); }},
                   {"MidPoly", [this] { SetQualityMid(); }},
                   {"LowPoly", [this] { SetQualityLow(); }},
                   {"BtnOK", [this] { Ok(); }}};
    }
    const auto found = actions.find(clicked->name());
    if (found != actions.end()) {
        found->second();
    }
}

}  // namespace holdout
