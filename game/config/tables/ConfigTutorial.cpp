#include "game/config/tables/ConfigTutorial.h"

#include <memory>

namespace holdout {

template class GConfigDataTable<TutorialConfig>;

void ConfigTutorial::OnDataLoaded() {
    RebuildIndexField<uint8_t>("idControl");
    RebuildIndexField<uint8_t>("step");
    stepEndPhase1 = 0;
}

TutorialConfig* ConfigTutorial::GetConfigByStep(uint8_t step) const {
    return IsFieldIndexed("step") ? FindRecordByIndex("step", step) : nullptr;
}

TutorialConfig* ConfigTutorial::GetConfigByIdControl(uint8_t idControl) const {
    return IsFieldIndexed("idControl") ? FindRecordByIndex("idControl", idControl) : nullptr;
}

int ConfigTutorial::GetEndTutoPhaseONE() {
    if (stepEndPhase1 != 0) {
        return stepEndPhase1;
    }
    for (const std::unique_ptr<TutorialConfig>& row : records()) {
        if (row->des.find("EndPhaseONE") != std::string::npos) {
            stepEndPhase1 = row->step;
            return stepEndPhase1;
        }
    }
    return GetEndTuto();
}

}  // namespace holdout
