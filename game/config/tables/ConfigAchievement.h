#pragma once
// The achievements: what is counted, how many, and the reward.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct AchievementRecord {
    int32_t achievementId = 0;
    uint16_t nameId = 0;
    uint16_t descId = 0;
    uint8_t objectiveType = 0;  // an AchievementType
    int32_t _counter = 0;  // base target count
    uint8_t IdObject = 0;
    int32_t IdObjectName = 0;
    uint8_t rewardGold = 0;  // payMoney
    std::string iconName;
    uint8_t skull = 0;
    bool isFeedFB = false;
    int32_t feedFBPayMoney = 0;
    int32_t loop = 0;  // 0: reached once; else the target rises by this per repetition

    // The target: _counter, raised by `loop` for each repetition in the player's data, and at
    // least 1, for a repeating row.
    int32_t counter() const;
    void SetCounter(int32_t value) { _counter = value; }

    static constexpr auto Columns() {
        using R = AchievementRecord;
        return std::tuple{
            Column("achievementId", &R::achievementId),
            Column("nameId", &R::nameId),
            Column("descId", &R::descId),
            Column("objectiveType", &R::objectiveType),
            Column("_counter", &R::_counter),
            Column("IdObject", &R::IdObject).EmptyAs(0),
            Column("IdObjectName", &R::IdObjectName).EmptyAs(0),
            Column("rewardGold", &R::rewardGold),
            Column("iconName", &R::iconName),
            Column("skull", &R::skull),
            Column("isFeedFB", &R::isFeedFB).EmptyAs(false),
            Column("feedFBPayMoney", &R::feedFBPayMoney).EmptyAs(0),
            Column("loop", &R::loop).EmptyAs(0),
        };
    }
};

// The table reader is compiled once, in ConfigAchievement.cpp, not in every user.
extern template class GConfigDataTable<AchievementRecord>;

class ConfigAchievement : public GConfigDataTable<AchievementRecord> {
public:
    ConfigAchievement() : GConfigDataTable("ConfigAchievement") {}

    const AchievementRecord* GetAchievement(int32_t achievementId) const;
    int CountAchievementByType(int32_t type) const;
    // The first row of the kind in file order, or none.
    const AchievementRecord* GetFirsttAchievementByType(int32_t type) const;
    // The kinds of the rows, each once, in order of first appearance.
    std::vector<int32_t> ListOfAchievementType() const;
    // What follows a claimed achievement: the first later row of its kind in file order whose
    // id is greater; none at the end of a chain that does not repeat. A repeating row at the
    // end of its chain comes back itself with its target raised: its repetition count in the
    // player's data grows by one and it leaves the claimed ids.
    const AchievementRecord* GetNextAchievementById(int32_t achievementId) const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
