/*
 * Searches the rows from the end, so with ascending fromRank the first match is the highest
 * threshold reached.
 */
#include "game/config/tables/ConfigMoneyHeadShot.h"

namespace holdout {

template class GConfigDataTable<ConfigMoneyHeadShotRecord>;

uint8_t ConfigMoneyHeadShot::GetGoldAtCombo(int32_t rank) const {
    for (auto row = records().rbegin(); row != records().rend(); ++row) {
        if ((*row)->fromRank <= rank) {
            return (*row)->gold;
        }
    }
    return 1;
}

}  // namespace holdout
