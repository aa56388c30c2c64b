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

// The table reader is compiled once, in ConfigTutorial.cpp, not in every user.
extern template class GConfigDataTable<TutorialConfig>;

// Indexed by idControl and by step. The row count sets the tutorial's end: a player whose
// step has reached GetEndTuto has finished it (and only then may a first play save).
class ConfigTutorial : public GConfigDataTable<TutorialConfig> {
public:
    ConfigTutorial() : GConfigDataTable("ConfigTutorial") {}

    const RecordList& GetAllConfig() const { return records(); }
    // The first row of that step or control, or null. The tutorial writes a row's delay once
    // it has waited, so rows are handed out writable.
    TutorialConfig* GetConfigByStep(uint8_t step) const;
    TutorialConfig* GetConfigByIdControl(uint8_t idControl) const;
    // The step after the last: the number of rows + 1.
    int GetEndTuto() const { return count() + 1; }
    // The step of the first row whose des holds "EndPhaseONE", remembered once found (a step
    // of 0 is never remembered); GetEndTuto when no row has it.
    int GetEndTutoPhaseONE();

protected:
    void OnDataLoaded() override;

private:
    int stepEndPhase1 = 0;
};

}  // namespace holdout
