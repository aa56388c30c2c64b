#include "game/config/tables/ConfigSkillSpAb.h"

#include <memory>
#include <type_traits>

namespace holdout {

template class GConfigDataTable<SkillSpAbConfig>;

namespace {

template <class T>
T WrappingSum(T a, T b) {
    using Unsigned = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<Unsigned>(static_cast<Unsigned>(a) + static_cast<Unsigned>(b)));
}

}  // namespace

void ConfigSkillSpAb::OnDataLoaded() {
    RebuildIndexField<uint8_t>("skillId");
    dicData.clear();
}

std::string ConfigSkillSpAb::NodeKey(int tree, int branch, int leaf) {
    return std::to_string(tree) + "_" + std::to_string(branch) + "_" + std::to_string(leaf);
}

void ConfigSkillSpAb::FillData() {
    for (const std::unique_ptr<SkillSpAbConfig>& row : records()) {
        dicData[NodeKey(row->tree, row->branch, row->leaf)].insert_or_assign(row->level, row.get());
    }
}

const SkillSpAbConfig* ConfigSkillSpAb::GetFireSpAb(std::string_view key, int level) {
    if (dicData.find(key) == dicData.end()) {
        FillData();
    }
    const auto node = dicData.find(key);
    if (node == dicData.end()) {
        return nullptr;
    }
    const auto row = node->second.find(level);
    return row == node->second.end() ? nullptr : row->second;
}

const SkillSpAbConfig* ConfigSkillSpAb::GetFireSpAb(int tree, int branch, int leaf, int level) {
    return GetFireSpAb(NodeKey(tree, branch, leaf), level);
}

std::string ConfigSkillSpAb::GetSpAbDefaultData() const {
    std::string text;
    for (const std::unique_ptr<SkillSpAbConfig>& row : records()) {
        if (row->isDefault == 1) {
            text += NodeKey(row->tree, row->branch, row->leaf) + ":" + std::to_string(row->level) + ";";
        }
    }
    return text;
}

std::vector<const SkillSpAbConfig*> ConfigSkillSpAb::GetSpAbDefaultGraph() const {
    std::vector<const SkillSpAbConfig*> graph;
    for (const std::unique_ptr<SkillSpAbConfig>& row : records()) {
        if (row->level == 1) {
            graph.push_back(row.get());
        }
    }
    return graph;
}

void ConfigSkillSpAb::AddConfig(SkillSpAbConfig& total, const SkillSpAbConfig& row) {
    total.totalDam = WrappingSum(total.totalDam, row.totalDam);
    total.areaOfEffect = WrappingSum(total.areaOfEffect, row.areaOfEffect);
    total.numChain = WrappingSum(total.numChain, row.numChain);
    total.timeAlive = WrappingSum(total.timeAlive, row.timeAlive);
    total.damPerSecond = WrappingSum(total.damPerSecond, row.damPerSecond);
    total.specialEff = WrappingSum(total.specialEff, row.specialEff);
    total.HP = WrappingSum(total.HP, row.HP);
}

SkillSpAbConfig ConfigSkillSpAb::SumBranch(int branch) const {
    SkillSpAbConfig total;
    for (const std::unique_ptr<SkillSpAbConfig>& row : records()) {
        if (branch == 0 || (row->tree == 1 && row->branch == branch)) {
            AddConfig(total, *row);
        }
    }
    return total;
}

}  // namespace holdout
