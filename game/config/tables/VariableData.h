#pragma once
// The variables of an animation state machine.

#include <cstdint>
#include <string>
#include <tuple>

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

class VariableData : public GConfigDataTable<VariableDataRecord> {
public:
    VariableData() : GConfigDataTable("VariableData") {}
};

}  // namespace holdout
