/*
 * Runs the revive offer from opening to outcome. Show freezes the zombies and starts a countdown
 * that Update drains; OkClick takes the price and revives the player, while CancleClick, also
 * called when the time runs out, ends the battle as lost. Both close the screen by name through
 * GuiManager. The static flags and those in KvSystem carry the offer's state to other code.
 */
#include "game/ui/screens/ReviveUI.h"

#include "engine/core/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/core/battle/Gameplay.h"
#include "game/core/framework/KvUtil.h"
#include "game/core/hub/KvSystem.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/player/controller/PlayerController.h"
#include "game/services/TrackingManager.h"
#include "game/ui/framework/GuiManager.h"

namespace holdout {

void ReviveUI::Start() {
    if (priceSP) {
        priceSP->SetText(std::to_string(price));
    }
    // Show opens the offer only while these two counts are equal. A refusal raises deadCound, say
    // from 0 to 1, so later calls of Show return at once; a paid revive leaves both alone.
    curShow = deadCound;
}

void ReviveUI::Show() {
    if (deadCound != curShow) {
        return;
    }
    isCheckAutoDie = true;
    currTime = timeAlive;
    CalculateRevive();
    isNeedPauseZB = true;
    PauseAllZombie();
    // Centred on the interface camera, wherever its controller placed it.
    transform().SetLocalPosition(engine::Vector3::zero());
    gameObject().SetActiveRecursively(true);
    if (Gameplay::IsInstanceValid()) {
        Gameplay::instance()->CountPlayerBehit = 0;
    }
    KvSystem::instance()->isGameAskRevive = true;
}

void ReviveUI::Hide() {
    gameObject().SetActiveRecursively(false);
    KvSystem::instance()->isGameAskRevive = false;
    // The offer is closed: a later notice of short money offers no revive.
    isUsingRevive = false;
}

void ReviveUI::Update() {
    if (!isCheckAutoDie) {
        return;
    }
    currTime -= engine::Time::deltaTime();
    if (timeBack) {
        // With 4 of 10 seconds left the bar is 0.4 * 642 = 256.8 wide, cut to 256.
        timeBack->SetWidth(static_cast<int>(currTime / timeAlive * maxWid));
    }
    if (currTime <= 0.0f) {
        CancleClick();
    }
}

void ReviveUI::CalculateRevive() {
    if (priceSP) {
        priceSP->SetText(KvUtil::GetStringFormatNum(price));
    }
}

void ReviveUI::OkClick() {
    isCheckAutoDie = false;
    isNeedPauseZB = false;
    isUsingRevive = true;
    KvSystem* hub = KvSystem::instance();
    // Exactly the price is enough. With less, this method leaves the offer open with its countdown
    // stopped, and isUsingRevive set until Hide clears it.
    if (hub->payMoney() < price) {
        GuiManager::instance()->ShowNotice();
        return;
    }
    hub->AddPayMoney(-price);
    GuiManager::instance()->Hide("reviveUIController");
    ResumeAllZombie();
    if (hub->player) {
        hub->player->Revive();
    }
    isUsingRevive = false;
    if (hub->trackingManager) {
        hub->trackingManager->RevivePurchased();
    }
}

void ReviveUI::CancleClick() {
    isCheckAutoDie = false;
    KvSystem* hub = KvSystem::instance();
    if (hub->player) {
        hub->player->CameraLose();
    }
    GuiManager::instance()->Hide("reviveUIController");
    deadCound += 1;
    // The offer declined, the battle is lost: ended before its result opens.
    hub->isGameEnded = true;
    GuiManager::instance()->Show("uiResultControl");
    if (hub->trackingManager) {
        hub->trackingManager->EndMission(BattleResult::LOST);
    }
}

namespace {

template <class Step>
void EachActiveZombie(Step step) {
    ZombiePoolManager* pool = KvSystem::instance()->zombilePool.Get();
    if (!pool) {
        return;
    }
    // Empty and inactive entries of the list are passed over. A step must not add or remove
    // entries while the list is walked.
    for (const engine::Ref<ZombieBase>& zombie : pool->zombiesSpawned) {
        if (zombie && zombie->gameObject().activeInHierarchy()) {
            step(*zombie);
        }
    }
}

}  // namespace

void ReviveUI::PauseAllZombie() {
    EachActiveZombie([](ZombieBase& zombie) { zombie.SetSlowMotion(0.0f); });
}

void ReviveUI::ResumeAllZombie() {
    EachActiveZombie([](ZombieBase& zombie) { zombie.ResumeSlowMotion(); });
}

}  // namespace holdout
