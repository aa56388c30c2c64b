#pragma once
// The mission points of the world map.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct PositionConfig {
    uint8_t idPosition = 0;
    uint8_t Pos = 0;  // number of the map point object
    std::string type;
    uint16_t idScene = 0;  // battle scene of its missions
    uint8_t nameIDAtPos = 0;
    std::string picAtPos;  // prefix of the scene picture

    static constexpr auto Columns() {
        using R = PositionConfig;
        return std::tuple{
            Column("idPosition", &R::idPosition),
            Column("Pos", &R::Pos),
            Column("type", &R::type),
            Column("idScene", &R::idScene),
            Column("nameIDAtPos", &R::nameIDAtPos),
            Column("picAtPos", &R::picAtPos),
        };
    }
};

// The table reader is compiled once, in ConfigPosition.cpp, not in every user.
extern template class GConfigDataTable<PositionConfig>;

class ConfigPosition : public GConfigDataTable<PositionConfig> {
public:
    ConfigPosition() : GConfigDataTable("ConfigPosition") {}

    // Null for a position without a row.
    const PositionConfig* GetConfigByID(uint8_t idPosition) const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
