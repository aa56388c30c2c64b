// The wave-completed banner: a dark band across the screen with its line.

#include "game/ui/battle/GuiWaveCompletedEvent.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

engine::GameObject* BuildGuiWaveCompleted() {
    engine::GameObject* root = ScreenRoot("GuiWaveCompleted", 40);
    auto* banner = root->AddComponent<GuiWaveCompletedEvent>();
    // A plain white sprite tinted black at 0.55 alpha gives the dimmed band. At 1400 wide it
    // overlaps a 1280 view by 60 on each side.
    engine::UISprite* band = AddPanel(root, "Back", "ui_1103_Atlas", "white", 1400, 120, {0, 120, 0}, 0);
    band->SetColor({0.0f, 0.0f, 0.0f, 0.55f});
    // Depth 2 keeps the line above the band at depth 0, and both share the height 120.
    banner->txtWaveCompleted = AddLocalizedLabel(root, "Text", GuiWaveCompletedEvent::kText, 64, {0, 120, 0}, 2);
    banner->txtWaveCompleted->SetColor({1.0f, 0.85f, 0.3f, 1.0f});
    return root;
}

}  // namespace holdout::content
