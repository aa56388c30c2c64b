#pragma once
// The icons shown on the map before any mission exists.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct DefaultIconConfig {
    uint8_t id = 0;
    uint8_t iconID = 0;  // a row of ConfigIconOnMapUI
    uint8_t nameMapID = 0;
    uint8_t idPosition = 0;

    static constexpr auto Columns() {
        using R = DefaultIconConfig;
        return std::tuple{
            Column("id", &R::id),
            Column("iconID", &R::iconID),
            Column("nameMapID", &R::nameMapID),
            Column("idPosition", &R::idPosition),
        };
    }
};

// The table reader is compiled once, in ConfigDefaultIcon.cpp, not in every user.
extern template class GConfigDataTable<DefaultIconConfig>;

class ConfigDefaultIcon : public GConfigDataTable<DefaultIconConfig> {
public:
    ConfigDefaultIcon() : GConfigDataTable("ConfigDefaultIcon") {}

    // One default icon per row, in file order.
    const RecordList& GetAllConfig() const { return records(); }

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
