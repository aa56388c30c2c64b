#pragma once
// The loading-screen tips and their weights.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct ConfigLoadingTipRecord {
    uint8_t ID = 0;
    uint8_t Percent = 0;  // weight in the random pick

    static constexpr auto Columns() {
        using R = ConfigLoadingTipRecord;
        return std::tuple{
            Column("ID", &R::ID),
            Column("Percent", &R::Percent),
        };
    }
};

// The table reader is compiled once, in ConfigLoadingTip.cpp, not in every user.
extern template class GConfigDataTable<ConfigLoadingTipRecord>;

// Every tip is shown once, in file order, before tips are drawn by weight.
class ConfigLoadingTip : public GConfigDataTable<ConfigLoadingTipRecord> {
public:
    ConfigLoadingTip() : GConfigDataTable("ConfigLoadingTip") {}

    // Null for an id without a row.
    const ConfigLoadingTipRecord* GetConfigLoadingTipByID(uint8_t ID) const;
    // The next tip to show: the first not yet shown in this run, else one drawn by Percent with
    // the engine's generator; null when the weights never reach the draw.
    const ConfigLoadingTipRecord* GetRecord();

    // Tip ids already shown in this run.
    const std::vector<uint8_t>& view() const { return shown; }

protected:
    void OnDataLoaded() override;

private:
    std::vector<uint8_t> shown;
};

}  // namespace holdout
