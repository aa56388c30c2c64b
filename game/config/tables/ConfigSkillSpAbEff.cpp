#include "game/config/tables/ConfigSkillSpAbEff.h"

#include <limits>

namespace holdout {

template class GConfigDataTable<SkillSpAbEffConfig>;

void ConfigSkillSpAbEff::OnDataLoaded() { RebuildIndexField<uint8_t>("Type"); }

const SkillSpAbEffConfig* ConfigSkillSpAbEff::GetSkillSpAbEff(uint8_t type) const {
    return IsFieldIndexed("Type") ? FindRecordByIndex("Type", type) : nullptr;
}

const std::string& ConfigSkillSpAbEff::StepName(const SkillSpAbEffConfig& row, int step) {
    static const std::string none;
    switch (step) {
        case 1: return row.Step1;
        case 2: return row.Step2;
        case 3: return row.Step3;
        case 4: return row.Step4;
        case 5: return row.Step5;
        case 6: return row.Step6;
        default: return none;
    }
}

std::string ConfigSkillSpAbEff::GetSkillSpAbEff(int skillType, int step) const {
    if (skillType < 0 || skillType > std::numeric_limits<uint8_t>::max()) {
        return {};
    }
    const SkillSpAbEffConfig* row = GetSkillSpAbEff(static_cast<uint8_t>(skillType));
    if (!row) {
        return {};
    }
    const std::string& name = StepName(*row, step);
    return name.empty() ? std::string() : row->Folder + name;
}

}  // namespace holdout
