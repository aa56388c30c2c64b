#pragma once
// The event screen, as far as the gift draw asks it today: with no event running, no gift
// turns into an event item.

#include "engine/core/GameObject.h"

namespace holdout {

class EventController : public engine::Behaviour {
public:
    // True when this gift drops an item of the running event instead.
    bool DropEventItem() { return false; }

    // Asks the event screen the screen manager holds, when there is one; the tables reach the
    // running event through here rather than through the screens.
    static bool RunningEventDropsItem();
};

}  // namespace holdout
