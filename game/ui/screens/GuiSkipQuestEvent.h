#pragma once
// The skip-quest dialog until it is built: it keeps the quest it was shown for and tells when it closes.

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace holdout {

class GuiSkipQuestEvent : public engine::Behaviour {
public:
    void Show(int questId, bool isAchievement) {
        lastQuestId = questId;
        lastIsAchievement = isAchievement;
        ++shows;
    }

    engine::Event<> OnClosed;
    int lastQuestId = 0;
    bool lastIsAchievement = false;
    int shows = 0;
};

}  // namespace holdout
