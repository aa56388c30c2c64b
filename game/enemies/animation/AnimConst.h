#pragma once
// The animation families of the zombies and the files each reads.

#include <array>
#include <cstdint>

#include "game/config/tables/AnimConfig.h"

namespace holdout {

// The animation family of a zombie: which clips, states and transitions it plays. Indexes
// every per-family array.
enum class AnimGlobalState : int32_t {
    Walk = 0,
    Crawl = 1,
    BringShield = 2,
    Fly = 3,
    CrawlCeiling = 4,
    Boss = 5,
    Dog = 6,
    Desmodus = 7,
    Boomer = 8,
    Troll = 9,
    Toad = 10,
};

struct AnimConst {
    // The source state of a transition that may leave any state.
    static constexpr int ANIM_ANY_STATE = -1;
    static constexpr int ANIM_NAME_OF_GLOBAL_STATE = 11;
    static constexpr const char* animVarFilename = "Config/Animation/Variables";

    // One entry a family, in family order.
    static const std::array<AnimConfig, ANIM_NAME_OF_GLOBAL_STATE>& animCof();
};

}  // namespace holdout
