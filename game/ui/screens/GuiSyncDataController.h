#pragma once
// The cloud synchronisation screen's controller: which way, and whether the start menu opened it.

#include "game/ui/framework/GuiController.h"

namespace holdout {

class GuiSyncDataEvent;

class GuiSyncDataController : public GuiController {
public:
    engine::GameObject* Init() override;
    void Show(const GuiParams& params2) override;

    engine::Ref<GuiSyncDataEvent> guiSyncDataEvent;
};

}  // namespace holdout
