// The notice banner: a dark strip at the top of the screen with a coloured title line and a
// caption line, above every screen but the message box.

#include "game/services/KvNofitication.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

using engine::GameObject;

namespace {

constexpr int kBannerDepth = 105;
constexpr float kShownY = 290.0f;
constexpr float kHiddenY = 460.0f;

}  // namespace

GameObject* BuildKvNofitication() {
    GameObject* object = UiObject(InterfaceRoot(), "KvNofitication", {0, 0, 0});
    MakePanel(object, kBannerDepth);
    auto* banner = object->AddComponent<KvNofitication>();
    banner->thisPanel = object->GetComponent<engine::UIPanel>();
    banner->positionIn = UiObject(object, "PositionIn", {0, kShownY, 0});
    banner->positionOut = UiObject(object, "PositionOut", {0, kHiddenY, 0});
    GameObject* group = UiObject(object, "Group", {0, kHiddenY, 0});
    banner->group = group;
    AddPanel(group, "Plate", "ui_1103_Atlas", "panel_dark", 720, 110, {0, 0, 0}, kBannerDepth);
    banner->txtTitle = AddLabel(group, "Title", "", 30, {0, 22, 0}, kBannerDepth + 2);
    engine::UILabel* caption = AddLabel(group, "Caption", "", 24, {0, -22, 0}, kBannerDepth + 2);
    caption->SetLineWidth(680);
    caption->SetAlignment(engine::TextAlignment::Center);
    banner->txtCaption = caption;
    return object;
}

}  // namespace holdout::content
