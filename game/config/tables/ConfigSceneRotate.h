#pragma once
// How far the player may turn the view in each battle scene.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

// Angles in degrees.
struct ConfigSceneRotateRecord {
    uint16_t IDScene = 0;
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;

    static constexpr auto Columns() {
        using R = ConfigSceneRotateRecord;
        return std::tuple{
            Column("IDScene", &R::IDScene),
            Column("minX", &R::minX),
            Column("maxX", &R::maxX),
            Column("minY", &R::minY),
            Column("maxY", &R::maxY),
        };
    }
};

// The table reader is compiled once, in ConfigSceneRotate.cpp, not in every user.
extern template class GConfigDataTable<ConfigSceneRotateRecord>;

// The player uses the row of the current scene in place of its built-in view limits.
class ConfigSceneRotate : public GConfigDataTable<ConfigSceneRotateRecord> {
public:
    ConfigSceneRotate() : GConfigDataTable("ConfigSceneRotate") {}

    // Null for a scene without a row.
    const ConfigSceneRotateRecord* GetConfigSceneRotateRecordByIDScene(uint16_t IDScene) const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
