#pragma once
// Components live on a GameObject; behaviours are components with an enabled flag,
// lifecycle callbacks, routines, invokes and named message handlers.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

// The one optional argument a message carries.
using MessageArg = std::variant<std::monostate, bool, int, float, std::string, Vector2>;

class Component : public Object {
public:
    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;
    const std::string& name() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    bool CompareTag(std::string_view tag) const;

private:
    friend class GameObject;
    friend class World;
    GameObject* owner = nullptr;
};

class Behaviour : public Component {
public:
    Behaviour();
    ~Behaviour() override;

    bool enabled() const { return enabledSelf; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // The frame loop calls behaviours of a lower order first; equal orders go by creation.
    virtual int ExecutionOrder() const { return 0; }

    // Lifecycle, in the order the engine calls them. The base versions of the per-frame
    // callbacks mark the behaviour as not wanting them, so only overrides are scheduled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { wantsFixedUpdate = false; }
    virtual void Update() { wantsUpdate = false; }
    virtual void LateUpdate() { wantsLateUpdate = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnTriggerStay(Collider* other) {}
    virtual void OnTriggerExit(Collider* other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}

    // Routines run at once up to their first wait. The name lets them be stopped by name.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    RoutineHandle StartRoutine(std::string name, Routine routine) { return StartRoutine(std::move(routine), std::move(name)); }
    void StopRoutine(RoutineHandle handle);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

    // Timed calls by name; they are not stopped by deactivation, only by CancelInvoke or destroy.
    void Invoke(std::string name, std::function<void()> call, float delaySeconds);
    void InvokeRepeating(std::string name, std::function<void()> call, float delaySeconds, float repeatSeconds);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // Message handlers by name: SendMessage and the interface toolkit reach them.
    void OnMessage(std::string name, std::function<void()> handler);
    template <class A>
    void OnMessage(std::string name, std::function<void(A)> handler);
    template <class C>
    void OnMessage(std::string name, void (C::*method)()) {
        C* self = static_cast<C*>(this);
        OnMessage(std::move(name), std::function<void()>([self, method] { (self->*method)(); }));
    }
    template <class C, class A>
    void OnMessage(std::string name, void (C::*method)(A)) {
        using Arg = std::decay_t<A>;
        C* self = static_cast<C*>(this);
        OnMessage<Arg>(std::move(name), std::function<void(Arg)>([self, method](Arg a) { (self->*method)(a); }));
    }
    bool HandlesMessage(std::string_view name) const;
    // Calls the handler of that name; false when there is none.
    bool ReceiveMessage(std::string_view name, const MessageArg& arg);

    // Whether a live behaviour overrides a trigger or collision callback: until one does,
    // the physics step need not gather contacts.
    static bool AnyContactListener() { return contactListeners > 0; }

private:
    friend class World;
    friend class GameObject;
    void CountAsContactListener();
    static inline int contactListeners = 0;
    bool listensForContacts = false;
    struct MessageHandler {
        std::string name;
        // Shared so that a call outlives a handler added meanwhile (the list may move).
        std::shared_ptr<const std::function<void(const MessageArg&)>> call;
    };

    bool enabledSelf = true;
    bool awoken = false;
    bool started = false;
    bool enableNotified = false;  // OnEnable ran and OnDisable has not yet
    bool wantsUpdate = true;
    bool wantsFixedUpdate = true;
    bool wantsLateUpdate = true;
    std::vector<MessageHandler> messageHandlers;
};

template <class A>
void Behaviour::OnMessage(std::string name, std::function<void(A)> handler) {
    messageHandlers.push_back(
        {std::move(name), std::make_shared<const std::function<void(const MessageArg&)>>(
                              [handler = std::move(handler)](const MessageArg& arg) {
                                  if (const A* value = std::get_if<A>(&arg)) {
                                      handler(*value);
                                  } else {
                                      handler(A{});
                                  }
                              })});
}

}  // namespace engine
