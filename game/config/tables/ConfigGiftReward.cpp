/*
 * Decides what a dying zombie drops: an event item goes first, then a chance roll, then a weighted
 * draw over the table. The weighted draw needs sumPercent, which is set after loading.
 */
#include "game/config/tables/ConfigGiftReward.h"

#include "engine/core/Random.h"
#include "game/core/framework/SharedRandom.h"
#include "game/progression/rewards/EventController.h"

namespace holdout {

template class GConfigDataTable<ConfigGiftRewardRecord>;

namespace {

constexpr float kFullChancePercent = 100.0f;

}  // namespace

int giftdraw::RollBelowSum(float sumPercent) {
    // The cast drops the fraction: weights summing to 99.5 give rolls 0 to 98.
    return SharedRandom::Get().Next(0, static_cast<int>(sumPercent));
}

void ConfigGiftReward::OnDataLoaded() {
    RebuildIndexField<uint8_t>("ID");
    sumPercent = giftdraw::PrepareRows(*this);
}

ConfigGiftRewardRecord* ConfigGiftReward::GetRadomReward() const {
    if (isEmpty()) {
        return nullptr;
    }
    return GetRewardAtRoll(giftdraw::RollBelowSum(sumPercent));
}

std::optional<ConfigGiftRewardRecord> ConfigGiftReward::GetRadomZombieGiftReward(float percent) const {
    if (EventController::RunningEventDropsItem()) {
        return GetEventReward();
    }
    // A percent of 0 gives nothing, since the roll is at least 0.
    if (engine::Random::Range(0.0f, kFullChancePercent) >= percent) {
        return std::nullopt;
    }
    const ConfigGiftRewardRecord* row = GetRadomReward();
    // Returned as a copy, so the caller can set its position without changing the table.
    return row ? std::optional(*row) : std::nullopt;
}

ConfigGiftRewardRecord ConfigGiftReward::GetEventReward() {
    ConfigGiftRewardRecord reward;
    reward.typeGiftReward = eTypeGiftReward::Event;
    reward.value = 1;
    return reward;
}

}  // namespace holdout
