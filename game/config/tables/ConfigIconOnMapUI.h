#pragma once
// The icons of the points on the map.

#include <cstdint>
#include <string>
#include <tuple>
#include <string_view>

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

// The table reader is compiled once, in ConfigIconOnMapUI.cpp, not in every user.
extern template class GConfigDataTable<IconOnMapUIConfig>;

class ConfigIconOnMapUI : public GConfigDataTable<IconOnMapUIConfig> {
public:
    ConfigIconOnMapUI() : GConfigDataTable("ConfigPointOnMap") {}

    // Null for an id without a row.
    const IconOnMapUIConfig* GetConfigByID(uint8_t iconID) const;
    // The iconID of the first row of the type, in file order; 0 when none has it. Despite the
    // name nothing is drawn: the map always shows the first icon of a difficulty.
    uint8_t GetRandomID(std::string_view type) const;
    uint8_t GetRandomIDEasy() const { return GetRandomID("E"); }
    uint8_t GetRandomIDMedium() const { return GetRandomID("M"); }
    uint8_t GetRandomIDHard() const { return GetRandomID("H"); }

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
