#pragma once
// The quests.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct QuestRecord {
    int32_t questId = 0;
    uint16_t descId = 0;
    uint8_t questType = 0;  // a row of ConfigQuestType
    int32_t _counter = 0;  // base objective count
    int16_t idObject = 0;
    uint16_t idObjectName = 0;
    uint8_t skull = 0;
    int32_t loop = 0;  // objective growth per completed round; 0: no repeat
    int32_t battleSkip = 0;
    uint16_t costSkip = 0;
    uint8_t idBoost = 0;
    std::string iconBoost;
    uint16_t numBoost = 0;

    // The objective: _counter, grown by loop for each round of this quest the player completed.
    int32_t counter() const;
    void SetCounter(int32_t value) { _counter = value; }
    // The objective after the given number of completed rounds: _counter when the quest does not
    // repeat, else _counter + rounds * loop and at least 1.
    int32_t CounterAfterRounds(int32_t rounds) const;

    static constexpr auto Columns() {
        using R = QuestRecord;
        return std::tuple{
            Column("questId", &R::questId),
            Column("descId", &R::descId).EmptyAs(0),
            Column("questType", &R::questType),
            Column("_counter", &R::_counter),
            Column("idObject", &R::idObject).EmptyAs(-1),
            Column("idObjectName", &R::idObjectName).EmptyAs(0),
            Column("skull", &R::skull).EmptyAs(1),
            Column("loop", &R::loop).EmptyAs(0),
            Column("battleSkip", &R::battleSkip),
            Column("costSkip", &R::costSkip),
            Column("idBoost", &R::idBoost).EmptyAs(0),
            Column("iconBoost", &R::iconBoost),
            Column("numBoost", &R::numBoost).EmptyAs(0),
        };
    }
};

// The table reader is compiled once, in ConfigQuest.cpp, not in every user.
extern template class GConfigDataTable<QuestRecord>;

class ConfigQuest : public GConfigDataTable<QuestRecord> {
public:
    ConfigQuest() : GConfigDataTable("ConfigQuest") {}

    // Null for an id without a row.
    QuestRecord* GetQuest(int32_t questId) const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
