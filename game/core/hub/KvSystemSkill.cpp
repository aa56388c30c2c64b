// The hub's skill totals: each branch's sum of the skill table's rows, made on first use and
// kept for the run, since the table does not change while the game runs.

#include "game/config/framework/ConfigManager.h"
#include "game/core/hub/KvSystem.h"

namespace holdout {

const SkillSpAbConfig& KvSystem::GetTotalSkillByBranch(int branch) {
    if (const auto found = dicSkillConfig.find(branch); found != dicSkillConfig.end()) {
        return found->second;
    }
    ConfigManager& registry = ConfigManager::instance();
    if (!registry.configSkillSpAb) {
        registry.Init();
    }
    SkillSpAbConfig total = registry.configSkillSpAb ? registry.configSkillSpAb->SumBranch(branch) : SkillSpAbConfig{};
    return dicSkillConfig.emplace(branch, total).first->second;
}

void KvSystem::AddConfig(SkillSpAbConfig& total, const SkillSpAbConfig& row) { ConfigSkillSpAb::AddConfig(total, row); }

}  // namespace holdout
