/*
 * Connects components to the rest of the engine: name, tag and transform queries go to the owning
 * game object, while enable changes, routines and timed calls go to the World with `this` as their
 * owner. Kept locally are the enabled flag, the message handlers and this behaviour's share in the
 * static count of contact listeners.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const { return owner->transform(); }

const std::string& Component::name() const { return owner->name(); }

bool Component::CompareTag(std::string_view tag) const { return owner->CompareTag(tag); }

Behaviour::Behaviour() = default;

Behaviour::~Behaviour() {
    if (listensForContacts) {
        --contactListeners;
    }
}

void Behaviour::CountAsContactListener() {
    // The flag limits each behaviour to one count however often this is called, and the destructor
    // takes back just that one.
    if (!listensForContacts) {
        listensForContacts = true;
        ++contactListeners;
    }
}

void Behaviour::SetEnabled(bool value) {
    if (value == enabledSelf) {
        return;
    }
    // Stored before the world is told, so isActiveAndEnabled() already gives the new answer during
    // the notification.
    enabledSelf = value;
    World::Get().OnBehaviourEnabledChanged(this);
}

bool Behaviour::isActiveAndEnabled() const { return enabledSelf && gameObject().activeInHierarchy(); }

RoutineHandle Behaviour::StartRoutine(Routine routine, std::string name) {
    return World::Get().StartRoutine(this, std::move(routine), std::move(name));
}

void Behaviour::StopRoutine(RoutineHandle handle) { World::Get().StopRoutine(this, handle); }

// The last argument separates the two kinds of name: false here for routines, true in CancelInvoke
// and IsInvoking.
void Behaviour::StopRoutine(std::string_view name) { World::Get().StopRoutinesNamed(this, name, false); }

void Behaviour::StopAllRoutines() { World::Get().StopAllRoutines(this, false); }

bool Behaviour::IsRoutineRunning(RoutineHandle handle) const { return World::Get().IsRoutineRunning(this, handle); }

void Behaviour::Invoke(std::string name, std::function<void()> call, float delaySeconds) {
    World::Get().StartInvoke(this, std::move(name), std::move(call), delaySeconds, -1.0f);
}

void Behaviour::InvokeRepeating(std::string name, std::function<void()> call, float delaySeconds,
                                float repeatSeconds) {
    World::Get().StartInvoke(this, std::move(name), std::move(call), delaySeconds, repeatSeconds);
}

void Behaviour::CancelInvoke(std::string_view name) { World::Get().StopRoutinesNamed(this, name, true); }

void Behaviour::CancelInvoke() { World::Get().CancelInvokes(this); }

bool Behaviour::IsInvoking(std::string_view name) const { return World::Get().HasRoutineNamed(this, name, true); }

void Behaviour::OnMessage(std::string name, std::function<void()> handler) {
    // The wrapper drops the argument, so the handler runs whatever the message carries. Names are
    // not checked for duplicates; ReceiveMessage stops at the first match, so the earliest
    // registration is the one called.
    messageHandlers.push_back({std::move(name), std::make_shared<const std::function<void(const MessageArg&)>>(
                                                    [handler = std::move(handler)](const MessageArg&) { handler(); })});
}

bool Behaviour::HandlesMessage(std::string_view name) const {
    return std::any_of(messageHandlers.begin(), messageHandlers.end(),
                       [&](const MessageHandler& h) { return h.name == name; });
}

bool Behaviour::ReceiveMessage(std::string_view name, const MessageArg& arg) {
    for (const MessageHandler& handler : messageHandlers) {
        if (handler.name == name) {
            const auto call = handler.call;
            (*call)(arg);
            // Returning at once also keeps the loop off iterators that the handler may have
            // invalidated by registering another.
            return true;
        }
    }
    return false;
}

}  // namespace engine
