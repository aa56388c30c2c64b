/*
 * Ties each resource path to the function that builds its screen, through one constant table that
 * all the functions here read. RegisterUiTemplates hands every pair to the engine's template
 * registry, which then serves requests by path. PlaceUi goes round that registry and calls the
 * builder itself, so its lookup does not depend on registration having run. The table never
 * changes at run time, and PlaceUi keeps no record of what it built: asking twice for a path runs
 * its builder twice.
 */
#include "game/content/ui/UiTemplates.h"

#include <string>

#include "engine/resources/Templates.h"

namespace holdout::content {

namespace {

// The path is the lookup key and need not match the builder's name: "Prefab/UI/0GuiAchievement"
// keeps its leading 0.
constexpr UiTemplate kUiTemplates[] = {
    {"Prefab/UI/TransitionManager", BuildTransitionManager},
    {"Prefab/UI/LoadingManager", BuildLoadingManager},
    {"Prefab/UI/GuiManager", BuildGuiManager},
    {"Prefab/UI/KvMessageBox", BuildKvMessageBox},
    {"Prefab/UI/KvNofitication", BuildKvNofitication},
    {"Prefab/UI/SuperMenu", BuildSuperMenu},
    // The screens of the controllers, made on their first show.
    {"Prefab/UI/MainUIEvent", BuildMainUIEvent},
    {"Prefab/UI/PauseGameUI", BuildPauseGameUI},
    {"Prefab/UI/OptionController", BuildOptionController},
    {"Prefab/UI/ReviveUI", BuildReviveUI},
    {"Prefab/UI/UiZombie3D", BuildUiZombie3D},
    {"Prefab/UI/GuiSpawnZombie", BuildGuiSpawnZombie},
    {"Prefab/UI/UIReplay", BuildUIReplay},
    {"Prefab/UI/ControlResult", BuildControlResult},
    {"Prefab/UI/UIShowHideModel", BuildUIShowHideModel},
    {"Prefab/UI/GuiMovingSetting", BuildGuiMovingSetting},
    {"Prefab/UI/GuiPlayerSetting", BuildGuiPlayerSetting},
    {"Prefab/UI/GuiWaveCompleted", BuildGuiWaveCompleted},
    {"Prefab/UI/ShotPopup", BuildShotPopup},
    {"Prefab/UI/Combo", BuildCombo},
    {"Prefab/UI/Gift", BuildGift},
    {"Prefab/UI/Rada", BuildRada},
    {"Prefab/UI/DialogNotEnough", BuildDialogNotEnough},
    {"Prefab/UI/DialogStarterPack", BuildDialogStarterPack},
    {"Prefab/UI/GuiSkipQuest", BuildGuiSkipQuest},
    {"Prefab/UI/GuiSyncData", BuildGuiSyncData},
    {"Prefab/UI/SaleUI", BuildSaleUI},
    {"Prefab/UI/0GuiAchievement", BuildGuiAchievement},
    {"Prefab/UI/ControlTimingGift", BuildControlTimingGift},
    {"Prefab/UI/DailyBonusGui", BuildDailyBonusGui},
    {"Prefab/UI/GiftCodeEvent", BuildGiftCodeEvent},
    {"Prefab/UI/CompareDataEvent", BuildCompareDataEvent},
    {"Prefab/UI/Notice", BuildNotice},
    // The map screen, made once with the first map, and its points and picker buttons.
    {"Prefab/UI/BigMap", BuildBigMap},
    {"Prefab/UI/BigMap/PointOnMap", BuildPointOnMap},
    {"Prefab/UI/BigMap/MapItem", BuildMapItem},
    // Screens of the battle, made when first shown.
    {"Prefab/UI/KvTouchAction", BuildKvTouchAction},
    {"Prefab/UI/PlayerBehit", BuildPlayerBehit},
};

}  // namespace

// The span views the static table, so it stays valid for the whole run and callers must not expect
// a copy.
std::span<const UiTemplate> UiTemplates() { return kUiTemplates; }

void RegisterUiTemplates() {
    for (const UiTemplate& entry : kUiTemplates) {
        engine::Templates::Register(std::string(entry.path), entry.build);
    }
}

// Paths must match exactly, including case and the "Prefab/UI/" prefix. Callers have to allow for
// a null result.
engine::GameObject* PlaceUi(std::string_view path) {
    for (const UiTemplate& entry : kUiTemplates) {
        if (entry.path == path) {
            return entry.build();
        }
    }
    return nullptr;
}

}  // namespace holdout::content
