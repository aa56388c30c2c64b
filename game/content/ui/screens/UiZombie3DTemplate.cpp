// The zombie viewer, until it is built: its root and its component, above the input lock.

#include "game/ui/screens/UiZombie3D.h"

#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

namespace {
constexpr int kViewerPanelDepth = 106;
}

engine::GameObject* BuildUiZombie3D() {
    engine::GameObject* root = ScreenRoot("UiZombie3D", kViewerPanelDepth);
    root->AddComponent<UiZombie3D>();
    return root;
}

}  // namespace holdout::content
