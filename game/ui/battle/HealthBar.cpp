/*
 * Stores the latest value and its kind, then sets the timer's deadline to now plus 2000 ms, or 100
 * ms for zero or less, so each call restarts the wait.
 */
#include "game/ui/battle/HealthBar.h"

#include "game/core/framework/KvUtil.h"
#include "game/effects/DestroyThisTimed.h"

namespace holdout {

void HealthBar::Show(ShowHPType type, float valueSlider) {
    shown = type;
    value = valueSlider;
    if (DestroyThisTimed* timer = GetComponent<DestroyThisTimed>()) {
        const int keep = valueSlider <= 0.0f ? kKeepEmptyMilliseconds : kKeepMilliseconds;
        timer->timeDestroy = KvUtil::GetNumberOfMiliSecondsFromMilestone() + keep;
    }
}

}  // namespace holdout
