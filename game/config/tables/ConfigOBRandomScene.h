#pragma once
// A list of scene names to pick from at random.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct OBRandomSceneConfig {
    int32_t tt = 0;
    std::string name;

    static constexpr bool skipsCommentLines = true;

    static constexpr auto Columns() {
        using R = OBRandomSceneConfig;
        return std::tuple{
            Column("tt", &R::tt),
            Column("name", &R::name),
        };
    }
};

class ConfigOBRandomScene : public GConfigDataTable<OBRandomSceneConfig> {
public:
    ConfigOBRandomScene() : GConfigDataTable("ConfigOBRandomScene") {}
};

}  // namespace holdout
