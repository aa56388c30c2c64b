#pragma once
// The badge of each player rank.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct RankIconConfig {
    uint8_t ID = 0;
    std::string back1;
    std::string back2;
    std::string icon1;
    std::string icon2;
    std::string icon3;
    std::string icon4;
    std::string icon5;
    uint8_t obIndexNeo = 0;  // badge layout index
    float adjustY = 0.0f;  // vertical position of that layout

    static constexpr auto Columns() {
        using R = RankIconConfig;
        return std::tuple{
            Column("ID", &R::ID),
            Column("back1", &R::back1),
            Column("back2", &R::back2),
            Column("icon1", &R::icon1),
            Column("icon2", &R::icon2),
            Column("icon3", &R::icon3),
            Column("icon4", &R::icon4),
            Column("icon5", &R::icon5),
            Column("obIndexNeo", &R::obIndexNeo).EmptyAs(0),
            Column("adjustY", &R::adjustY).EmptyAs(0),
        };
    }
};

// The table reader is compiled once, in ConfigRankIcon.cpp, not in every user.
extern template class GConfigDataTable<RankIconConfig>;

// Ranks are numbered from 1; a rank past the last listed one shows the badge of the last.
class ConfigRankIcon : public GConfigDataTable<RankIconConfig> {
public:
    ConfigRankIcon() : GConfigDataTable("ConfigRankIcon") {}

    // The row of the rank, else the row whose ID is the number of rows; null when neither exists.
    const RankIconConfig* GetConfigByLevel(uint8_t id) const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
