/*
 * Draws route gifts by weight with the giftdraw helpers shared with ConfigGiftReward, but without
 * event items. Loading sets sumPercent, which the draw needs.
 */
#include "game/config/tables/ConfigGiftRouteReward.h"

#include "game/core/framework/SharedRandom.h"

namespace holdout {

template class GConfigDataTable<ConfigGiftRouteRewardRecord>;

namespace {
constexpr int kRollLimit = 100;
}

void ConfigGiftRouteReward::OnDataLoaded() {
    RebuildIndexField<int32_t>("ID");
    sumPercent = giftdraw::PrepareRows(*this);
}

ConfigGiftRouteRewardRecord* ConfigGiftRouteReward::GetRadomReward() const {
    if (isEmpty()) {
        return nullptr;
    }
    return GetRewardAtRoll(giftdraw::RollBelowSum(sumPercent));
}

ConfigGiftRouteRewardRecord* ConfigGiftRouteReward::GetRadomZombieGiftReward(int percent) const {
    // A negative percent gives nothing, while 99 or more goes on to the weighted draw every time.
    if (percent < SharedRandom::Get().Next(0, kRollLimit)) {
        return nullptr;
    }
    return GetRadomReward();
}

}  // namespace holdout
