#pragma once
// The interface's shared atlases, for the toolbox: the screen manager fills the slot when it
// wakes (the first manager keeps it). Empty while no live manager has filled it.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace holdout {

class AtlasSlot {
public:
    struct Atlases {
        // Given to a sprite that has none.
        std::string main;
        // Tried in order for a sprite its atlas lacks; the last one is kept when none holds it.
        std::vector<std::string> searchOrder;
    };
    using Reader = Atlases (*)(const engine::Behaviour& manager);

    static Atlases Read() {
        const engine::Behaviour* manager = managerObject.Get();
        return manager && reader ? reader(*manager) : Atlases{};
    }
    static void Fill(engine::Behaviour& manager, Reader read) {
        if (!managerObject) {
            managerObject = &manager;
            reader = read;
        }
    }

private:
    static inline engine::Ref<engine::Behaviour> managerObject;
    static inline Reader reader = nullptr;
};

}  // namespace holdout
