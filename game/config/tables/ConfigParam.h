#pragma once
// Named numeric parameters by id: the zombie speed classes, the zombie buff and the first
// boss each have a table of them.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct Param {
    int32_t paramId = 0;
    std::string name;
    float value = 0.0f;

    static constexpr bool skipsCommentLines = true;

    static constexpr auto Columns() {
        using R = Param;
        return std::tuple{
            Column("paramId", &R::paramId),
            Column("name", &R::name),
            Column("value", &R::value),
        };
    }
};

// The table reader is compiled once, in ConfigParam.cpp, not in every user.
extern template class GConfigDataTable<Param>;

class ConfigParam : public GConfigDataTable<Param> {
public:
    ConfigParam() : GConfigDataTable("ConfigParam") {}

    // The value of the row; 0 when no row has the id.
    float GetValue(int32_t paramId) const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
