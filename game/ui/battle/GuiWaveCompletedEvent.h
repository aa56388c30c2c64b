#pragma once
// The wave-completed banner: one line of text; the wave number is not shown.

#include "engine/core/GameObject.h"

namespace engine {
class UILabel;
}

namespace holdout {

class GuiWaveCompletedEvent : public engine::Behaviour {
public:
    static constexpr const char* kText = "WAVE COMPLETED !";

    void Show(int waveNumber);

    engine::Ref<engine::UILabel> txtWaveCompleted;
    // The wave it was last shown for.
    int lastWave = 0;
};

}  // namespace holdout
