#pragma once
// A part of the hub that code below it (the tables, the toolbox) reaches through a narrow
// header instead of the hub's. The hub fills the slot when it wakes; the first hub keeps it,
// as the hub's own instance slot keeps the first hub found. While no live hub has filled it,
// readers get the slot's spare value, which an engine reset renews.

#include <optional>
#include <string>
#include <typeinfo>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace holdout {

template <class T>
class HubSlot {
public:
    // Reads the part out of the hub that filled the slot.
    using Reader = T& (*)(engine::Behaviour& hub);

    static T& Get() {
        if (engine::Behaviour* hub = hubObject.Get(); hub && reader) {
            return reader(*hub);
        }
        return Spare();
    }
    static void Fill(engine::Behaviour& hub, Reader read) {
        if (!hubObject) {
            hubObject = &hub;
            reader = read;
        }
    }
    static bool IsFilled() { return static_cast<bool>(hubObject); }

private:
    static T& Spare() {
        if (!spare) {
            engine::Application::AddHook(engine::FramePhase::Reset, std::string("HubSlot ") + typeid(T).name(),
                                         [] { spare.reset(); });
            spare.emplace();
        }
        return *spare;
    }

    static inline engine::Ref<engine::Behaviour> hubObject;
    static inline Reader reader = nullptr;
    static inline std::optional<T> spare;
};

}  // namespace holdout
