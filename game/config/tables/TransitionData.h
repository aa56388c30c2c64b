#pragma once
// The transitions between the states of one animation set.

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct TransitionDataRecord {
    int32_t id = 0;
    int32_t sourceStateID = 0;
    int32_t destStateID = 0;
    std::string condition;
    std::string playMode;
    float fadeLength = 0.0f;  // cross-fade seconds

    static constexpr bool skipsCommentLines = true;

    static constexpr auto Columns() {
        using R = TransitionDataRecord;
        return std::tuple{
            Column("id", &R::id),
            Column("sourceStateID", &R::sourceStateID),
            Column("destStateID", &R::destStateID),
            Column("condition", &R::condition),
            Column("playMode", &R::playMode),
            Column("fadeLength", &R::fadeLength),
        };
    }
};

// The table reader is compiled once, in TransitionData.cpp, not in every user.
extern template class GConfigDataTable<TransitionDataRecord>;

class TransitionData : public GConfigDataTable<TransitionDataRecord> {
public:
    TransitionData() : GConfigDataTable("TransitionData") {}

    // The first row of that id, or none.
    TransitionDataRecord* GetConfigGunByID(int32_t ID) const;
    // A new list of all rows in file order.
    std::vector<TransitionDataRecord*> GetListRecord() const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
