#pragma once
// Multicast event: synchronous, in subscription order. Handlers carry an identity (owner and
// method), so removing an absent one is harmless and "remove, then add" never registers twice.
// A raise walks the handlers as they were when it began: one removed during the raise still
// hears it, one added does not. A handler whose owner object was destroyed is dropped.
// Raising allocates nothing: removals during a raise only mark the handler, and it leaves the
// list when the outermost raise ends.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    // A member handler; its identity is the owner and the method.
    template <class C>
    void Add(C* owner, void (C::*method)(Args...)) {
        if (Contains(Identify(owner, method))) {
            return;
        }
        Handler handler{Identify(owner, method), [owner, method](Args... args) { (owner->*method)(args...); }, {}};
        if constexpr (std::is_base_of_v<Object, C>) {
            handler.ownerLife = owner->Life();
        }
        handlers.push_back(std::make_unique<Handler>(std::move(handler)));
    }
    template <class C>
    void Remove(C* owner, void (C::*method)(Args...)) {
        RemoveIdentity(Identify(owner, method));
    }

    // A free handler; its identity is the key given (one handler per key).
    void Add(const void* key, Function function) {
        Identity identity{key, {}};
        if (Contains(identity)) {
            return;
        }
        handlers.push_back(std::make_unique<Handler>(Handler{identity, std::move(function), {}}));
    }
    void Remove(const void* key) { RemoveIdentity(Identity{key, {}}); }

    void Raise(Args... args) {
        if (handlers.empty()) {
            return;
        }
        const uint64_t raise = ++raiseCount;
        // Handlers added from here on sit past `listed`; entries keep their place until the
        // outermost raise ends.
        const size_t listed = handlers.size();
        RaiseDepth depth(*this);
        for (size_t i = 0; i < listed; ++i) {
            Handler& handler = *handlers[i];
            if (handler.removedAt != kListed && handler.removedAt < raise) {
                continue;  // removed before this raise began
            }
            if (handler.ownerLife) {
                const std::shared_ptr<ObjectLife> life = handler.ownerLife->lock();
                if (!life || !life->alive) {
                    Retire(handler);
                    continue;
                }
            }
            handler.function(args...);
        }
    }
    void operator()(Args... args) { Raise(args...); }

    void Clear() {
        if (raiseDepth == 0) {
            handlers.clear();
            return;
        }
        for (const std::unique_ptr<Handler>& handler : handlers) {
            Retire(*handler);
        }
    }
    size_t Count() const {
        return static_cast<size_t>(std::count_if(handlers.begin(), handlers.end(),
                                                 [](const std::unique_ptr<Handler>& h) { return h->removedAt == kListed; }));
    }
    bool empty() const { return Count() == 0; }

private:
    struct Identity {
        const void* owner = nullptr;
        std::array<unsigned char, 16> method{};
        bool operator==(const Identity&) const = default;
    };
    // Not removed; otherwise the raise count at the handler's removal.
    static constexpr uint64_t kListed = UINT64_MAX;

    // Held by pointer, so a handler adding another during its own call is never moved.
    struct Handler {
        Identity identity;
        Function function;
        std::optional<std::weak_ptr<ObjectLife>> ownerLife;
        uint64_t removedAt = kListed;
    };

    // Counts nested raises; the outermost one drops the handlers removed meanwhile.
    class RaiseDepth {
    public:
        explicit RaiseDepth(Event& event) : event(event) { ++event.raiseDepth; }
        ~RaiseDepth() {
            if (--event.raiseDepth == 0 && event.retiredDuringRaise) {
                std::erase_if(event.handlers, [](const std::unique_ptr<Handler>& h) { return h->removedAt != kListed; });
                event.retiredDuringRaise = false;
            }
        }
        RaiseDepth(const RaiseDepth&) = delete;
        RaiseDepth& operator=(const RaiseDepth&) = delete;

    private:
        Event& event;
    };

    template <class C>
    static Identity Identify(C* owner, void (C::*method)(Args...)) {
        static_assert(sizeof(method) <= 16, "member pointer larger than expected");
        Identity identity{static_cast<const void*>(owner), {}};
        std::memcpy(identity.method.data(), &method, sizeof(method));
        return identity;
    }
    bool Contains(const Identity& identity) const {
        return std::any_of(handlers.begin(), handlers.end(), [&](const std::unique_ptr<Handler>& h) {
            return h->removedAt == kListed && h->identity == identity;
        });
    }
    void RemoveIdentity(const Identity& identity) {
        auto it = std::find_if(handlers.begin(), handlers.end(), [&](const std::unique_ptr<Handler>& h) {
            return h->removedAt == kListed && h->identity == identity;
        });
        if (it == handlers.end()) {
            return;
        }
        if (raiseDepth == 0) {
            handlers.erase(it);
        } else {
            Retire(**it);
        }
    }
    // During a raise: the handler keeps its place (and its function, which may be running).
    void Retire(Handler& handler) {
        if (handler.removedAt == kListed) {
            handler.removedAt = raiseCount;
            retiredDuringRaise = true;
        }
    }

    std::vector<std::unique_ptr<Handler>> handlers;
    uint64_t raiseCount = 0;
    int raiseDepth = 0;
    bool retiredDuringRaise = false;
};

}  // namespace engine
