#pragma once
// The icons of the points on the map.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct IconOnMapUIConfig {
    uint8_t iconID = 0;
    std::string funcAction;  // the map action of the point
    std::string type;  // "E", "M" or "H"
    std::string iconName;

    static constexpr auto Columns() {
        using R = IconOnMapUIConfig;
        return std::tuple{
            Column("iconID", &R::iconID),
            Column("funcAction", &R::funcAction),
            Column("type", &R::type),
            Column("iconName", &R::iconName),
        };
    }
};

class ConfigIconOnMapUI : public GConfigDataTable<IconOnMapUIConfig> {
public:
    ConfigIconOnMapUI() : GConfigDataTable("ConfigPointOnMap") {}
};

}  // namespace holdout
