#pragma once
// The steps of the tutorial.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct TutorialConfig {
    uint8_t step = 0;
    uint8_t idControl = 0;  // the control the step points at
    uint8_t useCount = 0;  // 0: no limit
    uint8_t delay = 0;  // seconds before the step shows
    uint8_t isPause = 0;
    uint8_t isShowNext = 0;
    std::string sideText;
    std::string sideFinger;
    std::string sideBtnNext;  // T, B, R or L
    uint8_t showNextScene = 0;
    uint8_t isWaitSignalNPC = 0;
    std::string stringTip;
    std::string image;
    std::string des;  // "NPC talk", "EndPhaseONE" marks

    static constexpr auto Columns() {
        using R = TutorialConfig;
        return std::tuple{
            Column("step", &R::step),
            Column("idControl", &R::idControl),
            Column("useCount", &R::useCount),
            Column("delay", &R::delay),
            Column("isPause", &R::isPause),
            Column("isShowNext", &R::isShowNext),
            Column("sideText", &R::sideText),
            Column("sideFinger", &R::sideFinger),
            Column("sideBtnNext", &R::sideBtnNext),
            Column("showNextScene", &R::showNextScene),
            Column("isWaitSignalNPC", &R::isWaitSignalNPC),
            Column("stringTip", &R::stringTip),
            Column("image", &R::image),
            Column("des", &R::des),
        };
    }
};

class ConfigTutorial : public GConfigDataTable<TutorialConfig> {
public:
    ConfigTutorial() : GConfigDataTable("ConfigTutorial") {}
};

}  // namespace holdout
