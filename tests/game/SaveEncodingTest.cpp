// The local save's text forms of the record's collections and progress records: the exact
// texts written, and how lenient or strict each reader is.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/data/SaveEncoding.h"

namespace holdout {
namespace {

using E = SaveEncoding;

// Copies a map into a vector of pairs in the order the map enumerates them, so comparing two
// results with EXPECT_EQ checks the order of the entries as well as their contents.
template <class K, class V>
std::vector<std::pair<K, V>> Entries(const engine::OrderedMap<K, V>& map) {
    std::vector<std::pair<K, V>> entries;
    for (const auto& [key, value] : map) {
        entries.emplace_back(key, value);
    }
    return entries;
}

// Sets the pairs one after another, so the list gives the order of insertion. Callers name K and V
// themselves, as in MapOf<int32_t, int32_t>({{1, 3}}), because the compiler cannot deduce them
// from nested braces.
template <class K, class V>
engine::OrderedMap<K, V> MapOf(const std::vector<std::pair<K, V>>& entries) {
    engine::OrderedMap<K, V> map;
    for (const auto& [key, value] : entries) {
        map.Set(key, value);
    }
    return map;
}

using Ints = std::vector<std::pair<int32_t, int32_t>>;

// One row of the table of written texts. The encoder is kept as a function without arguments, so
// collections of different types can share one table.
struct WrittenForm {
    const char* what;
    std::function<std::string()> encode;
    std::string text;
};

// The separator follows each element instead of standing between two, so an empty collection
// becomes an empty text and a reader can tell a finished element from one cut off. The compact
// missions leave the key out: key 5 with {12, 3, 5} is written as "12:3:5;", where the 5 is the
// mission's own third field.
TEST(SaveEncodingTest, EveryCollectionIsWrittenWithASeparatorAfterEachElement) {
    // The nine values come out in this same order behind the map key, with the bool spelled
    // "False": "0:101;12;50;7;3;0;5;False;0|".
    const QuestData quest{101, static_cast<QuestType>(12), 50, 7, 3, 0, 5, false, 0};
    const WrittenForm forms[] = {
        {"number map", [] { return E::EncodeNumberMap(MapOf<int32_t, int32_t>({{1, 3}, {5, 0}})); }, "1|3|5|0|"},
        {"empty number map", [] { return E::EncodeNumberMap({}); }, ""},
        {"number-to-text map", [] { return E::EncodeNumberTextMap(MapOf<int32_t, std::string>({{4, "2000000"}})); },
         "4|2000000|"},
        {"named-count map", [] { return E::EncodeNamedCountMap(MapOf<std::string, int32_t>({{"pumpkin", 14}})); },
         "pumpkin|14|"},
        {"armour text", [] { return E::EncodeArmorText(MapOf<int32_t, InfoArmor>({{1, {2, 150}}})); }, "1|2|150|"},
        {"number list", [] { return E::EncodeNumberList({3, -7}); }, "3|-7|"},
        {"empty number list", [] { return E::EncodeNumberList({}); }, ""},
        {"text list", [] { return E::EncodeTextList({"CODE1", "a b"}); }, "CODE1|a b|"},
        {"number array", [] { return E::EncodeNumberArray({638000000000000000, 0, -1}); },
         "638000000000000000|0|-1|"},
        {"float array", [] { return E::EncodeFloatArray({0.0f, 12.5f, 0.0f}); }, "0|12.5|0|"},
        {"float array, general form", [] { return E::EncodeFloatArray({1e7f, 0.1f, 1.0f / 3.0f}); },
         "1E+07|0.1|0.3333333|"},
        {"missions", [] { return E::EncodeMissions(MapOf<int32_t, MisssionInfo>({{5, {12, 3, 5}}})); }, "5|12|3|5|"},
        {"quests", [&] { return E::EncodeQuests(MapOf<int32_t, QuestData>({{0, quest}})); },
         "0:101;12;50;7;3;0;5;False;0|"},
        {"quest receipts", [] { return E::EncodeQuestReceipts(MapOf<int32_t, bool>({{101, true}, {102, false}})); },
         "101:True|102:False|"},
        {"achievement counters",
         [] { return E::EncodeAchievements(MapOf<AchievementType, int32_t>({{AchievementType::ShotBullet, 250}})); },
         "10:250|"},
        {"compact missions",
         [] { return E::EncodeCompactMissions(MapOf<int32_t, MisssionInfo>({{5, {12, 3, 5}}, {7, {8, 255, 7}}})); },
         "12:3:5;8:255:7;"},
    };
    for (const WrittenForm& form : forms) {
        EXPECT_EQ(form.encode(), form.text) << form.what;
    }
}

// The map starts as 6, 4, 5. Removing 4 frees the second place and the new key 9 goes there, not
// to the end, so the text lists 6, 9, 5. The saved text therefore depends on the map's history and
// not only on its contents.
TEST(SaveEncodingTest, MapsAreWrittenInEnumerationOrderSoANewKeyTakesAFreedPlace) {
    E::NumberMap map = MapOf<int32_t, int32_t>({{6, 0}, {4, 0}, {5, 1}});
    map.Remove(4);
    map.Set(9, 2);
    EXPECT_EQ(E::EncodeNumberMap(map), "6|0|9|2|5|1|");
}

struct PairsCase {
    std::string text;
    std::optional<Ints> read;  // none: the load stops
};

// Only parts closed by a separator count, and they are taken two at a time. In "1|3|5|0" the last
// 0 is not closed, so key 5 has no value and only {1, 3} is read. A closed part must be a number
// that fits int32_t: an empty part, "x" and 3000000000 (above 2147483647) all throw.
TEST(SaveEncodingTest, NumberMapsReadWholePairsBeforeTheLastSeparatorAndRefuseARepeatedKey) {
    const PairsCase cases[] = {
        {"", Ints{}},
        {"1|3", Ints{}},
        {"1|3|", Ints{{1, 3}}},
        {"1|3|5|0", Ints{{1, 3}}},
        {"1|3|5|0|", Ints{{1, 3}, {5, 0}}},
        {"1|3|1|4|", std::nullopt},
        {"1|x|", std::nullopt},
        {"1||", std::nullopt},
        {"1|3000000000|", std::nullopt},
    };
    for (const PairsCase& c : cases) {
        // An optional holding empty Ints means a successful read of nothing; only nullopt expects
        // a throw.
        if (c.read) {
            EXPECT_EQ(Entries(E::DecodeNumberMap(c.text)), *c.read) << c.text;
        } else {
            EXPECT_ANY_THROW(E::DecodeNumberMap(c.text)) << c.text;
        }
    }
}

// Spaces around a text stay and an empty text is a valid value, while the number beside it is
// still read strictly, so "many" throws. In the second text the 2 after "bat" has no closing
// separator, so the whole pair is left out.
TEST(SaveEncodingTest, TextSidesOfMapsAreTakenUnchanged) {
    using Texts = std::vector<std::pair<int32_t, std::string>>;
    using Counts = std::vector<std::pair<std::string, int32_t>>;
    EXPECT_EQ(Entries(E::DecodeNumberTextMap("4| 2000000 |5||")), (Texts{{4, " 2000000 "}, {5, ""}}));
    EXPECT_EQ(Entries(E::DecodeNamedCountMap("pumpkin|14|bat|2")), (Counts{{"pumpkin", 14}}));
    EXPECT_ANY_THROW(E::DecodeNamedCountMap("pumpkin|many|"));
}

// An armour takes three parts: the key and its two numbers. Empty parts are removed before the
// grouping, so "1|2|150||" is still one armour. Parts left over at the end, like the 9 in the
// third text, are ignored, but a repeated key throws.
TEST(SaveEncodingTest, ArmourTextDropsEmptyPartsAndIgnoresAnIncompleteArmour) {
    using Armors = std::vector<std::pair<int32_t, InfoArmor>>;
    EXPECT_EQ(Entries(E::DecodeArmorText("1|2|150||")), (Armors{{1, {2, 150}}}));
    EXPECT_EQ(Entries(E::DecodeArmorText("1|2|")), Armors{});
    EXPECT_EQ(Entries(E::DecodeArmorText("1|2|150|3|1|0|9|")), (Armors{{1, {2, 150}}, {3, {1, 0}}}));
    EXPECT_EQ(Entries(E::DecodeArmorText("")), Armors{});
    EXPECT_ANY_THROW(E::DecodeArmorText("1|2|150|1|3|0|"));
}

// Lists are more lenient than maps: a part that is no number is skipped instead of stopping the
// load, and a last part without its separator still counts, so "3||-4" gives 3 and -4. Empty parts
// of a text list are dropped too.
TEST(SaveEncodingTest, ListsKeepWhatTheyCanRead) {
    EXPECT_EQ(E::DecodeNumberList("3|x|7|"), (std::vector<int32_t>{3, 7}));
    EXPECT_EQ(E::DecodeNumberList(""), std::vector<int32_t>{});
    EXPECT_EQ(E::DecodeNumberList("3||-4"), (std::vector<int32_t>{3, -4}));
    EXPECT_EQ(E::DecodeTextList("CODE1||a b|"), (std::vector<std::string>{"CODE1", "a b"}));
}

// The number of separators is the length of the array, so the 5 in "638000000000000000|5" is lost.
// A text without a separator gives nullopt, not an empty array, which lets a caller tell "nothing
// stored" from stored values. A bad element throws, since skipping it would shift the later ones
// to a wrong index.
TEST(SaveEncodingTest, ArraysHoldOneElementPerSeparatorAndNoneWithoutAny) {
    EXPECT_EQ(E::DecodeNumberArray("0|0|0|"), (std::vector<int64_t>{0, 0, 0}));
    EXPECT_EQ(E::DecodeNumberArray("638000000000000000|5"), (std::vector<int64_t>{638000000000000000}));
    EXPECT_EQ(E::DecodeNumberArray(""), std::nullopt);
    EXPECT_EQ(E::DecodeNumberArray("5"), std::nullopt);
    EXPECT_EQ(E::DecodeFloatArray("0|12.5|1E+07|"), (std::vector<float>{0.0f, 12.5f, 1e7f}));
    EXPECT_ANY_THROW(E::DecodeFloatArray("0|x|0|"));
    EXPECT_ANY_THROW(E::DecodeNumberArray("0||0|"));
}

// A mission takes four numbers, and its last one, the position, becomes the key in place of the
// first.
TEST(SaveEncodingTest, MissionsAreReadUnderTheirOwnPositionWithBattleIdsUpTo65535) {
    using Missions = std::vector<std::pair<int32_t, MisssionInfo>>;
    const MisssionInfo atFive{12, 3, 5};
    EXPECT_EQ(Entries(E::DecodeMissions("5|12|3|5|")), (Missions{{5, atFive}}));
    EXPECT_EQ(Entries(E::DecodeMissions("7|12|3|5|")), (Missions{{5, atFive}})) << "the stored key is not used";
    EXPECT_EQ(Entries(E::DecodeMissions("5|12|3|")), Missions{});
    // Both missions name position 5, so the later one replaces the earlier; unlike the number map,
    // a repeated key does not throw here.
    EXPECT_EQ(Entries(E::DecodeMissions("5|12|3|5|6|13|1|5|")), (Missions{{5, {13, 1, 5}}}));
    // The largest values that are accepted; one more in either field, 65536 or 256, throws.
    EXPECT_EQ(Entries(E::DecodeMissions("5|65535|255|5|")), (Missions{{5, {65535, 255, 5}}}));
    EXPECT_ANY_THROW(E::DecodeMissions("5|65536|3|5|"));
    EXPECT_ANY_THROW(E::DecodeMissions("5|12|256|5|"));
}

// The text after the colon must split into nine fields, so the one with eight throws, as does a
// part with no colon at all. The bool matches "TRUE" in any case but no other word, and the empty
// part after the last quest is ignored.
TEST(SaveEncodingTest, QuestsNeedNineFieldsAndReadBoolsInAnyCase) {
    const QuestData quest{101, static_cast<QuestType>(12), 50, 7, 3, -1, 5, true, 2};
    using Quests = std::vector<std::pair<int32_t, QuestData>>;
    EXPECT_EQ(Entries(E::DecodeQuests("0:101;12;50;7;3;-1;5;TRUE;2||")), (Quests{{0, quest}}));
    EXPECT_EQ(Entries(E::DecodeQuests("")), Quests{});
    EXPECT_ANY_THROW(E::DecodeQuests("0:101;12;50;7;3;-1;5;True|"));
    EXPECT_ANY_THROW(E::DecodeQuests("0|"));
    EXPECT_ANY_THROW(E::DecodeQuests("0:101;12;50;7;3;-1;5;yes;2|"));
}

// A part must split at the colon into exactly two pieces: "junk" gives one and "1:2:3" gives
// three, so both are passed over. Once a part is a pair its value must be readable, or the load
// throws. For a repeated receipt key the later value stands.
TEST(SaveEncodingTest, ReceiptsAndAchievementCountersSkipPartsThatAreNotOnePair) {
    using Receipts = std::vector<std::pair<int32_t, bool>>;
    EXPECT_EQ(Entries(E::DecodeQuestReceipts("101:True|102:false|junk|")), (Receipts{{101, true}, {102, false}}));
    EXPECT_EQ(Entries(E::DecodeQuestReceipts("101:True|101:False|1:2:3|")), (Receipts{{101, false}}));
    EXPECT_ANY_THROW(E::DecodeQuestReceipts("101:maybe|"));
    using Counters = std::vector<std::pair<AchievementType, int32_t>>;
    EXPECT_EQ(Entries(E::DecodeAchievements("10:250|junk|1:3|")),
              (Counters{{AchievementType::ShotBullet, 250}, {AchievementType::KillZombie, 3}}));
    EXPECT_ANY_THROW(E::DecodeAchievements("10:lots|"));
}

// The reader fills a map the caller already holds. An empty text leaves that map alone; any other
// text here replaces its contents, so the old key 9 is gone. The part "14" has only its first
// field, the other two become 0, and the mission therefore lands under key 0.
TEST(SaveEncodingTest, TheCompactMissionFormRefillsTheMapAndAnEmptyTextLeavesIt) {
    using Missions = std::vector<std::pair<int32_t, MisssionInfo>>;
    E::MissionMap missions = MapOf<int32_t, MisssionInfo>({{9, {1, 1, 9}}});
    E::DecodeCompactMissions("", missions);
    EXPECT_EQ(Entries(missions), (Missions{{9, {1, 1, 9}}}));
    E::DecodeCompactMissions("12:3:5;;13:4:6;14;", missions);
    EXPECT_EQ(Entries(missions), (Missions{{5, {12, 3, 5}}, {6, {13, 4, 6}}, {0, {14, 0, 0}}}));
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

// Every text field that enters a "|" form, with the separator, the escape and non-ASCII text.
TEST(SaveEncodingTest, EveryTextFieldComesBackWhateverItHolds) {
    // In these literals each backslash is doubled, so "end\\" is a text ending in one backslash,
    // which must not swallow the separator written after it.
    const std::vector<std::string> texts = {"a|b", "|", "\\", "\\|", "end\\", "a\\b", "||\\\\||", "僵尸|ภาษาไทย", ""};
    SaveEncoding::NumberTextMap overheat;
    SaveEncoding::NamedCountMap items;
    std::vector<std::string> codes;
    for (size_t i = 0; i < texts.size(); ++i) {
        overheat.Set(static_cast<int32_t>(i), texts[i]);
        // The empty text is tried only as a map value, because a text list drops empty parts and
        // could not give it back.
        if (!texts[i].empty()) {
            items.Set(texts[i], static_cast<int32_t>(i));
            codes.push_back(texts[i]);
        }
    }
    EXPECT_EQ(Entries(SaveEncoding::DecodeNumberTextMap(SaveEncoding::EncodeNumberTextMap(overheat))), Entries(overheat));
    EXPECT_EQ(Entries(SaveEncoding::DecodeNamedCountMap(SaveEncoding::EncodeNamedCountMap(items))), Entries(items));
    EXPECT_EQ(SaveEncoding::DecodeTextList(SaveEncoding::EncodeTextList(codes)), codes);
    // The seven characters are a, backslash, |, b, |, 0 and |: only the separator inside the text
    // is escaped, not the one that ends it.
    EXPECT_EQ(SaveEncoding::EncodeNamedCountMap(items).substr(0, 7), "a\\|b|0|");
}

// Saves written before the escape: a text without it reads as before, and one with it
// anywhere but before "|" or another escape reads as itself.
TEST(SaveEncodingTest, TextsStoredBeforeTheEscapeReadUnchanged) {
    using Counts = std::vector<std::pair<std::string, int32_t>>;
    // The backslash in C:\temp stands before a t, so it is kept as an ordinary character.
    EXPECT_EQ(Entries(SaveEncoding::DecodeNamedCountMap("pumpkin|14|C:\\temp|2|")), (Counts{{"pumpkin", 14}, {"C:\\temp", 2}}));
    EXPECT_EQ(SaveEncoding::DecodeTextList("CODE1|code1|A B|"), (std::vector<std::string>{"CODE1", "code1", "A B"}));
    EXPECT_EQ(SaveEncoding::DecodeNumberMap("11|3|12|0|").size(), 2u);
}

// Letters, digits, the hyphen and the underscore are accepted.
TEST(SaveEncodingTest, OnlyPlainNamesFromOutsideAreSafe) {
    for (const char* name : {"pumpkin", "CODE-1", "gift_2026", "a"}) {
        EXPECT_TRUE(SaveEncoding::IsSafeName(name)) << name;
    }
    // The last name holds only accepted characters and is refused for its length of 65. The others
    // are empty or contain a separator, a space, a backslash, a path or non-ASCII text.
    for (const std::string& name : {std::string("a|b"), std::string(""), std::string("a b"), std::string("a\\b"),
                                   std::string("../x"), std::string("僵尸"), std::string(65, 'a')}) {
        EXPECT_FALSE(SaveEncoding::IsSafeName(name)) << name;
    }
}

}  // namespace
}  // namespace holdout
