#include "game/config/tables/ConfigGiftReward.h"

#include "engine/core/Random.h"
#include "game/core/hub/KvSystem.h"
#include "game/progression/rewards/EventController.h"
#include "game/ui/framework/GuiManager.h"

namespace holdout {

namespace {

constexpr float kFullChancePercent = 100.0f;

// Asks the running event, when the interface has one, whether this gift is an event item.
bool EventDropsItem() {
    if (!GuiManager::IsInstanceValid()) {
        return false;
    }
    const engine::Ref<EventController>& events = GuiManager::instance()->eventController;
    return events && events->DropEventItem();
}

}  // namespace

int giftdraw::RollBelowSum(float sumPercent) {
    return KvSystem::instance()->random.Next(0, static_cast<int>(sumPercent));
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
    if (EventDropsItem()) {
        return GetEventReward();
    }
    if (engine::Random::Range(0.0f, kFullChancePercent) >= percent) {
        return std::nullopt;
    }
    const ConfigGiftRewardRecord* row = GetRadomReward();
    return row ? std::optional(*row) : std::nullopt;
}

ConfigGiftRewardRecord ConfigGiftReward::GetEventReward() {
    ConfigGiftRewardRecord reward;
    reward.typeGiftReward = eTypeGiftReward::Event;
    reward.value = 1;
    return reward;
}

}  // namespace holdout
