#pragma once
// Delivery of clip events to the behaviours on the animated object.
//
// A behaviour takes an event in one of two ways:
//  - OnAnimationEvent(this, "Name", &C::Method), where Method takes nothing, an int, a float,
//    a std::string or a const AnimationEvent&: the matching parameter is passed;
//  - a message handler (Behaviour::OnMessage) of that name. It gets one MessageArg: the
//    string parameter when it is not empty, else the float when it is not 0, else the int.
// A behaviour with both gets only the first. A name nobody handles is not delivered.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

class GameObject;

class AnimationEvents {
public:
    using Handler = std::function<void(const AnimationEvent&)>;

    static void Add(Behaviour* owner, std::string functionName, Handler handler);
    static void RemoveAll(const Behaviour* owner);
    static bool Handles(const Behaviour* owner, std::string_view functionName);

    // Every behaviour of the object, in attachment order, enabled or not (as messages are).
    // An exception from one receiver is logged and the others still get the event.
    static void Deliver(const GameObject& target, const AnimationEvent& event);

    // The argument a message handler gets for this event.
    static MessageArg MessageArgument(const AnimationEvent& event);

    // Drops handlers of destroyed behaviours; the animation step calls it now and then.
    static void Prune();
    static void Reset();
};

// Registers a behaviour's method as the receiver of clip events of that name.
template <class C, class A>
void OnAnimationEvent(C* self, std::string functionName, void (C::*method)(A)) {
    using Arg = std::remove_cvref_t<A>;
    AnimationEvents::Handler call;
    if constexpr (std::is_same_v<Arg, AnimationEvent>) {
        call = [self, method](const AnimationEvent& e) { (self->*method)(e); };
    } else if constexpr (std::is_same_v<Arg, int>) {
        call = [self, method](const AnimationEvent& e) { (self->*method)(e.intParameter); };
    } else if constexpr (std::is_same_v<Arg, float>) {
        call = [self, method](const AnimationEvent& e) { (self->*method)(e.floatParameter); };
    } else if constexpr (std::is_same_v<Arg, std::string>) {
        call = [self, method](const AnimationEvent& e) { (self->*method)(e.stringParameter); };
    } else {
        static_assert(sizeof(Arg) == 0, "a clip event receiver takes int, float, std::string or AnimationEvent");
    }
    AnimationEvents::Add(self, std::move(functionName), std::move(call));
}

template <class C>
void OnAnimationEvent(C* self, std::string functionName, void (C::*method)()) {
    AnimationEvents::Add(self, std::move(functionName), [self, method](const AnimationEvent&) { (self->*method)(); });
}

inline void OnAnimationEvent(Behaviour* self, std::string functionName, AnimationEvents::Handler handler) {
    AnimationEvents::Add(self, std::move(functionName), std::move(handler));
}

}  // namespace engine
