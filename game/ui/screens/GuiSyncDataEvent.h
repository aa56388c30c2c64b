#pragma once
// The sync screen: the cloud copy and the record side by side, and the chosen direction. Until
// it is built, opened from the start menu it reports FAILED at once, so the start menu goes on
// to the map with the local record.

#include "game/core/hub/GameTypes.h"

namespace holdout {

class GuiSyncDataEvent {
public:
    static void Show(SaveLoadType type, bool fromStartMenu);
};

}  // namespace holdout
