/*
 * Feeds the loading screen from an object that reports progress: SetObject takes it and resets the
 * panel, UpdateProgress polls it and rebuilds the texts, and ShowValues copies them to the widgets
 * present. The observed object is held as a raw pointer, so it must outlive the polling. The tip
 * panel is switched separately.
 */
#include "game/ui/loading/UILoadingController.h"

#include <cmath>

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/config/tables/ConfigLoadingTip.h"
#include "game/core/framework/KvUtil.h"

namespace holdout {

void LoadingTipCotroller::MyEnable(const ConfigLoadingTipRecord& record) {
    gameObject().SetActiveRecursively(true);
    for (size_t i = 0; i < tip.size(); ++i) {
        if (tip[i]) {
            // ID 3 shows index 2 and hides the others; an ID outside the list hides them all.
            tip[i]->SetActiveRecursively(static_cast<size_t>(record.ID) == i + 1);
        }
    }
}

void LoadingTipCotroller::MyDisable() { gameObject().SetActiveRecursively(false); }

void UILoadingController::SetObject(IProgressable* object) {
    progress = 0.0f;
    caption = "Loading . . .";
    curStatus = ProgressableStatus::Pending;
    progressableObject = object;
    UpdateProgress();
    // UpdateProgress returns early on an unchanged 0 and Pending, so the reset texts are drawn
    // here.
    ShowValues();
}

void UILoadingController::UpdateProgress() {
    if (!progressableObject) {
        return;
    }
    const float value = progressableObject->GetProgress();
    const ProgressableStatus status = progressableObject->GetProgressStatus();
    if (value == progress && status == curStatus) {
        return;
    }
    progress = value;
    curStatus = status;
    percent = " ";
    // Rounded: a step's share in float falls just short of its whole figure (0.53 is 52.99...).
    caption = KvUtil::GetString(std::string("loading")) + " . . . [FF0000]" +
              std::to_string(std::lround(progress * 100.0f)) + "%";
    if (status == ProgressableStatus::Finished) {
        curLoadText.clear();
        // A repeated poll with equal figures has returned above and does not call this again.
        if (onDownloadFinished) {
            onDownloadFinished();
        }
    }
    ShowValues();
}

void UILoadingController::ShowValues() {
    if (progressBar) {
        progressBar->SetFillAmount(progress);
    }
    if (percentLabel) {
        percentLabel->SetText(percent);
    }
    if (captionLabel) {
        captionLabel->SetText(caption);
    }
    if (curLoadLabel) {
        curLoadLabel->SetText(curLoadText);
    }
}

}  // namespace holdout
