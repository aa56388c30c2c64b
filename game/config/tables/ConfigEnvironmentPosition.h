#pragma once
// Where fuel and nitrogen tanks stand in each battle scene.

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/math/Vector3.h"
#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

enum class eEnvironment {
    FuelTank = 0,
    LiquidNitrogen = 1,
};

struct ConfigEnvironmentPositionRecord {
    uint16_t ID = 0;
    uint16_t IDScene = 0;
    float pX = 0.0f;
    float pY = 0.0f;
    float pZ = 0.0f;
    int32_t iTypeEnviroment = 0;  // 0 fuel tank, 1 nitrogen tank
    engine::Vector3 position;
    eEnvironment typeEnviroment{};

    static constexpr auto Columns() {
        using R = ConfigEnvironmentPositionRecord;
        return std::tuple{
            Column("ID", &R::ID),
            Column("IDScene", &R::IDScene),
            Column("pX", &R::pX),
            Column("pY", &R::pY),
            Column("pZ", &R::pZ),
            Column("iTypeEnviroment", &R::iTypeEnviroment),
            NotRead("position", &R::position),
            NotRead("typeEnviroment", &R::typeEnviroment),
        };
    }
};

class ConfigEnvironmentPosition : public GConfigDataTable<ConfigEnvironmentPositionRecord> {
public:
    ConfigEnvironmentPosition() : GConfigDataTable("ConfigEnvironmentPosition") {}
};

}  // namespace holdout
