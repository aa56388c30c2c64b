/*
 * Fills in each row's sound enumeration at load and finds the step for a combo.
 */
#include "game/config/tables/ConfigCombo.h"

namespace holdout {

template class GConfigDataTable<ConfigComboRecord>;

void ConfigCombo::OnDataLoaded() {
    RebuildIndexField<uint8_t>("ID");
    for (ConfigComboRecord& row : *this) {
        row.eSound = static_cast<EffectID>(row.sound);
    }
}

std::unique_ptr<ConfigComboRecord> ConfigCombo::GetGoldAtCombo(uint8_t combo) const {
    // Scanning from the back, steps from 2, 5 and 10 give a combo of 7 the step from 5.
    for (auto row = records().rbegin(); row != records().rend(); ++row) {
        if ((*row)->from <= combo) {
            return std::make_unique<ConfigComboRecord>(**row);
        }
    }
    return nullptr;
}

}  // namespace holdout
