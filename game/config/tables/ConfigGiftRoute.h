#pragma once
// How fast and how often gifts travel along each route.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct ConfigGiftRouteRecord {
    int32_t index = 0;  // route number
    float speed = 0.0f;
    float alphaSpeed = 0.0f;  // the speed varies by up to this either way
    float timeSpawn = 0.0f;  // seconds between two gifts
    float alphaTimeSpawn = 0.0f;

    static constexpr auto Columns() {
        using R = ConfigGiftRouteRecord;
        return std::tuple{
            Column("index", &R::index),
            Column("speed", &R::speed),
            Column("alphaSpeed", &R::alphaSpeed),
            Column("timeSpawn", &R::timeSpawn),
            Column("alphaTimeSpawn", &R::alphaTimeSpawn),
        };
    }
};

// The table reader is compiled once, in ConfigGiftRoute.cpp, not in every user.
extern template class GConfigDataTable<ConfigGiftRouteRecord>;

class ConfigGiftRoute : public GConfigDataTable<ConfigGiftRouteRecord> {
public:
    ConfigGiftRoute() : GConfigDataTable("ConfigGiftRoute") {}

    // Route number to its row, a later row of the same number winning; none for an empty table.
    std::optional<std::map<int32_t, const ConfigGiftRouteRecord*>> GetDicRecord() const;
};

}  // namespace holdout
