/*
 * Checks the order in which the engine calls behaviours as objects are created, activated,
 * updated, messaged and destroyed. Behaviours write their callbacks into a shared journal, and a
 * test empties it with Take between steps so that each comparison covers one step only. Some
 * effects are immediate, such as Awake on AddComponent, while others wait for a frame, such as
 * Start and a plain Destroy; the tests call Frames exactly where that difference matters. The
 * remaining tests cover lookups, fixed steps, and messages sent while another message is under
 * way.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"

using namespace engine;
using namespace enginetest;

namespace {

// Writes every callback into the journal as "<object>.<callback>".
class Recorder : public Behaviour {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    // Runs the hook once, after the entry for Update is written, so anything the hook causes
    // appears behind "Update" in the journal.
    void Update() override {
        Note("Update");
        if (onUpdate) {
            // Copied and cleared before the call: the hook does not run again next frame, and it
            // may set a new one, which would be lost if clearing came afterwards.
            auto call = onUpdate;
            onUpdate = nullptr;
            call();
        }
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    std::function<void()> onUpdate;

private:
    void Note(const char* what) { Journal().push_back(name() + "." + what); }
};

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The comparisons are exact, so entries from the base set-up must be gone before a test
        // starts.
        Journal().clear();
    }
    // Returns the entries since the last call and leaves the journal empty. Called without using
    // the result, it just discards what the preparation wrote.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(Journal());
        return taken;
    }
};

TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateAwakeAtOnceAndStartBeforeTheirFirstUpdateNextFrame) {
    Recorder* a = GameObject::Create("A")->AddComponent<Recorder>();
    // Creates B in the middle of A's update, when the frame has already passed its Start and
    // FixedUpdate stages.
    a->onUpdate = [] { GameObject::Create("B")->AddComponent<Recorder>(); };
    // One fixed step a frame: the frame is exactly the fixed step.
    Time::SetFixedDeltaTime(static_cast<float>(kFrame));
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.Awake", "A.OnEnable"}));

    // B wakes inside A.Update but gets neither Start nor Update in this frame.
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.Start", "A.FixedUpdate", "A.Update", "B.Awake", "B.OnEnable"}));

    // B.Start comes before the fixed step, so B is started before any of its update callbacks run.
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update"}));
}

// Awake is held back as well: three frames leave no entry, and SetActive then runs Awake and
// OnEnable at once, with Start following in the next frame.
TEST_F(LifecycleTest, ObjectCreatedInactiveStartsOnlyWhenActivated) {
    GameObject* object = GameObject::Create("A", false);
    object->AddComponent<Recorder>();
    Frames(3);
    EXPECT_TRUE(Take().empty());

    object->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
    Frames(1);
    auto frame = Take();
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(frame.front(), "A.Start");
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesBehavioursBelowAndActivatingEnablesThem) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C");
    GameObject* grandchild = GameObject::Create("G");
    child->transform().SetParent(&parent->transform());
    grandchild->transform().SetParent(&child->transform());
    child->AddComponent<Recorder>();
    grandchild->AddComponent<Recorder>();
    // Drops the Awake and OnEnable entries, which are of no interest here.
    Take();

    parent->SetActive(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"C.OnDisable", "G.OnDisable"}));
    // activeSelf is the object's own switch, activeInHierarchy also depends on its parents.
    // Turning off P changes only the second for G.
    EXPECT_FALSE(grandchild->activeInHierarchy());
    EXPECT_TRUE(grandchild->activeSelf());

    // A child that is itself inactive stays quiet when the parent comes back.
    grandchild->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"C.OnEnable"}));
}

class Singleton : public Behaviour {
public:
    // Statics outlive a test and would keep pointing at an object from an earlier one, so a test
    // must reset them before use.
    static inline Singleton* instance = nullptr;
    static inline int starts = 0;
    void Awake() override {
        if (instance && instance != this) {
            // Destroys the whole object, not just this component. The destruction is deferred, so
            // the code after this call would still run on a live object; the return keeps the
            // duplicate from replacing the instance.
            Destroy(&gameObject());
            return;
        }
        instance = this;
    }
    void Start() override { ++starts; }
};

TEST_F(LifecycleTest, DuplicateDestroyedInAwakeNeverStarts) {
    Singleton::instance = nullptr;
    Singleton::starts = 0;
    GameObject::Create("First")->AddComponent<Singleton>();
    Frames(1);
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<Singleton>();
    // A Ref reads empty once its object is gone, whereas the plain pointer would dangle after the
    // frames below.
    Ref<GameObject> secondRef(second);
    Frames(2);
    // The duplicate was awake and waiting for Start when it was destroyed; starts stays at 1
    // because only the first one got that far.
    EXPECT_EQ(Singleton::starts, 1);
    EXPECT_FALSE(secondRef);
}

// Destroy takes effect at the end of the frame and DestroyImmediate within the call. Destroying
// the object also empties references to its components.
TEST_F(LifecycleTest, RefReadsEmptyAfterDestroyAndUsingItThrows) {
    GameObject* object = GameObject::Create("A");
    Ref<GameObject> ref(object);
    Ref<Recorder> component(object->AddComponent<Recorder>());
    Object::Destroy(object);
    EXPECT_TRUE(ref) << "destroy waits for the end of the frame";
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(component);
    // Going through an empty Ref throws instead of reading freed memory.
    EXPECT_THROW(ref->name(), MissingReferenceError);

    GameObject* now = GameObject::Create("B");
    Ref<GameObject> nowRef(now);
    Object::DestroyImmediate(now);
    EXPECT_FALSE(nowRef);
}

// The disable pass covers the whole tree before the first OnDestroy, parent before child in both
// passes. A behaviour can thus still reach the others in OnDisable.
TEST_F(LifecycleTest, DestroyRunsDisableThenDestroyForTheWholeTree) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C");
    child->transform().SetParent(&parent->transform());
    parent->AddComponent<Recorder>();
    child->AddComponent<Recorder>();
    Take();
    Object::DestroyImmediate(parent);
    EXPECT_EQ(Take(), (std::vector<std::string>{"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}));
    EXPECT_EQ(GameObject::Find("C"), nullptr);
}

class Thrower : public Behaviour {
public:
    int updates = 0;
    void Update() override {
        ++updates;
        // Thrown after counting, so updates shows whether the engine keeps calling a behaviour
        // that has failed before.
        throw std::runtime_error("boom");
    }
};

// Each of the two frames logs one error naming the class and callback. The thrower is not switched
// off, and A, created after it, is still updated in both frames.
TEST_F(LifecycleTest, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    Thrower* thrower = GameObject::Create("T")->AddComponent<Thrower>();
    GameObject::Create("A")->AddComponent<Recorder>();
    Take();
    Frames(2);
    EXPECT_EQ(thrower->updates, 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("Thrower.Update: boom"));
    auto journal = Take();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.Update"), 2);
}

// A lower execution order runs sooner; it beats the order of creation.
class Early : public Recorder {
public:
    int ExecutionOrder() const override { return -10; }
};

TEST_F(LifecycleTest, UpdateOrderFollowsExecutionOrderThenCreation) {
    GameObject::Create("A")->AddComponent<Recorder>();
    GameObject::Create("B")->AddComponent<Early>();
    GameObject::Create("C")->AddComponent<Recorder>();
    Frames(1);
    Take();
    // Time scale 0 stops the fixed steps but not Update, so the journal holds nothing but the
    // three updates. The frame before has already used up the Start calls.
    Time::SetTimeScale(0.0f);
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"B.Update", "A.Update", "C.Update"}));
}

TEST_F(LifecycleTest, NoFixedStepRunsAtTimeScaleZeroAndAFifthAsManyAtAFifth) {
    int fixed = 0;
    struct Counter : Behaviour {
        int* count = nullptr;
        void FixedUpdate() override { ++*count; }
    };
    // The pointer is set before the first frame runs; FixedUpdate follows it without a check.
    GameObject::Create("A")->AddComponent<Counter>()->count = &fixed;
    Time::SetFixedDeltaTime(0.02f);
    Time::SetTimeScale(0.0f);
    Frames(60);
    EXPECT_EQ(fixed, 0);

    Time::SetTimeScale(1.0f);
    Frames(50, 0.02);
    EXPECT_EQ(fixed, 50);
    Time::SetTimeScale(0.2f);
    fixed = 0;
    Frames(50, 0.02);
    EXPECT_EQ(fixed, 10);
}

class Receiver : public Behaviour {
public:
    // Messages are found by the name registered here, not by the method's own name. A handler
    // takes no argument or one, whose type the sender has to match.
    Receiver() {
        OnMessage("OnClick", &Receiver::OnClick);
        OnMessage("OnPress", &Receiver::OnPress);
        OnMessage("SetCount", &Receiver::SetCount);
        OnMessage("SetLabel", &Receiver::SetLabel);
    }
    void OnClick() { ++clicks; }
    void OnPress(bool pressed) { lastPressed = pressed; }
    void SetCount(int value) { count = value; }
    void SetLabel(const std::string& value) { label = value; }
    int clicks = 0;
    bool lastPressed = false;
    int count = 0;
    std::string label;
};

TEST_F(LifecycleTest, SendMessageReachesEveryHandlerOfTheObjectWithItsArgument) {
    GameObject* object = GameObject::Create("Button");
    Receiver* first = object->AddComponent<Receiver>();
    Receiver* second = object->AddComponent<Receiver>();
    // Has no handlers of its own, so sending must pass over it quietly.
    object->AddComponent<Recorder>();
    object->SendMessage("OnClick");
    object->SendMessage("OnPress", true);
    object->SendMessage("SetCount", 7);
    // Wrapped in std::string because a bare literal would be passed as a character pointer, not as
    // the string type SetLabel expects.
    object->SendMessage("SetLabel", std::string("go"));
    // A message without a handler is no error; the log is checked for that below.
    object->SendMessage("NobodyHandlesThis", 1.5f);
    for (Receiver* receiver : {first, second}) {
        EXPECT_EQ(receiver->clicks, 1);
        EXPECT_TRUE(receiver->lastPressed);
        EXPECT_EQ(receiver->count, 7);
        EXPECT_EQ(receiver->label, "go");
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// A button's press handler that presses again and grows the object, as a screen's may.
class Relay : public Behaviour {
public:
    Relay() {
        OnMessage("OnPress", &Relay::OnPress);
        OnMessage("OnClick", &Relay::OnClick);
    }
    // Sends again only when pressed is true. The inner send arrives here with false and stops,
    // which keeps the recursion to one level.
    void OnPress(bool pressed) {
        presses.push_back(pressed);
        if (pressed) {
            gameObject().SendMessage("OnPress", false);
            gameObject().SendMessage("OnClick");
        }
    }
    void OnClick() {
        ++clicks;
        // Only the first click adds things, so later clicks leave the object unchanged.
        if (clicks == 1) {
            gameObject().AddComponent<Receiver>();
            // Several new handlers make this behaviour's own list grow while one of its handlers
            // is still running, which would break a send that held on to a place in that list.
            for (int i = 0; i < 8; ++i) {
                OnMessage("Added" + std::to_string(i), [] {});
            }
        }
    }
    std::vector<bool> presses;
    int clicks = 0;
};

// Each send walks the receivers the object had when it began, also when a handler sends
// again from inside (each depth keeps its own list) or adds receivers and handlers.
TEST_F(LifecycleTest, AMessageSentFromAHandlerReachesEveryReceiverOnceAndTheOuterSendGoesOn) {
    GameObject* object = GameObject::Create("Button");
    Relay* relay = object->AddComponent<Relay>();
    Receiver* after = object->AddComponent<Receiver>();
    // Relay notes true and sends false, which reaches relay and then after; the inner OnClick
    // counts both once and adds a third receiver. Only then does the outer send go on to after, so
    // its last value is true. Had the outer send gone first, it would be false.
    object->SendMessage("OnPress", true);
    EXPECT_EQ(relay->presses, (std::vector<bool>{true, false}));
    EXPECT_EQ(relay->clicks, 1);
    EXPECT_EQ(after->clicks, 1);
    EXPECT_TRUE(after->lastPressed) << "the outer send reached the second receiver after the inner ones";
    const std::vector<Receiver*> receivers = object->GetComponents<Receiver>();
    ASSERT_EQ(receivers.size(), 2u);
    EXPECT_EQ(receivers[1]->clicks, 0) << "added during the send: not reached by it";
    // A new send takes in the receiver added earlier, and relay's count goes to 2.
    object->SendMessage("OnClick");
    EXPECT_EQ(receivers[1]->clicks, 1);
    EXPECT_EQ(relay->clicks, 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// The tree is Root with children A and B, and A1 below A. Depth first means A1 is found before B
// although B is nearer to the root.
TEST_F(LifecycleTest, FindAndComponentQueriesGoDepthFirstNodeBeforeChildrenActiveOnly) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A");
    GameObject* a1 = GameObject::Create("A1");
    GameObject* b = GameObject::Create("B");
    a->transform().SetParent(&root->transform());
    a1->transform().SetParent(&a->transform());
    b->transform().SetParent(&root->transform());
    Recorder* ra1 = a1->AddComponent<Recorder>();
    Recorder* rb = b->AddComponent<Recorder>();
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), ra1);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{ra1, rb}));
    EXPECT_EQ(a1->GetComponentInParent<Recorder>(), ra1);
    EXPECT_EQ(GameObject::Find("Root/A/A1"), a1);
    EXPECT_EQ(root->transform().Find("A/A1"), &a1->transform());

    // Turning off A hides A1 as well, though A1's own switch is still on. Component and name
    // searches then skip it unless inactive objects are asked for, while Transform::Find still
    // returns it.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), rb);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), ra1);
    EXPECT_EQ(GameObject::Find("A1"), nullptr);
    EXPECT_EQ(root->transform().Find("A/A1"), &a1->transform()) << "child lookup includes inactive";
    EXPECT_EQ(FindObjectOfType<Recorder>(), rb);
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 2u);

    b->SetTag("Player");
    EXPECT_EQ(GameObject::FindWithTag("Player"), b);
}

// Without the scope, Awake would run inside AddComponent, before Child exists, and foundChild
// would stay false.
TEST_F(LifecycleTest, ConstructionScopeHoldsAwakeUntilTheTreeIsBuilt) {
    struct FindsChild : Behaviour {
        bool foundChild = false;
        void Awake() override { foundChild = transform().Find("Child") != nullptr; }
    };
    FindsChild* finder = nullptr;
    {
        ConstructionScope scope;
        GameObject* root = GameObject::Create("Root");
        finder = root->AddComponent<FindsChild>();
        // The closing of this block ends the scope, and Awake runs then, with the child already in
        // place.
        GameObject::Create("Child")->transform().SetParent(&root->transform());
    }
    EXPECT_TRUE(finder->foundChild);
}

// The object has already been through a frame, yet the new component still gets the usual order:
// Awake and OnEnable inside the call, Start at the beginning of the next frame.
TEST_F(LifecycleTest, AddComponentOnALiveObjectAwakesAndEnablesAtOnce) {
    GameObject* object = GameObject::Create("A");
    Frames(1);
    object->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
    Frames(1);
    EXPECT_EQ(Take().front(), "A.Start");
}

}  // namespace

namespace {

// Counts its Update calls, one for each frame it takes part in.
struct UpdatesOnce : Behaviour {
    int updates = 0;
    void Update() override { ++updates; }
};

// Guards the update list against entries leaving it: a behaviour added after others have dropped
// out must still be called once a frame, here twice in two frames.
TEST_F(LifecycleTest, BehavioursJoiningAfterOthersLeftTheScheduleStillRunInOrder) {
    // Plain behaviours drop out of the update list after their first frame.
    GameObject::Create("Quiet")->AddComponent<Behaviour>();
    Frames(1);
    UpdatesOnce* late = GameObject::Create("Late")->AddComponent<UpdatesOnce>();
    Frames(2);
    EXPECT_EQ(late->updates, 2);
}

}  // namespace
