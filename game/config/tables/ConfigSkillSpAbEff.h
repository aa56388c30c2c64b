#pragma once
// The visual effects of the six stages of each ability kind.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

// A stage's resource path is Folder followed by its name.
struct SkillSpAbEffConfig {
    uint8_t Type = 0;  // a Skill_Type
    std::string Folder;
    std::string Step1;
    std::string Step2;
    std::string Step3;
    std::string Step4;
    std::string Step5;
    std::string Step6;

    static constexpr int headerLines = 2;

    static constexpr auto Columns() {
        using R = SkillSpAbEffConfig;
        return std::tuple{
            Column("Type", &R::Type),
            Column("Folder", &R::Folder),
            Column("Step1", &R::Step1),
            Column("Step2", &R::Step2),
            Column("Step3", &R::Step3),
            Column("Step4", &R::Step4),
            Column("Step5", &R::Step5),
            Column("Step6", &R::Step6),
        };
    }
};

// The table reader is compiled once, in ConfigSkillSpAbEff.cpp, not in every user.
extern template class GConfigDataTable<SkillSpAbEffConfig>;

// Indexed by Type.
class ConfigSkillSpAbEff : public GConfigDataTable<SkillSpAbEffConfig> {
public:
    ConfigSkillSpAbEff() : GConfigDataTable("ConfigSkillSpAbEff") {}

    const RecordList& GetAllConfig() const { return records(); }
    const SkillSpAbEffConfig* GetSkillSpAbEff(uint8_t type) const;
    // The resource path of a stage (1 to 6) of an ability kind; empty for a kind without a row,
    // a stage outside 1 to 6 or a stage without a name.
    std::string GetSkillSpAbEff(int skillType, int step) const;
    // The stage's name, empty when it has none or the stage is outside 1 to 6.
    static const std::string& StepName(const SkillSpAbEffConfig& row, int step);

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
