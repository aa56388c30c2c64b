#pragma once
// The wave-completed banner until it is built: it keeps the wave it was shown for.

#include "engine/core/GameObject.h"

namespace holdout {

class GuiWaveCompletedEvent : public engine::Behaviour {
public:
    void Show(int waveNumber) {
        lastWave = waveNumber;
        ++shows;
    }

    int lastWave = 0;
    int shows = 0;
};

}  // namespace holdout
