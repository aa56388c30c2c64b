#pragma once
// The cloud synchronisation screen until it is built: it keeps what it was shown for, and opened
// from the start menu it reports FAILED at once, so the start menu goes on to the map with the
// local record.

#include "engine/core/GameObject.h"
#include "game/core/hub/GameTypes.h"

namespace holdout {

class GuiSyncDataEvent : public engine::Behaviour {
public:
    void Show(SaveLoadType kind, bool fromMainMenu);

    SaveLoadType lastKind = SaveLoadType::SaveData;
    bool lastFromMainMenu = false;
    int shows = 0;
};

}  // namespace holdout
