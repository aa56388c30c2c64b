/*
 * Connects the replay dialog to the screen manager; Init fills uiReplay, which Show relies on.
 */
#pragma once
// The replay dialog's controller.

#include "game/ui/framework/GuiController.h"

namespace holdout {

class UIReplay;

class UIReplayControl : public GuiController {
public:
    engine::GameObject* Init() override;
    void Show(const GuiParams& params2) override;

    engine::Ref<UIReplay> uiReplay;
};

}  // namespace holdout
