/*
 * Runs a scene change in stages: LoadToScene records the target and hands this object to the
 * transition, Begin picks the loading, Update advances it, and End clears up and raises the
 * closing events. The stages share step, which is -1 when idle and otherwise counts from 0 up to
 * the loading's number of steps. The progress methods read the same counter, and IsFinished turns
 * true once Step sets loadScene to End and raises endLoading.
 */
#include "game/ui/loading/LoadingManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/ui/UILabel.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigLoadingTip.h"
#include "game/core/hub/KvSystem.h"
#include "game/ui/framework/GuiManager.h"
#include "game/ui/loading/SceneLoadings.h"
#include "game/ui/screens/UiZombie3DController.h"

namespace holdout {

LoadingManager::LoadingManager() = default;

void LoadingManager::Start() {
    if (progressPanel) {
        lbcaption = progressPanel->curLoadLabel;
        progressPanel->gameObject().SetActive(false);
    }
}

void LoadingManager::SetCaption(const std::string& text) {
    if (progressPanel) {
        progressPanel->curLoadText = text;
    }
    if (lbcaption) {
        lbcaption->SetText(text);
    }
}

void LoadingManager::LoadToScene(SceneID scene) {
    loadScene = scene;
    KvSystem::instance()->curSceneID = scene;
    // Cleared before DoAction, or IsFinished would still answer for the previous loading.
    endLoading = false;
    if (TransitionManager* transition = TransitionManager::Instance()) {
        PrepareTip(scene);
        if (loadingCamera) {
            loadingCamera->SetActive(true);
        }
        transition->DoAction(this, true);
    }
    LoadingSceneStart.Raise();
}

// The plain dark fade for the map; other scenes show a tip when the tip table gives one.
void LoadingManager::PrepareTip(SceneID scene) {
    LoadingTipCotroller* tips = progressPanel ? progressPanel->loadingTipController.Get() : nullptr;
    if (!tips) {
        return;
    }
    ConfigLoadingTip* table = ConfigManager::instance().configLoadingTip.get();
    // The table is asked only for a scene other than the map; a missing table or a null record
    // hides the tip.
    const ConfigLoadingTipRecord* record = scene != SceneID::Map && table ? table->GetRecord() : nullptr;
    if (record) {
        tips->MyEnable(*record);
    } else {
        tips->MyDisable();
    }
}

void LoadingManager::Begin() {
    engine::Log::Info("Load Scene " + SceneIDName(loadScene));
    if (goTip) {
        goTip->SetActive(true);
    }
    // With End as the target IsFinished is already true, so no panel or loading is set up.
    if (loadScene == SceneID::End) {
        return;
    }
    if (progressPanel) {
        progressPanel->gameObject().SetActive(true);
        progressPanel->SetObject(this);
        if (touchToPlay) {
            touchToPlay->SetActive(false);
        }
        // Answers left from an earlier battle would let the next one skip its hold.
        isReady = false;
        isReady2 = false;
    }
    SelectLoading();
}

void LoadingManager::SelectLoading() {
    currentLoading.reset();
    if (loadScene == SceneID::Map) {
        // Asks the engine for the active scene because LoadToScene has already overwritten
        // curSceneID with the target. This relies on SceneID::Splash being equal to that scene's
        // index.
        if (engine::SceneLoader::activeSceneIndex() == static_cast<int>(SceneID::Splash)) {
            currentLoading = std::make_unique<FirstLoading>(this);
        } else {
            currentLoading = std::make_unique<MapLoading>(this);
        }
    } else if (IsBattleScene(loadScene)) {
        if (KvSystem::instance()->gameNextState == GameState::GAME_STATE_FASTLOGIN) {
            currentLoading = std::make_unique<FastLoginLoading>(this, loadScene);
        } else {
            currentLoading = MakePlaceLoading(this, loadScene);
        }
    }
    if (currentLoading) {
        step = 0;
    }
}

void LoadingManager::Update() { Step(); }

void LoadingManager::Step() {
    if (!currentLoading || step < 0) {
        return;
    }
    const int steps = currentLoading->numberLoadingSteps();
    // Reached one frame after the last step: with 100 steps, step 99 moves on to 100 and the next
    // frame ends here. currentLoading is kept because End still asks whether it was a battle.
    if (step >= steps) {
        step = -1;
        loadScene = SceneID::End;
        endLoading = true;
        return;
    }
    // Keeps a step's work from repeating while the last step is held, as the base Update records
    // the step. The record starts at 0, so the first call is for step 1.
    if (currentLoading->currentStep() < step) {
        currentLoading->Update(step);
    }
    if (step == steps - 1 && currentLoading->IsBattleLoading()) {
        HoldBeforeBattle();
    } else {
        ++step;
    }
    if (progressPanel) {
        progressPanel->UpdateAll();
    }
}

void LoadingManager::HoldBeforeBattle() {
    // Called once a frame during the hold, it passes two gates in order, isReady and then
    // isReady2, before the step moves on.
    if (!isReady) {
        UiZombie3DController* viewer = GuiManager::instance()->uiZombie3DController.Get();
        const bool preview = viewer && viewer->CheckPreview();
        if (touchToPlay) {
            // Edge-on, the button can be neither seen nor tapped.
            touchToPlay->transform().SetLocalEulerAngles(preview ? engine::Vector3(0, 90, 0) : engine::Vector3::zero());
            touchToPlay->SetActive(true);
        }
        // With a preview or no button there is no tap to wait for, so the first gate opens at
        // once.
        if (preview || !touchToPlay) {
            isReady = true;
        }
    } else if (!isReady2) {
        if (!isReviewZombies) {
            // The button's active state marks the first pass: it is switched off as the viewer
            // opens, so later frames just wait for IsReadyPlay2.
            isReady2 = true;
        } else if (!touchToPlay || touchToPlay->activeSelf()) {
            if (touchToPlay) {
                touchToPlay->SetActive(false);
            }
            if (progressPanel) {
                progressPanel->gameObject().SetActive(false);
            }
            if (goTip) {
                goTip->SetActive(false);
            }
            GuiManager::instance()->ShowZombieViewer();
        }
    } else {
        ++step;
    }
}

void LoadingManager::End() {
    if (progressPanel) {
        progressPanel->SetObject(nullptr);
        progressPanel->gameObject().SetActive(false);
        if (touchToPlay) {
            touchToPlay->SetActive(false);
        }
        isReady = false;
        isReady2 = false;
    }
    LoadingSceneEnd.Raise();
    // Must come before the reset below, which drops the loading being asked. Handlers run for one
    // battle and are then cleared; after a map loading they stay for the next battle.
    if (currentLoading && currentLoading->IsBattleLoading() && !OnLoadedBattle.empty()) {
        OnLoadedBattle.Raise();
        OnLoadedBattle.Clear();
    }
    currentLoading.reset();
    if (goTip) {
        goTip->SetActive(false);
    }
    if (loadingCamera) {
        loadingCamera->SetActive(false);
    }
}

float LoadingManager::GetProgress() {
    const int steps = currentLoading ? currentLoading->numberLoadingSteps() : 100;
    if (step < 0) {
        return 0.0f;
    }
    // Counts the current step as done: step 0 of 100 gives 0.01 and step 99 gives 1.0, so a held
    // battle already shows a full bar.
    return step < steps ? static_cast<float>(step + 1) / static_cast<float>(steps) : 1.0f;
}

ProgressableStatus LoadingManager::GetProgressStatus() {
    const int steps = currentLoading ? currentLoading->numberLoadingSteps() : 100;
    if (step < 0) {
        return ProgressableStatus::Pending;
    }
    // Finished lasts only while step equals steps; once Step resets it to -1 the status reads
    // Pending again.
    return step < steps ? ProgressableStatus::Running : ProgressableStatus::Finished;
}

}  // namespace holdout
