#pragma once
// The player's record (the hub's `userData`: item levels, repeat counts of quests and
// achievements), for the tables and the toolbox.

#include "game/core/data/UserData.h"
#include "game/core/framework/HubSlot.h"

namespace holdout {

class PlayerRecord {
public:
    static UserData& Get() { return HubSlot<UserData>::Get(); }
};

}  // namespace holdout
