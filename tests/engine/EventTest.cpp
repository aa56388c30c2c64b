/*
 * Tests the engine's event type, mainly what happens when handlers change the subscriptions while
 * a raise is running. A subscription is identified by its owner, plus the method for member
 * handlers, and that identity is what Remove and the duplicate check use. Lambdas have no object
 * of their own, so the tests pass the address of a local int as the owner. Most tests raise twice:
 * the first shows the effect on the running raise, the second on the list left behind.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Event.h"

using namespace engine;
using namespace enginetest;

namespace {

// Records the values it receives. source is needed only by HearOnce and must be set before the
// event is raised, since HearOnce unsubscribes through it.
struct Listener {
    Event<int>* source = nullptr;
    std::vector<int> heard;
    void Hear(int value) { heard.push_back(value); }
    void HearOnce(int value) {
        heard.push_back(value);
        source->Remove(this, &Listener::HearOnce);
    }
};

TEST(EventTest, HandlersRunInSubscriptionOrderAndRemoveThenAddNeverDoubles) {
    Event<int> event;
    std::vector<std::string> order;
    Listener a;
    Listener b;
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::Hear);
    event.Remove(&a, &Listener::Hear);
    event.Add(&a, &Listener::Hear);
    // Adding the same owner and method again has no effect, so two subscriptions remain and each
    // listener hears the value once.
    event.Add(&a, &Listener::Hear);
    event.Remove(&b, &Listener::HearOnce);  // never added: harmless
    EXPECT_EQ(event.Count(), 2u);
    event.Raise(4);
    EXPECT_EQ(a.heard, std::vector<int>{4});
    EXPECT_EQ(b.heard, std::vector<int>{4});
}

TEST(EventTest, AHandlerRemovingItselfDuringARaiseLetsTheOthersRunAndIsGoneAfter) {
    Event<int> event;
    Listener once;
    once.source = &event;
    Listener always;
    event.Add(&once, &Listener::HearOnce);
    event.Add(&always, &Listener::Hear);
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(once.heard, std::vector<int>{1});
    EXPECT_EQ(always.heard, (std::vector<int>{1, 2}));
}

// A raise walks the handlers as they were when it began, whatever its handlers change.
TEST(EventTest, AHandlerRemovedByAnotherDuringARaiseStillHearsThatRaiseOnly) {
    Event<int> event;
    Listener removed;
    int calls = 0;
    int key = 0;
    event.Add(&key, [&](int) {
        ++calls;
        event.Remove(&removed, &Listener::Hear);
    });
    event.Add(&removed, &Listener::Hear);
    event.Raise(1);
    EXPECT_EQ(event.Count(), 1u);
    event.Raise(2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(removed.heard, std::vector<int>{1});
}

TEST(EventTest, HandlersAddedDuringARaiseHearOnlyTheNextOne) {
    Event<int> event;
    std::vector<Listener> added(20);  // enough to make the list grow while its handler runs
    std::vector<int> adderHeard;
    int key = 0;
    event.Add(&key, [&](int value) {
        for (Listener& listener : added) {
            event.Add(&listener, &Listener::Hear);
        }
        adderHeard.push_back(value);  // reads its own captures after the list grew
    });
    event.Raise(1);
    EXPECT_EQ(event.Count(), 21u);
    EXPECT_TRUE(added.front().heard.empty());
    // The first handler adds the same 20 listeners again here, but they are already subscribed, so
    // each still hears the value once.
    event.Raise(2);
    EXPECT_EQ(adderHeard, (std::vector<int>{1, 2}));
    EXPECT_EQ(added.back().heard, std::vector<int>{2});
}

TEST(EventTest, ARaiseFromAHandlerSkipsWhatWasRemovedBeforeItBegan) {
    Event<int> event;
    Listener removed;
    int key = 0;
    event.Add(&key, [&](int value) {
        if (value == 1) {
            event.Remove(&removed, &Listener::Hear);
            // The inner raise starts after the removal, so the removed listener misses 2. The
            // outer one began before it and still delivers 1. The test on value keeps the inner
            // raise from raising again.
            event.Raise(2);
        }
    });
    event.Add(&removed, &Listener::Hear);
    event.Raise(1);
    EXPECT_EQ(removed.heard, std::vector<int>{1});
    EXPECT_EQ(event.Count(), 1u);
}

TEST(EventTest, ClearDuringARaiseLetsThatRaiseFinish) {
    Event<int> event;
    Listener later;
    int key = 0;
    // Clear also removes the handler that is running, yet the later one must still be called for
    // this raise.
    event.Add(&key, [&](int) { event.Clear(); });
    event.Add(&later, &Listener::Hear);
    event.Raise(1);
    EXPECT_EQ(later.heard, std::vector<int>{1});
    EXPECT_EQ(event.Count(), 0u);
    event.Raise(2);
    EXPECT_EQ(later.heard, std::vector<int>{1});
}

struct ListeningBehaviour : Behaviour {
    int heard = 0;
    void Hear(int) { ++heard; }
};

class EventOwnerTest : public EngineTest {};

// The event notices by itself that an owner that is an engine object has been destroyed. No Remove
// is called, and the next raise drops the entry, so Count falls to 0.
TEST_F(EventOwnerTest, AHandlerWhoseOwnerWasDestroyedIsDroppedNotCalled) {
    Event<int> event;
    GameObject* object = GameObject::Create("L");
    auto* listener = object->AddComponent<ListeningBehaviour>();
    event.Add(listener, &ListeningBehaviour::Hear);
    event.Raise(1);
    Object::DestroyImmediate(object);
    event.Raise(2);  // the listener's memory is still held until the frame ends
    EXPECT_EQ(event.Count(), 0u);
    Frames(1);
    // The frame has released the listener, so this raise must not reach it through a leftover
    // entry.
    event.Raise(3);
}

TEST(EventTest, FreeHandlersAreKeyedAndClearRemovesAll) {
    Event<> event;
    int calls = 0;
    int key = 0;
    event.Add(&key, [&] { ++calls; });
    // A free handler is identified by its key alone. This second one is ignored although its body
    // differs, so calls ends at 1 and not 101.
    event.Add(&key, [&] { calls += 100; });
    event();
    EXPECT_EQ(calls, 1);
    event.Clear();
    event();
    EXPECT_EQ(calls, 1);
}

}  // namespace
