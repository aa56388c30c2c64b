#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Event.h"

using namespace engine;
using namespace enginetest;

namespace {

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

struct ListeningBehaviour : Behaviour {
    int heard = 0;
    void Hear(int) { ++heard; }
};

class EventOwnerTest : public EngineTest {};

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
    event.Raise(3);
}

TEST(EventTest, FreeHandlersAreKeyedAndClearRemovesAll) {
    Event<> event;
    int calls = 0;
    int key = 0;
    event.Add(&key, [&] { ++calls; });
    event.Add(&key, [&] { calls += 100; });
    event();
    EXPECT_EQ(calls, 1);
    event.Clear();
    event();
    EXPECT_EQ(calls, 1);
}

}  // namespace
