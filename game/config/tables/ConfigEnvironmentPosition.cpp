/*
 * Gives each row its position vector and tank type after loading, then hands positions out per
 * scene in rounds. GetRadomPosition draws from the scene's list in temp, which GetConfigByIDScene
 * fills on first use and again when the list runs out. A reload drops the lists, so every scene
 * starts a new round.
 */
#include "game/config/tables/ConfigEnvironmentPosition.h"

#include "game/core/framework/SharedRandom.h"

namespace holdout {

template class GConfigDataTable<ConfigEnvironmentPositionRecord>;

void ConfigEnvironmentPosition::OnDataLoaded() {
    RebuildIndexField<uint16_t>("ID");
    // The lists point at rows, so lists from an earlier load must not be used with the new ones.
    temp.clear();
    for (ConfigEnvironmentPositionRecord& row : *this) {
        row.position = engine::Vector3(row.pX, row.pY, row.pZ);
        // A number other than 1 becomes a fuel tank; an unknown type raises no error here.
        row.typeEnviroment =
            row.iTypeEnviroment == static_cast<int32_t>(eEnvironment::LiquidNitrogen) ? eEnvironment::LiquidNitrogen
                                                                                        : eEnvironment::FuelTank;
    }
}

std::optional<ConfigEnvironmentPosition::RecordRefs> ConfigEnvironmentPosition::GetConfigByIDScene(
    uint16_t iDScene) const {
    RecordRefs rows;
    for (ConfigEnvironmentPositionRecord& row : *this) {
        if (row.IDScene == iDScene) {
            rows.push_back(&row);
        }
    }
    if (rows.empty()) {
        return std::nullopt;
    }
    return rows;
}

// Counts all rows of the scene, not those left in the current round.
int ConfigEnvironmentPosition::GetMaxNumberEnvironmentInScence(uint16_t IDScene) const {
    const std::optional<RecordRefs> rows = GetConfigByIDScene(IDScene);
    return rows ? static_cast<int>(rows->size()) : 0;
}

const ConfigEnvironmentPositionRecord* ConfigEnvironmentPosition::GetRadomPosition(uint16_t iDScene) {
    auto round = temp.find(iDScene);
    if (round == temp.end()) {
        std::optional<RecordRefs> rows = GetConfigByIDScene(iDScene);
        if (!rows) {
            return nullptr;
        }
        round = temp.emplace(iDScene, std::move(*rows)).first;
    }
    RecordRefs& left = round->second;
    if (left.empty()) {
        return nullptr;
    }
    // The top of the draw is count - 2: the last entry waits until it is the only one.
    const int count = static_cast<int>(left.size());
    // With three entries left, Next(0, 2) gives 0 or 1; with one left, Next(0, 0) gives 0.
    const int index = SharedRandom::Get().Next(0, count - 1);
    const ConfigEnvironmentPositionRecord* taken = left[static_cast<size_t>(index)];
    left.erase(left.begin() + index);
    // Refilled at once, after taken is saved; taken points into the table, so changing the list
    // does not affect it.
    if (left.empty()) {
        left = GetConfigByIDScene(iDScene).value_or(RecordRefs{});
    }
    return taken;
}

}  // namespace holdout
