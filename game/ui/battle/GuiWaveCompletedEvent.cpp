/*
 * Records the wave number and, when the label is set, fills it with the fixed text from
 * KvUtil::GetString.
 */
#include "game/ui/battle/GuiWaveCompletedEvent.h"

#include "engine/ui/UILabel.h"
#include "game/core/framework/KvUtil.h"

namespace holdout {

void GuiWaveCompletedEvent::Show(int waveNumber) {
    lastWave = waveNumber;
    if (txtWaveCompleted) {
        txtWaveCompleted->SetText(KvUtil::GetString(std::string(kText)));
    }
}

}  // namespace holdout
