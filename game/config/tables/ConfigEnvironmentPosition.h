#pragma once
// Where fuel and nitrogen tanks stand in each battle scene.

#include <cstdint>
#include <string>
#include <tuple>
#include <map>
#include <optional>
#include <vector>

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

// The table reader is compiled once, in ConfigEnvironmentPosition.cpp, not in every user.
extern template class GConfigDataTable<ConfigEnvironmentPositionRecord>;

// Positions are handed out per scene in rounds: none repeats before all were used, and the
// rounds carry on from one battle to the next.
class ConfigEnvironmentPosition : public GConfigDataTable<ConfigEnvironmentPositionRecord> {
public:
    using RecordRefs = std::vector<ConfigEnvironmentPositionRecord*>;

    ConfigEnvironmentPosition() : GConfigDataTable("ConfigEnvironmentPosition") {}

    // The scene's rows in file order; none when the scene has no rows.
    std::optional<RecordRefs> GetConfigByIDScene(uint16_t iDScene) const;
    int GetMaxNumberEnvironmentInScence(uint16_t IDScene) const;
    // The next position of the scene's round, drawn with the hub's generator; null for a
    // scene without rows. The last entry of a round is only drawn once it is the only one left.
    const ConfigEnvironmentPositionRecord* GetRadomPosition(uint16_t iDScene);

protected:
    void OnDataLoaded() override;

private:
    // Per scene, the rows of the current round not yet handed out.
    std::map<uint16_t, RecordRefs> temp;
};

}  // namespace holdout
