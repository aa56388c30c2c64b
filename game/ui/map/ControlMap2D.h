#pragma once
// The map screen, as far as the hub and the screen manager drive it today: the big map closes,
// it holds the quest screen, and its option button opens the options screen.

#include "engine/core/GameObject.h"

namespace holdout {

class BoTextureDu;
class GuiQuestEvent;

class ControlMap2D : public engine::Behaviour {
public:
    void Hide();
    void OnOptionClick();
    // The map's controls live under the interface root, which outlasts the map: they go with it.
    void OnDestroy() override;

    engine::Ref<GuiQuestEvent> guiQuestEvent;
    // The map's loading picture, whose textures go while a battle runs.
    engine::Ref<BoTextureDu> botexture;
    engine::Ref<engine::GameObject> mapControls;
};

}  // namespace holdout
