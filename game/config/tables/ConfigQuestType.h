#pragma once
// The quest types and their hint texts.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct QuestTypeRecord {
    uint8_t questType = 0;
    std::string typeName;
    std::string desc;
    uint8_t questHintIDString = 0;  // text id of the hint

    static constexpr auto Columns() {
        using R = QuestTypeRecord;
        return std::tuple{
            Column("questType", &R::questType),
            Column("typeName", &R::typeName),
            Column("desc", &R::desc),
            Column("questHintIDString", &R::questHintIDString),
        };
    }
};

// The table reader is compiled once, in ConfigQuestType.cpp, not in every user.
extern template class GConfigDataTable<QuestTypeRecord>;

class ConfigQuestType : public GConfigDataTable<QuestTypeRecord> {
public:
    ConfigQuestType() : GConfigDataTable("ConfigQuestType") {}

    // Null for a type without a row.
    const QuestTypeRecord* GetQuest(uint8_t questType) const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
