// The pause screen over the dimmed battle: resume, settings and exit, and the build's version
// in a corner.

#include "game/ui/screens/PauseGameUI.h"

#include <tuple>

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

using engine::GameObject;

namespace {

constexpr int kPauseDepth = 45;

}  // namespace

GameObject* BuildPauseGameUI() {
    GameObject* root = ScreenRoot("PauseGameUI", kPauseDepth);
    auto* pause = root->AddComponent<PauseGameUI>();
    // Keeps the battle's controls behind from the touches.
    engine::UISprite* dim = AddPanel(root, "Dim", "ui_1103_Atlas", "white", 8000, 8000, {0, 0, 0}, 0);
    dim->SetColor({0.0f, 0.0f, 0.0f, 0.6f});
    dim->AddHitBox();
    AddPanel(root, "Plate", "ui_1103_Atlas", "panel_dark", 520, 460, {0, 10, 0}, 1);
    AddLocalizedLabel(root, "Title", "PAUSED", 44, {0, 180, 0}, 4);
    AddLocalizedButton(root, "BtnResume", "Resume", 360, 76, {0, 80, 0}, [pause](GameObject*) { pause->OnResumeClick(); }, 3);
    AddLocalizedButton(root, "BtnSetting", "Settings", 360, 76, {0, -20, 0},
                       [pause](GameObject*) { pause->OnSettingCLick(); }, 3);
    AddLocalizedButton(root, "BtnExit", "Exit", 360, 76, {0, -120, 0}, [pause](GameObject*) { pause->OnExitClick(); }, 3);
    // In the bottom left corner, starting at their position: a new pivot keeps the drawn place.
    for (const auto& [name, y, label] : {std::tuple{"VersionNumber", -320.0f, &pause->versionNumber},
                                          std::tuple{"BuildNumber", -345.0f, &pause->buildNumber}}) {
        engine::UILabel* made = AddLabel(root, name, "", 20, {0, 0, 0}, 4);
        made->SetPivot(engine::UIPivot::Left);
        made->transform().SetLocalPosition({-620.0f, y, 0.0f});
        *label = made;
    }
    return root;
}

}  // namespace holdout::content
