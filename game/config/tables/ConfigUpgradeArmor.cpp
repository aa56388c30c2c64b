#include "game/config/tables/ConfigUpgradeArmor.h"

#include <algorithm>

namespace holdout {

template class GConfigDataTable<ConfigUpgradeArmorRecord>;

namespace {

constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

int32_t OrMaxWhenOutOfRange(int64_t value) { return value < 0 || value > kInt32Max ? kInt32Max : static_cast<int32_t>(value); }

}  // namespace

void ConfigUpgradeArmor::OnDataLoaded() {
    if (configLoop) {
        retiredRows.push_back(std::move(configLoop));
    }
    for (auto& [level, row] : dicConfigLoop) {
        retiredRows.push_back(std::move(row));
    }
    dicConfigLoop.clear();
    RecordList& rows = editableRecords();
    const auto loop = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row->level == 0; });
    if (loop != rows.end()) {
        configLoop = std::move(*loop);
        rows.erase(loop);
    }
    RebuildIndexField<int32_t>("level");
}

const ConfigUpgradeArmorRecord* ConfigUpgradeArmor::FindListed(int32_t level) const {
    return !isEmpty() && IsFieldIndexed("level") ? FindRecordByIndex("level", level) : nullptr;
}

const ConfigUpgradeArmorRecord* ConfigUpgradeArmor::GetConfig(int32_t level) {
    if (const ConfigUpgradeArmorRecord* listed = FindListed(level)) {
        return listed;
    }
    const auto derived = dicConfigLoop.find(level);
    if (derived != dicConfigLoop.end()) {
        return derived->second.get();
    }
    // Rows are numbered from 1 without gaps, so the last listed row is keyed by their count.
    const int32_t last = count();
    const ConfigUpgradeArmorRecord* base = FindListed(last);
    if (!base) {
        return nullptr;
    }
    auto row = std::make_unique<ConfigUpgradeArmorRecord>(base->CloneMe());
    row->level = level;
    if (configLoop) {
        const int64_t extra = static_cast<int64_t>(level) - last;
        row->valueArmor = OrMaxWhenOutOfRange(base->valueArmor + configLoop->valueArmor * extra);
        row->price = OrMaxWhenOutOfRange(base->price + configLoop->price * extra);
    }
    return dicConfigLoop.emplace(level, std::move(row)).first->second.get();
}

}  // namespace holdout
