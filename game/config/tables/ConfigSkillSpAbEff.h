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

class ConfigSkillSpAbEff : public GConfigDataTable<SkillSpAbEffConfig> {
public:
    ConfigSkillSpAbEff() : GConfigDataTable("ConfigSkillSpAbEff") {}
};

}  // namespace holdout
