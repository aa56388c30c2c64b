#pragma once
// Multicast event: synchronous, in subscription order. Handlers carry an identity (owner and
// method), so removing an absent one is harmless and "remove, then add" never registers twice.
// A raise walks a snapshot, and a handler whose owner object was destroyed is dropped.

#include <algorithm>
#include <array>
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
        handlers.push_back(std::move(handler));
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
        handlers.push_back({identity, std::move(function), {}});
    }
    void Remove(const void* key) { RemoveIdentity(Identity{key, {}}); }

    void Raise(Args... args) {
        if (handlers.empty()) {
            return;
        }
        // Like a delegate's invocation list: handlers removed during the raise still hear it.
        std::vector<Handler> snapshot = handlers;
        for (const Handler& handler : snapshot) {
            if (handler.ownerLife) {
                std::shared_ptr<ObjectLife> life = handler.ownerLife->lock();
                if (!life || !life->alive) {
                    RemoveIdentity(handler.identity);
                    continue;
                }
            }
            handler.function(args...);
        }
    }
    void operator()(Args... args) { Raise(args...); }

    void Clear() { handlers.clear(); }
    size_t Count() const { return handlers.size(); }
    bool empty() const { return handlers.empty(); }

private:
    struct Identity {
        const void* owner = nullptr;
        std::array<unsigned char, 16> method{};
        bool operator==(const Identity&) const = default;
    };
    struct Handler {
        Identity identity;
        Function function;
        std::optional<std::weak_ptr<ObjectLife>> ownerLife;
    };

    template <class C>
    static Identity Identify(C* owner, void (C::*method)(Args...)) {
        static_assert(sizeof(method) <= 16, "member pointer larger than expected");
        Identity identity{static_cast<const void*>(owner), {}};
        std::memcpy(identity.method.data(), &method, sizeof(method));
        return identity;
    }
    bool Contains(const Identity& identity) const {
        return std::any_of(handlers.begin(), handlers.end(), [&](const Handler& h) { return h.identity == identity; });
    }
    void RemoveIdentity(const Identity& identity) {
        auto it = std::find_if(handlers.begin(), handlers.end(), [&](const Handler& h) { return h.identity == identity; });
        if (it != handlers.end()) {
            handlers.erase(it);
        }
    }

    std::vector<Handler> handlers;
};

}  // namespace engine
