#pragma once
// The variables of an animation state machine.

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct VariableDataRecord {
    std::string name;
    std::string type;  // value type

    static constexpr bool skipsCommentLines = true;

    static constexpr auto Columns() {
        using R = VariableDataRecord;
        return std::tuple{
            Column("name", &R::name),
            Column("type", &R::type),
        };
    }
};

// The table reader is compiled once, in VariableData.cpp, not in every user.
extern template class GConfigDataTable<VariableDataRecord>;

class VariableData : public GConfigDataTable<VariableDataRecord> {
public:
    VariableData() : GConfigDataTable("VariableData") {}

    // The first row of that name, or none.
    VariableDataRecord* GetConfigGunByName(std::string_view name) const;
    // A new list of all rows in file order.
    std::vector<VariableDataRecord*> GetListRecord() const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
