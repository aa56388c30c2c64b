/*
 * Keeps a process-wide table of event handlers per behaviour and uses it to deliver clip events to
 * the behaviours of an object. Add fills the table; Deliver looks up each living behaviour by
 * event name and falls back to its message handler. Entries are keyed by raw address, so lookups
 * go through Find, which checks the life handle and discards an entry whose owner is gone. Prune
 * does the same sweep for owners that nobody looks up again.
 */
#include "engine/anim/AnimationEvents.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
struct NamedHandler {
    std::string name;
    // Shared so that a call outlives the list moving while it runs (it may register others).
    std::shared_ptr<const AnimationEvents::Handler> call;
};

// Keyed by address; the life handle tells a live owner from a new one at a reused address.
struct OwnerHandlers {
    std::weak_ptr<ObjectLife> life;
    std::vector<NamedHandler> handlers;
};

// A local static is built on first use, so a registration made during static initialisation finds
// a constructed map.
std::unordered_map<const Behaviour*, OwnerHandlers>& Registry() {
    static std::unordered_map<const Behaviour*, OwnerHandlers> registry;
    return registry;
}

// While the registered owner lives its address cannot be reused, so a live life handle is
// enough; the owner itself is never touched, as it may be freed already.
bool IsLive(const OwnerHandlers& entry) {
    const std::shared_ptr<ObjectLife> life = entry.life.lock();
    return life && life->alive;
}

// The returned pointer is into the map, so it is good only until that entry is erased.
OwnerHandlers* Find(const Behaviour* owner) {
    auto& registry = Registry();
    const auto found = registry.find(owner);
    if (found == registry.end()) {
        return nullptr;
    }
    if (!IsLive(found->second)) {
        registry.erase(found);
        return nullptr;
    }
    return &found->second;
}

// The first handler registered under a name wins; a later one with the same name stays in the list
// but is not reached. Returning the shared pointer keeps the callable alive if its entry is erased
// during the call.
std::shared_ptr<const AnimationEvents::Handler> FindHandler(const Behaviour* owner, std::string_view name) {
    OwnerHandlers* entry = Find(owner);
    if (!entry) {
        return nullptr;
    }
    for (const NamedHandler& handler : entry->handlers) {
        if (handler.name == name) {
            return handler.call;
        }
    }
    return nullptr;
}
}  // namespace

void AnimationEvents::Add(Behaviour* owner, std::string functionName, Handler handler) {
    OwnerHandlers* entry = Find(owner);
    if (!entry) {
        // Find has already erased a dead entry at this address, so a new owner does not inherit
        // the handlers of the old one.
        entry = &Registry()[owner];
        entry->life = owner->Life();
        entry->handlers.clear();
    }
    entry->handlers.push_back({std::move(functionName), std::make_shared<const Handler>(std::move(handler))});
}

void AnimationEvents::RemoveAll(const Behaviour* owner) { Registry().erase(owner); }

bool AnimationEvents::Handles(const Behaviour* owner, std::string_view functionName) {
    return FindHandler(owner, functionName) != nullptr;
}

MessageArg AnimationEvents::MessageArgument(const AnimationEvent& event) {
    if (!event.stringParameter.empty()) {
        return event.stringParameter;
    }
    if (event.floatParameter != 0.0f) {
        return event.floatParameter;
    }
    return event.intParameter;
}

void AnimationEvents::Deliver(const GameObject& target, const AnimationEvent& event) {
    ScratchList<Behaviour*> behaviours;
    target.GetComponents(*behaviours);
    for (Behaviour* behaviour : *behaviours) {
        // Checked at each turn, not once up front, because a receiver called earlier in this loop
        // may have destroyed a later one.
        if (!behaviour->IsAlive()) {
            continue;
        }
        try {
            if (const auto handler = FindHandler(behaviour, event.functionName)) {
                (*handler)(event);
            } else if (behaviour->HandlesMessage(event.functionName)) {
                behaviour->ReceiveMessage(event.functionName, MessageArgument(event));
            }
        } catch (const std::exception& error) {
            Log::Error("Exception in animation event " + event.functionName + " of '" + target.name() + "': " + error.what());
        }
    }
}

void AnimationEvents::Prune() {
    auto& registry = Registry();
    for (auto it = registry.begin(); it != registry.end();) {
        if (!IsLive(it->second)) {
            // Erasing returns the next entry, so the iterator is advanced only in the other
            // branch.
            it = registry.erase(it);
        } else {
            ++it;
        }
    }
}

void AnimationEvents::Reset() { Registry().clear(); }

}  // namespace engine
