/*
 * Checks that the map walks its entries in slot order: insertion order until a removal, after
 * which a new key takes the slot freed last. The tests start from MakeMap, whose values count up
 * from 1, so expected values follow from key positions. The walk tests hold that a change to the
 * set of keys makes a running iterator throw, while overwriting values does not.
 */
#include "engine/core/OrderedMap.h"

#include "engine/core/Errors.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using engine::InvalidOperationError;
using engine::OrderedMap;

namespace {

using Keys = std::vector<std::string>;

// Add throws on a key that is already present, so the list must hold no duplicates.
OrderedMap<std::string, int> MakeMap(const Keys& keys) {
    OrderedMap<std::string, int> map;
    int value = 0;
    for (const auto& key : keys) {
        map.Add(key, ++value);
    }
    return map;
}

} // namespace

TEST(OrderedMapOrder, WalksInInsertionOrder) {
    const auto map = MakeMap({"Gold", "Cash", "Exp", "Ammo"});
    EXPECT_EQ(map.Keys(), (Keys{"Gold", "Cash", "Exp", "Ammo"}));
    EXPECT_EQ(map.Values(), (std::vector<int>{1, 2, 3, 4}));
    Keys walked;
    for (const auto& [key, value] : map) {
        walked.push_back(key);
    }
    EXPECT_EQ(walked, map.Keys());
}

TEST(OrderedMapOrder, InsertAfterRemovalTakesTheSlotFreedLast) {
    // Free slots are reused like a stack. When a and then c are removed, x lands in c's slot and y
    // in a's, which gives y, b, x, d.
    struct Step {
        const char* remove;  // or nullptr
        const char* insert;  // or nullptr
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Keys order;
    };
    const Case cases[] = {
        {"one removal", {{"b", nullptr}, {nullptr, "x"}}, {"a", "x", "c", "d"}},
        {"last freed first", {{"a", nullptr}, {"c", nullptr}, {nullptr, "x"}, {nullptr, "y"}}, {"y", "b", "x", "d"}},
        {"free slots used up, then the end", {{"b", nullptr}, {nullptr, "x"}, {nullptr, "y"}}, {"a", "x", "c", "d", "y"}},
        {"removed key comes back in the freed slot", {{"d", nullptr}, {"a", nullptr}, {nullptr, "d"}}, {"d", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto map = MakeMap({"a", "b", "c", "d"});
        for (const Step& step : c.steps) {
            if (step.remove != nullptr) {
                EXPECT_TRUE(map.Remove(step.remove));
            }
            if (step.insert != nullptr) {
                // operator[] inserts the missing key; the value plays no part in the checks.
                map[step.insert] = 9;
            }
        }
        EXPECT_EQ(map.Keys(), c.order);
        EXPECT_EQ(map.size(), c.order.size());
    }
}

TEST(OrderedMapOrder, ClearForgetsFreedSlots) {
    auto map = MakeMap({"a", "b", "c"});
    map.Remove("b");
    // The slot of b is free at this point. If Clear kept it on record, the keys added next could
    // land out of order.
    map.Clear();
    EXPECT_TRUE(map.empty());
    map.Add("x", 1);
    map.Add("y", 2);
    EXPECT_EQ(map.Keys(), (Keys{"x", "y"}));
}

TEST(OrderedMapAccess, LookupsInsertsAndOverwrites) {
    auto map = MakeMap({"a", "b"});
    EXPECT_EQ(map.at("b"), 2);
    EXPECT_THROW(map.at("z"), std::out_of_range);
    EXPECT_THROW(map.Add("a", 5), std::invalid_argument);
    EXPECT_FALSE(map.TryAdd("a", 5));
    EXPECT_TRUE(map.TryAdd("c", 3));
    map.Set("a", 10);  // overwrite keeps its slot
    map.Set("d", 4);
    EXPECT_EQ(map.Keys(), (Keys{"a", "b", "c", "d"}));
    EXPECT_EQ(map["a"], 10);
    // Reading a missing key through operator[] inserts it with a zero value, which takes the count
    // from 4 to 5.
    EXPECT_EQ(map["new"], 0);
    EXPECT_EQ(map.Count(), 5);
    EXPECT_TRUE(map.ContainsKey("new"));
    EXPECT_FALSE(map.Remove("missing"));
    int out = -1;
    EXPECT_TRUE(map.TryGetValue("c", out));
    EXPECT_EQ(out, 3);
    EXPECT_FALSE(map.TryGetValue("zz", out));
    // Stops the test on null, since the next line dereferences the result.
    ASSERT_NE(map.Find("d"), nullptr);
    *map.Find("d") = 40;
    EXPECT_EQ(map.at("d"), 40);
    EXPECT_EQ(map.Find("zz"), nullptr);
}

TEST(OrderedMapWalk, ChangingTheKeysDuringAWalkThrowsOnTheNextStep) {
    struct Case {
        const char* name;
        void (*change)(OrderedMap<std::string, int>&);
    };
    const Case cases[] = {
        {"insert", [](OrderedMap<std::string, int>& m) { m["new"] = 1; }},
        {"add", [](OrderedMap<std::string, int>& m) { m.Add("new", 1); }},
        {"remove", [](OrderedMap<std::string, int>& m) { m.Remove("c"); }},
        {"clear", [](OrderedMap<std::string, int>& m) { m.Clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto map = MakeMap({"a", "b", "c"});
        auto it = map.begin();
        c.change(map);
        // The iterator predates the change, and the error comes from the increment, not from the
        // change itself.
        EXPECT_THROW(++it, InvalidOperationError);
    }
}

TEST(OrderedMapWalk, FailedRemovalsAndOverwritesDuringAWalkAreAllowed) {
    auto map = MakeMap({"a", "b", "c"});
    // The value of a goes 1, 10, 11 in the first round, then 12 and 13 in the next two, while b
    // and c are multiplied by ten once.
    for (auto& [key, value] : map) {
        value *= 10;
        map.Set("a", map.at("a") + 1);
        map["b"] += 0;
        map.Remove("missing");
        EXPECT_FALSE(map.TryAdd("c", 0));
    }
    EXPECT_EQ(map.Values(), (std::vector<int>{13, 20, 30}));
}

TEST(OrderedMapWalk, AWalkStartedAfterAChangeIsFine) {
    auto map = MakeMap({"a", "b", "c"});
    // The removal is over before the walk takes its iterator, so the loop visits just b and c.
    map.Remove("a");
    int visited = 0;
    for (const auto& entry : map) {
        EXPECT_NE(entry.first, "a");
        ++visited;
    }
    EXPECT_EQ(visited, 2);
}
