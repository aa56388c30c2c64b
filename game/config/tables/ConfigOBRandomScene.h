#pragma once
// A list of scene names to pick from at random.

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/core/Random.h"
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

// The table reader is compiled once, in ConfigOBRandomScene.cpp, not in every user.
extern template class GConfigDataTable<OBRandomSceneConfig>;

// Draws with a generator of its own, made with the table.
class ConfigOBRandomScene : public GConfigDataTable<OBRandomSceneConfig> {
public:
    ConfigOBRandomScene() : GConfigDataTable("ConfigOBRandomScene") {}

    // The name of a row chosen uniformly; empty text for an empty table.
    std::string GetRandomName();

protected:
    void OnDataLoaded() override;

private:
    engine::SystemRandom random;
};

}  // namespace holdout
