#pragma once
// The controller of the viewer of new zombie kinds before a battle. Until the viewer is built
// there is never anything new to preview.

#include <vector>

#include "game/ui/framework/GuiController.h"
#include "game/ui/screens/PreviewZBInfo.h"

namespace holdout {

class UiZombie3D;

class UiZombie3DController : public GuiController {
public:
    engine::GameObject* Init() override;
    void Show(const GuiParams& params2) override;
    void Hide(const GuiParams& params2) override;
    // Whether the selected mission has new zombie kinds to preview.
    bool CheckPreview();

    engine::Ref<UiZombie3D> uiZombie3D;
    std::vector<PreviewZBInfo> listIFZB;
    bool reCheck = false;
};

}  // namespace holdout
