#pragma once
// The controller of the comparison of the local and the cloud progress.

#include "game/ui/framework/GuiController.h"

namespace holdout {

class CompareDataEvent;

class CompareDataController : public GuiController {
public:
    engine::GameObject* Init() override;
    void Show(const GuiParams& params2) override;

    engine::Ref<CompareDataEvent> compareDataEvent;
};

}  // namespace holdout
