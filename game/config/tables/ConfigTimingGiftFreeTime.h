#pragma once
// The waiting times before free spins of the gift wheel.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct ConfigTGFreeTimeData {
    int32_t id = 0;
    int32_t timeToSpin = 0;

    static constexpr auto Columns() {
        using R = ConfigTGFreeTimeData;
        return std::tuple{
            Column("id", &R::id),
            Column("timeToSpin", &R::timeToSpin),
        };
    }
};

// The table reader is compiled once, in ConfigTimingGiftFreeTime.cpp, not in every user.
extern template class GConfigDataTable<ConfigTGFreeTimeData>;

class ConfigTimingGiftFreeTime : public GConfigDataTable<ConfigTGFreeTimeData> {
public:
    ConfigTimingGiftFreeTime() : GConfigDataTable("ConfigTimingGiftFreeTime") {}

    std::vector<ConfigTGFreeTimeData*> GetAllConfig() const;
    ConfigTGFreeTimeData* GetConfigByID(int32_t id) const;
    int getCount() const { return count(); }
    // The wait of the row at that position, or of the last row past the end. Throws
    // std::out_of_range for a negative index or an empty table.
    int32_t GetTimeToSpin(int index) const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
