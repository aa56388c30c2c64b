/*
 * Describes the gift position rows and their table, which adds no index or lookup of its own.
 */
#pragma once
// Gift positions per scene.

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/math/Vector3.h"
#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct ConfigGiftPositionRecord {
    int32_t ID = 0;
    int32_t IDScene = 0;
    float pX = 0.0f;
    float pY = 0.0f;
    float pZ = 0.0f;
    // Marked NotRead below, and this table has no loading step that builds it from pX, pY and pZ,
    // so it keeps its default until a user of the row sets it.
    engine::Vector3 position;

    static constexpr auto Columns() {
        using R = ConfigGiftPositionRecord;
        return std::tuple{
            Column("ID", &R::ID),
            Column("IDScene", &R::IDScene),
            Column("pX", &R::pX),
            Column("pY", &R::pY),
            Column("pZ", &R::pZ),
            NotRead("position", &R::position),
        };
    }
};

// The table reader is compiled once, in ConfigGiftPosition.cpp, not in every user.
extern template class GConfigDataTable<ConfigGiftPositionRecord>;

class ConfigGiftPosition : public GConfigDataTable<ConfigGiftPositionRecord> {
public:
    ConfigGiftPosition() : GConfigDataTable("ConfigGiftPosition") {}
};

}  // namespace holdout
