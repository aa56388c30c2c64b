#pragma once
// Every interface template of the game in one list, by resource path ("Prefab/UI/" + name).
// A screen's builder lives at content/ui/<area>/<Screen>.cpp, beside its controller's folder
// ui/<area>/, and builds with the widget kit of content/Interface.h; its root goes under the
// interface root unless the screen is a manager of its own.

#include <span>
#include <string_view>

#include "engine/core/GameObject.h"

namespace holdout::content {

struct UiTemplate {
    std::string_view path;
    // Builds the screen and returns its root.
    engine::GameObject* (*build)();
};

// The first scene's in the order it places them (creation order is wake order), then the
// screens the manager makes on their first show.
std::span<const UiTemplate> UiTemplates();

// Registers every interface template with the engine's templates, so a path makes a copy.
void RegisterUiTemplates();

// Builds the screen of that path where a scene holds it: under its own name, awake at once.
// Nothing for a path the list does not have.
engine::GameObject* PlaceUi(std::string_view path);

// The builders, one file each.
engine::GameObject* BuildTransitionManager();
engine::GameObject* BuildLoadingManager();
engine::GameObject* BuildGuiManager();
engine::GameObject* BuildKvMessageBox();
engine::GameObject* BuildKvNofitication();
engine::GameObject* BuildSuperMenu();
engine::GameObject* BuildMainUIEvent();
engine::GameObject* BuildPauseGameUI();
engine::GameObject* BuildOptionController();
engine::GameObject* BuildReviveUI();
engine::GameObject* BuildUiZombie3D();
engine::GameObject* BuildGuiSpawnZombie();
engine::GameObject* BuildUIReplay();
engine::GameObject* BuildControlResult();
engine::GameObject* BuildUIShowHideModel();
engine::GameObject* BuildGuiMovingSetting();
engine::GameObject* BuildGuiPlayerSetting();
engine::GameObject* BuildGuiWaveCompleted();
engine::GameObject* BuildShotPopup();
engine::GameObject* BuildCombo();
engine::GameObject* BuildGift();
engine::GameObject* BuildRada();
engine::GameObject* BuildDialogNotEnough();
engine::GameObject* BuildDialogStarterPack();
engine::GameObject* BuildGuiSkipQuest();
engine::GameObject* BuildGuiSyncData();
engine::GameObject* BuildSaleUI();
engine::GameObject* BuildGuiAchievement();
engine::GameObject* BuildControlTimingGift();
engine::GameObject* BuildDailyBonusGui();
engine::GameObject* BuildGiftCodeEvent();
engine::GameObject* BuildCompareDataEvent();
engine::GameObject* BuildNotice();
engine::GameObject* BuildBigMap();
engine::GameObject* BuildPointOnMap();
engine::GameObject* BuildMapItem();
engine::GameObject* BuildKvTouchAction();
engine::GameObject* BuildPlayerBehit();

}  // namespace holdout::content
