#pragma once
// The skill tree of the special abilities: one row per node and level.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct SkillSpAbConfig {
    uint8_t skillId = 0;
    uint8_t tree = 0;
    uint8_t branch = 0;  // for tree 1 the Skill_Type it feeds
    uint8_t leaf = 0;
    uint8_t level = 0;
    int32_t totalDam = 0;  // 0: the ability cannot be used
    uint16_t areaOfEffect = 0;  // radius in world units
    uint8_t numChain = 0;
    uint8_t timeAlive = 0;  // seconds
    uint8_t damPerSecond = 0;
    uint8_t specialEff = 0;
    uint16_t HP = 0;  // hit points added to the player
    int32_t isDefault = 0;  // 1: part of the starting skills
    std::string des;

    static constexpr auto Columns() {
        using R = SkillSpAbConfig;
        return std::tuple{
            Column("skillId", &R::skillId),
            Column("tree", &R::tree),
            Column("branch", &R::branch),
            Column("leaf", &R::leaf),
            Column("level", &R::level),
            Column("totalDam", &R::totalDam),
            Column("areaOfEffect", &R::areaOfEffect),
            Column("numChain", &R::numChain),
            Column("timeAlive", &R::timeAlive),
            Column("damPerSecond", &R::damPerSecond),
            Column("specialEff", &R::specialEff),
            Column("HP", &R::HP),
            Column("isDefault", &R::isDefault).EmptyAs(0),
            Column("des", &R::des),
        };
    }
};

// The table reader is compiled once, in ConfigSkillSpAb.cpp, not in every user.
extern template class GConfigDataTable<SkillSpAbConfig>;

// Indexed by skillId. The abilities do not read single rows: their strength is the sum of a
// branch's rows (SumBranch), whatever the player has reached, so the rows are authored as
// the total strength of each ability.
class ConfigSkillSpAb : public GConfigDataTable<SkillSpAbConfig> {
public:
    ConfigSkillSpAb() : GConfigDataTable("ConfigSkillSpAb") {}

    // The row of a node ("tree_branch_leaf") and level, or null. A key that the node map does
    // not know rebuilds the map first.
    const SkillSpAbConfig* GetFireSpAb(std::string_view key, int level);
    const SkillSpAbConfig* GetFireSpAb(int tree, int branch, int leaf, int level);
    // Files every row under its node key and level; a later row of the same node and level wins.
    void FillData();
    // "key:level;" for every starting row (isDefault 1), in file order.
    std::string GetSpAbDefaultData() const;
    // A new list of the rows of level 1, in file order.
    std::vector<const SkillSpAbConfig*> GetSpAbDefaultGraph() const;

    // The total of a branch: branch 0 sums every row, any other branch the rows of tree 1 with
    // that branch. Only the numbers of AddConfig are summed; every other field is 0.
    SkillSpAbConfig SumBranch(int branch) const;
    // Adds the row's numbers into the total, each in its field's own width: a byte sum past
    // 255 wraps, as do the wider ones past their range.
    static void AddConfig(SkillSpAbConfig& total, const SkillSpAbConfig& row);

    static std::string NodeKey(int tree, int branch, int leaf);

protected:
    void OnDataLoaded() override;

private:
    std::map<std::string, std::map<int, const SkillSpAbConfig*>, std::less<>> dicData;
};

}  // namespace holdout
