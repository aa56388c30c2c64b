/*
 * Shows and hides the notice and, while a revive offer is open, trades a fully watched rewarded
 * video for a revive that also resumes the zombies and closes the offer's screen.
 */
#include "game/ui/battle/NoticeControl.h"

#include "engine/platform/Advertising.h"
#include "engine/platform/Platform.h"
#include "game/core/hub/KvSystem.h"
#include "game/player/controller/PlayerController.h"
#include "game/services/TrackingManager.h"
#include "game/ui/framework/BuiltActions.h"
#include "game/ui/framework/GuiManager.h"
#include "game/ui/screens/ReviveUI.h"

namespace holdout {

void NoticeControl::ShowMe() {
    // Must come first: it switches on everything beneath the notice, which would bring back a
    // revive button hidden there.
    gameObject().SetActiveRecursively(true);
    if (btnRevive) {
        btnRevive->SetActive(BuiltActions::rewardedVideo && ReviveUI::isUsingRevive.get());
    }
}

void NoticeControl::OnReviveClick() {
    if (!ReviveUI::isUsingRevive.get()) {
        return;
    }
    engine::Ref<NoticeControl> self(this);
    engine::Platform::rewardedVideo().Show([self](engine::VideoResult result) {
        // The video ends later, when the notice may be gone or the offer closed, so both are
        // checked again.
        if (self && result == engine::VideoResult::Finished && ReviveUI::isUsingRevive.get()) {
            self->LookAD();
        }
    });
}

void NoticeControl::LookAD() {
    ReviveUI::isNeedPauseZB = false;
    ReviveUI::isUsingRevive = true;
    ResumeAllZombie();
    KvSystem* hub = KvSystem::instance();
    if (hub->player) {
        hub->player->Revive();
    }
    if (hub->trackingManager) {
        hub->trackingManager->RevivePurchased();
    }
    gameObject().SetActive(false);
    GuiManager::instance()->Hide("reviveUIController");
}

void NoticeControl::ResumeAllZombie() { ReviveUI::ResumeAllZombie(); }

}  // namespace holdout
