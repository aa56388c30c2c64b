#pragma once
// The states of one animation set.

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct StateDataRecord {
    int32_t id = 0;  // position in the state array
    std::string name;
    int32_t animID = 0;  // id of the state's clip
    std::string type;  // kind, or kind "|" number

    static constexpr bool skipsCommentLines = true;

    static constexpr auto Columns() {
        using R = StateDataRecord;
        return std::tuple{
            Column("id", &R::id),
            Column("name", &R::name),
            Column("animID", &R::animID),
            Column("type", &R::type),
        };
    }
};

// The table reader is compiled once, in StateData.cpp, not in every user.
extern template class GConfigDataTable<StateDataRecord>;

class StateData : public GConfigDataTable<StateDataRecord> {
public:
    StateData() : GConfigDataTable("StateData") {}

    // The first row of that id, or none.
    StateDataRecord* GetConfigGunByID(int32_t ID) const;
    // The first row of that name, or none.
    StateDataRecord* GetConfigGunByName(std::string_view name) const;
    // A new list of all rows in file order.
    std::vector<StateDataRecord*> GetListRecord() const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
