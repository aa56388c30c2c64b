// The player's record as the cloud copy's JSON document: its exact text, a full round trip
// within the stated losses, and the lenient and strict reads.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "HubStartFixture.h"
#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "engine/net/Json.h"
#include "game/core/data/UserData.h"

namespace holdout {
namespace {

using engine::json::Json;

// Takes a player's record through the cloud document and back, using a small battle table and one
// record with its fields filled in. Writing goes through ToJsonClass and the JSON writer. Reading
// has two ways in: the static ToUserData fills the record it is given and can leave it half read
// on an error, while ToThis on the hub's record leaves it unchanged when the document is refused.
// Tests mostly compare whole documents as text, so one comparison covers each member that travels;
// fields that stay local are checked one by one.
Json Parse(const std::string& text) {
    std::string error;
    std::optional<Json> parsed = engine::json::Parse(text, error);
    EXPECT_TRUE(parsed.has_value()) << error;
    return parsed.value_or(Json::object());
}

// Two records with equal text agree only in what the document carries; differences in local
// fields, or in digits lost by rounding, do not show here.
std::string Document(const UserData& record) { return engine::json::Write(record.ToJsonClass()); }

// Built on the hub fixture because some tests read into the hub's live record, change the hub's
// country flag and look in the log.
class UserDataJsonTest : public testing::HubStartTest {
protected:
    // The base tables are provided first, then a battle table with just two battles. Reading a
    // mission looks up its battle's position here, so the ids used in the tests matter: 1 and 2
    // are known, while 77 and 500 are not.
    void ProvideTables() override {
        HubStartTest::ProvideTables();
        const std::string header =
            "battleInfoID\tdifficultInfo\tdifficultByLevel\tsuggestGun\tsuggestGunLevel\tidPosition\tgamemoney\t"
            "paymoney\ttype\tdesID\tid_NameIconMap\tbossID\tstrSetZombie\tmissionID\ttimeRelaxPerWave\tgiftInWave\t"
            "numberGiftInWave\tpowDamageReceived\tnumberEnvironment\tbiasReward\tbiasHealthZombie\tlightmap\t"
            "minbattleonmap\tHealthStone\tFuelDamage\tIDZombiePreview";
        // Only the first column, the id, and the sixth, idPosition, vary. An empty cell still
        // needs its tab, or the later values would slide into the wrong columns.
        const auto row = [](int id, int position) {
            return std::to_string(id) + "\t1\t1\t1\t\t" + std::to_string(position) +
                   "\t500\t0\t\t41\t51\t0\t\t1\t5\t1\t1\t0\t2\t1\t1\t0\t1\t0\t100\t1";
        };
        // Battle 1 lies at position 4 and battle 2 at position 7, the same positions under which
        // FullRecord stores its missions for them.
        testing::ProvideTable("Config/Map/ConfigBattle", {header, row(1, 4), row(2, 7)});
    }

    // Every field that travels holds a value of its own, so a field read into another shows.
    static UserData FullRecord() {
        UserData r;
        r.udid = "0123456789abcdef0123456789abcdef";
        r.fbid = "fb-1";
        r.twid = "tw \"quoted\"";
        // A backslash, a line feed and a tab each need escaping in JSON, as do the quotes in the
        // field above.
        r.ggid = "g\\1\n\t";
        r.userType = 3;
        r.gameMoney = 123456;
        r.tapjoyMoney = 17;
        // Negative on purpose: this currency keeps its sign when read, while a negative gameMoney
        // would come back as 0 and break the round trip.
        r.payMoney = -4;
        r.level = 21;
        r.XP = 4500;
        r.grenadesCount = 9;
        r.aidKitCount = 8;
        r.curLevelBossMission = 6;
        r.curIndexMission = 44;
        r.countBattleInit = 5;
        r.lastTimeFreeSpin = {638000000000000000, 0, 12345};
        r.remainFreeSpinTime = {0.5f, 1800.0f, 0.25f};
        // Has 14 significant digits, so it fits the 15 that the text keeps and comes back exactly.
        // The round-trip test puts in a longer value to show the loss.
        r.lastTimeOpenStarterPack = 637999999999990000;
        r.curArmor = 2;
        // Key 2 goes in before key 1 so that the written order can be told from a sorted one; the
        // document is expected to list 2 first.
        r.armor.Set(2, {3, 75});
        r.armor.Set(1, {1, 0});
        r.inventory.Set(5, 3);
        r.inventory.Set(1, 0);
        r.inventoryOverHeat.Set(5, "2000000");
        r.unlockinventory.Set(7, 12);
        r.ammoInventory.Set(5, 240);
        r.equipedItems.Set(1, 5);
        r.equipedItems.Set(0, 1);
        r.listBattleWaitInit = {31, 32};
        r.dicMission.Set(4, {1, 6, 4});
        r.dicMission.Set(7, {2, 255, 7});
        // Battle 500 is not in the table, so this mission has to keep its own position 9 when it
        // is read.
        r.dicMission.Set(9, {500, 3, 9});
        r.sensitivity = 2.25f;
        // These switches are on in a fresh record, so false is the value that proves they were
        // written and read.
        r.isEnableSoundBG = false;
        r.isEnableSoundEffect = false;
        r.isAutoBuyAmmo = false;
        r.showDamageType = 2;
        r.dataEvent = "{\"event\":1}";
        r.eventItems.Set("pumpkin", 14);
        r.inventoryBoostItem.Set(6, 1);
        r.inventoryBoostItem.Set(0, 2);
        r.listAchievedId = {101, 3};
        r.currAchievementData.Set(AchievementType::KillZombie, 250);
        r.currAchievementData.Set(AchievementType::UpgradeGun_05_ToLevel, 4);
        r.levelQuestMission = 21;
        r.questMissionData.Set(2, {12, QuestType::KillZombies, 50, 18, 0, -1, 600, true, 3});
        // Has no member in the document; the value is there so that the round trip can show it
        // staying behind.
        r.skippedQuest = {1, 2};
        r.currSkull = 11;
        r.questReceivedStatus.Set(12, true);
        r.questReceivedStatus.Set(13, false);
        r.questLoopCount.Set(12, 2);
        r.achievementLoopCount.Set(3, 1);
        r.tutorialStep = 30;
        r.dayHaveBonusMission = 5100;
        r.idGunSale = 4;
        r.timeSaleEnd = 441000000;
        r.playBatleTime = 77;
        r.playFreeSpinTime = 6;
        r.isShowedStarterPack = true;
        r.isBoughtStarterPack = true;
        r.langUse = 2;
        r.countryCode = "DE";
        r.dayFirstGetGift = 5098;
        r.countLastDayGift = 5099;
        r.isRate5OK = true;
        r.dataPreviewZombie = "1|2|";
        r.dataPreviewZombieTemp = "3|";
        r.isReceiveGoldLiked = true;
        r.isFirstInvited = true;
        r.isReceiveGoldInvited = true;
        r.numPeopleInvited = 4;
        r.dayGetFreeFB = 5090;
        r.usedGiftCode = {"CODE1", "CODE2"};
        // From here to skipTracking the fields are local and have no member in the document. The
        // reward limit after them does travel.
        r.sessionId = 40;
        r.isFirstIAPSession = false;
        r.numberOf100Pack = 2;
        r.numberOf50Pack = 1;
        r.skipTracking = true;
        r.moneyGameRewardLimit = 90000;
        return r;
    }
};

TEST_F(UserDataJsonTest, ARecordWithoutIdsOrCollectionsWritesOnlyItsScalarsInTheCloudLayout) {
    UserData record;
    // Emptied so that the list drops out of the text: a collection is left out only when it has no
    // entries.
    record.lastTimeFreeSpin.clear();
    // Numbers and booleans are written as quoted strings. The four empty ids are left out, yet
    // dataEvent, countryCode2 and dataPreviewZombie are written even when empty, so a reader can
    // meet an empty string for those.
    EXPECT_EQ(Document(record),
              "{\"userType\":\"0\", \"gameMoney\":\"0\", \"tapjoyMoney\":\"0\", \"payMoney\":\"0\", \"level\":\"0\", "
              "\"xp\":\"0\", \"grenadesCount\":\"0\", \"aidKitCount\":\"0\", \"curLevelBossMission\":\"0\", "
              "\"curIndexMission\":\"0\", \"countBattleInit\":\"0\", \"lastTimeOpenStarterPack\":\"0\", "
              "\"curArmor\":\"0\", \"sensitivity\":\"1\", \"isEnableSoundBG\":\"true\", "
              "\"isEnableSoundEffect\":\"true\", \"isAutoBuyAmmo\":\"true\", \"showDamageType\":\"0\", "
              "\"dataEvent\":\"\", \"levelQuestMission\":\"0\", \"currSkull\":\"0\", \"tutorialStep\":\"1\", "
              "\"dayHaveBonusMission\":\"0\", \"idGunSale\":\"0\", \"timeSaleEnd\":\"0\", \"playBatleTime\":\"0\", "
              "\"playFreeSpinTime\":\"0\", \"isShowedStarterPack\":\"false\", \"isBoughtStarterPack\":\"false\", "
              "\"langUse2\":\"1\", \"countryCode2\":\"\", \"dayFirstGetGift\":\"0\", \"curGiftGot\":\"0\", "
              "\"isRate5OK\":\"false\", \"isReceiveGoldLiked\":\"false\", \"isFirstInvited\":\"false\", "
              "\"isReceiveGoldInvited\":\"false\", \"numPeopleInvited\":\"0\", \"dayGetFreeFB\":\"0\", "
              "\"dataPreviewZombie\":\"\", \"moneyGameRewardLimit\":\"0\"}");
}

TEST_F(UserDataJsonTest, AFullRecordWritesEveryMemberInOrderWithItsForm) {
    const Json document = FullRecord().ToJsonClass();
    std::vector<std::string> keys;
    for (const auto& member : document.items()) {
        keys.push_back(member.key());
    }
    // The order is part of the layout and does not follow the order in which FullRecord fills its
    // fields: inventoryOverHeat, for one, comes near the end, far from inventory. A new member has
    // to be added here at the place where it is written.
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "udid", "fbid", "twid", "ggid", "userType", "gameMoney", "tapjoyMoney", "payMoney", "level",
                        "xp", "grenadesCount", "aidKitCount", "curLevelBossMission", "curIndexMission",
                        "countBattleInit", "lastTimeFreeSpin", "remainFreeSpinTime", "lastTimeOpenStarterPack",
                        "curArmor", "armor", "inventory", "unlockinventory", "ammoInventory", "equipedItems",
                        "listBattleWaitInit", "dicMission", "sensitivity", "isEnableSoundBG", "isEnableSoundEffect",
                        "isAutoBuyAmmo", "showDamageType", "inventoryBoostItem", "dataEvent", "eventItems",
                        "listAchievedId", "currAchievementData", "levelQuestMission", "currSkull", "questMissionData",
                        "questReceivedStatus", "questLoopCount", "achievementLoopCount", "tutorialStep",
                        "dayHaveBonusMission", "idGunSale", "timeSaleEnd", "playBatleTime", "playFreeSpinTime",
                        "isShowedStarterPack", "isBoughtStarterPack", "langUse2", "countryCode2", "dayFirstGetGift",
                        "curGiftGot", "isRate5OK", "isReceiveGoldLiked", "isFirstInvited", "isReceiveGoldInvited",
                        "numPeopleInvited", "dayGetFreeFB", "usedGiftCode", "dataPreviewZombie", "inventoryOverHeat",
                        "moneyGameRewardLimit"}));
    // One sample for each kind of value. Large time stamps take the exponent form, so
    // 638000000000000000 is written as 6.38E+17 while 12345 stays plain. Maps become arrays of key
    // and value objects, and enum keys are written as numbers.
    const struct {
        const char* key;
        // The member's raw text, with its quotes and escapes, not the decoded value.
        const char* text;
    } forms[] = {
        {"twid", "\"tw \\\"quoted\\\"\""},
        {"ggid", "\"g\\\\1\\n\\t\""},
        {"payMoney", "\"-4\""},
        {"lastTimeFreeSpin", "[ \"6.38E+17\", \"0\", \"12345\" ]"},
        {"remainFreeSpinTime", "[ \"0.5\", \"1800\", \"0.25\" ]"},
        {"lastTimeOpenStarterPack", "\"6.3799999999999E+17\""},
        {"armor", "[ {\"key\":\"2\", \"InfoArmor\":{\"level\":\"3\", \"durability\":\"75\"}}, "
                  "{\"key\":\"1\", \"InfoArmor\":{\"level\":\"1\", \"durability\":\"0\"}} ]"},
        {"equipedItems", "[ {\"key\":\"1\", \"value\":\"5\"}, {\"key\":\"0\", \"value\":\"1\"} ]"},
        {"dicMission", "[ {\"key\":\"4\", \"MisssionInfo\":{\"battleInfoID\":\"1\", \"iconID\":\"6\", "
                       "\"idPosition\":\"4\"}}, {\"key\":\"7\", \"MisssionInfo\":{\"battleInfoID\":\"2\", "
                       "\"iconID\":\"255\", \"idPosition\":\"7\"}}, {\"key\":\"9\", \"MisssionInfo\":"
                       "{\"battleInfoID\":\"500\", \"iconID\":\"3\", \"idPosition\":\"9\"}} ]"},
        {"sensitivity", "\"2.25\""},
        {"eventItems", "[ {\"key\":\"pumpkin\", \"value\":\"14\"} ]"},
        {"currAchievementData", "[ {\"key\":\"1\", \"value\":\"250\"}, {\"key\":\"105\", \"value\":\"4\"} ]"},
        {"questMissionData", "[ {\"key\":\"2\", \"QuestData\":{\"questId\":\"12\", \"questType\":\"12\", "
                             "\"counterObjective\":\"50\", \"currCounter\":\"18\", \"oldCounter\":\"0\", "
                             "\"idObject\":\"-1\", \"rewardPaymentMoney\":\"600\", \"rewarded\":\"true\", "
                             "\"oneTimeOffer\":\"3\"}} ]"},
        {"questReceivedStatus", "[ {\"key\":\"12\", \"value\":\"true\"}, {\"key\":\"13\", \"value\":\"false\"} ]"},
        {"usedGiftCode", "[ \"CODE1\", \"CODE2\" ]"},
        {"inventoryOverHeat", "[ {\"key\":\"5\", \"value\":\"2000000\"} ]"},
    };
    for (const auto& form : forms) {
        // A missing member compares as the word absent, so it fails under its own key instead of
        // stopping the loop.
        EXPECT_EQ(engine::json::MemberText(document, form.key).value_or("absent"), form.text) << form.key;
    }
}

TEST_F(UserDataJsonTest, AFullRecordRoundTripsThroughTheTextWithinTheStatedLosses) {
    UserData original = FullRecord();
    // Eighteen digits, three more than the text keeps: it is written as 6.38123456789012E+17, so
    // the last digits, 345, are lost.
    original.lastTimeOpenStarterPack = 638123456789012345;
    original.sensitivity = 0.123456789f;
    const std::string text = Document(original);

    UserData read;
    UserData::ToUserData(Parse(text), read);
    // Also shows that the rounding happens once: writing the rounded values again gives the same
    // text, so repeated saves do not drift.
    EXPECT_EQ(Document(read), text) << "every member reads back into its own field";
    // A time stamp keeps its first 15 significant digits; the lower ones change.
    EXPECT_NE(read.lastTimeOpenStarterPack, original.lastTimeOpenStarterPack);
    // With 15 of 18 digits kept, only the last three can change, which bounds the error below
    // 1000.
    EXPECT_LT(std::llabs(read.lastTimeOpenStarterPack - original.lastTimeOpenStarterPack), 1000);
    EXPECT_EQ(engine::text::FormatDouble(static_cast<double>(read.lastTimeOpenStarterPack)), "6.38123456789012E+17");
    EXPECT_FLOAT_EQ(read.sensitivity, 0.1234568f) << "a float keeps 7";
    // What never travels keeps the reading record's values.
    const UserData fresh;
    EXPECT_EQ(read.isSynchonized, fresh.isSynchonized);
    EXPECT_EQ(read.skippedQuest, fresh.skippedQuest);
    EXPECT_EQ(read.dataPreviewZombieTemp, fresh.dataPreviewZombieTemp);
    EXPECT_EQ(read.sessionId, fresh.sessionId);
    EXPECT_EQ(read.isFirstIAPSession, fresh.isFirstIAPSession);
    EXPECT_EQ(read.numberOf100Pack, fresh.numberOf100Pack);
    EXPECT_EQ(read.numberOf50Pack, fresh.numberOf50Pack);
    EXPECT_EQ(read.skipTracking, fresh.skipTracking);
}

TEST_F(UserDataJsonTest, EveryControlCharacterInEveryTextFieldComesBackFromTheDocument) {
    // Covers codes 0 to 31, the control characters that JSON forbids inside a string unless they
    // are escaped.
    for (int code = 0; code < 0x20; ++code) {
        // Joined as std::string and char so that code 0 stays in the middle of a three-character
        // text; a C string would end there.
        const std::string text = std::string("a") + static_cast<char>(code) + "b";
        SCOPED_TRACE("character " + std::to_string(code));
        UserData original = FullRecord();
        original.udid = text;
        original.fbid = text;
        original.twid = text;
        original.ggid = text;
        original.dataEvent = text;
        original.countryCode = text;
        original.dataPreviewZombie = text;
        original.eventItems.Set(text, 3);
        original.inventoryOverHeat.Set(6, text);
        original.usedGiftCode.push_back(text);
        const std::string document = Document(original);

        std::string error;
        const std::optional<Json> parsed = engine::json::Parse(document, error);
        // Must be fatal, since the parsed value is dereferenced just below and an empty optional
        // has none.
        ASSERT_TRUE(parsed.has_value()) << error;
        UserData read;
        UserData::ToUserData(*parsed, read);
        EXPECT_EQ(read.udid, text);
        EXPECT_EQ(read.fbid, text);
        EXPECT_EQ(read.twid, text);
        EXPECT_EQ(read.ggid, text);
        EXPECT_EQ(read.dataEvent, text);
        EXPECT_EQ(read.countryCode, text);
        EXPECT_EQ(read.dataPreviewZombie, text);
        // Stops the test before the pointer is used if the entry was lost.
        ASSERT_NE(read.inventoryOverHeat.Find(6), nullptr);
        EXPECT_EQ(*read.inventoryOverHeat.Find(6), text);
        // Item names and gift codes are held to letters, digits, "_" and "-" where they come
        // in: the document carries them whole, and the reader refuses them.
        EXPECT_NE(document.find(engine::json::Write(Json(text))), std::string::npos);
        EXPECT_EQ(read.eventItems.Find(text), nullptr);
        // FullRecord brings two valid codes, so after a refusal the last code read is still CODE2,
        // not the text.
        EXPECT_TRUE(read.usedGiftCode.empty() || read.usedGiftCode.back() != text);
        // The refused name and code are taken out of the original too, so the final comparison
        // expects just what the reader accepted. Without this, the two documents would differ by
        // those entries.
        original.eventItems.Remove(text);
        original.usedGiftCode.pop_back();
        EXPECT_EQ(Document(read), Document(original));
    }
}

TEST_F(UserDataJsonTest, TheLiveReaderKeepsTheLocalFieldsThatNeverTravelAndMarksTheCountryLoaded) {
    UserData& live = hub->userData;
    // The local fields get values that mostly differ from those in FullRecord, such as session 12
    // against 40 and three 100 packs against two, so a reader that copied the whole record over
    // the live one would be caught.
    live.isSynchonized = true;
    live.sessionId = 12;
    live.skippedQuest = {5};
    live.dataPreviewZombieTemp = "7|";
    live.isFirstIAPSession = false;
    live.numberOf100Pack = 3;
    live.numberOf50Pack = 4;
    live.skipTracking = true;
    hub->isLoadedCountry = false;
    // Cleared so that the line looked for at the end can only come from this read.
    log.Clear();
    const std::string text = Document(FullRecord());
    live.ToThis(Parse(text));
    EXPECT_EQ(live.gameMoney, 123456);
    EXPECT_EQ(live.dicMission.size(), 3u);
    EXPECT_TRUE(live.isSynchonized);
    EXPECT_EQ(live.sessionId, 12);
    EXPECT_EQ(live.skippedQuest, (std::vector<int32_t>{5}));
    EXPECT_EQ(live.dataPreviewZombieTemp, "7|");
    EXPECT_FALSE(live.isFirstIAPSession);
    EXPECT_EQ(live.numberOf100Pack, 3);
    EXPECT_EQ(live.numberOf50Pack, 4);
    EXPECT_TRUE(live.skipTracking);
    EXPECT_TRUE(hub->isLoadedCountry);
    // The live read logs the document it was given, in the writer's own form, so the text matches
    // character for character.
    EXPECT_TRUE(log.Contains("userNode " + text));
}

TEST_F(UserDataJsonTest, AbsentMembersKeepTheRecordsValues) {
    UserData record = FullRecord();
    const std::string before = Document(record);
    // An empty object has no members at all, so even the scalars must stay as they were.
    UserData::ToUserData(Json::object(), record);
    EXPECT_EQ(Document(record), before);
    // A record without collections writes none, and reading its document empties none.
    UserData empty;
    // The scalars of the empty record do overwrite, so level falls from 21 to 0, while armor,
    // missions and gift codes are absent from its document and keep their entries. An emptied
    // collection therefore does not empty the one in the record that reads it.
    record.ToThis(empty.ToJsonClass());
    EXPECT_EQ(record.armor.size(), 2u);
    EXPECT_EQ(record.dicMission.size(), 3u);
    EXPECT_EQ(record.usedGiftCode.size(), 2u);
    EXPECT_EQ(record.level, 0) << "scalars are always written";
}

TEST_F(UserDataJsonTest, ScalarsReadLenientlyQuotedOrBare) {
    // Bad input gives a value instead of an error, and the rule depends on the type. A 32-bit
    // number that is no whole number or does not fit becomes 0, so 12.5 gives 0. The 64-bit time
    // stamp goes through a floating-point form: -12.9 is cut to -12 and 1e300 stops at the largest
    // int64. For booleans, yes counts as true and an empty string as false.
    const struct {
        const char* document;
        std::function<bool(const UserData&)> holds;
    } cases[] = {
        {R"({"level":"abc"})", [](const UserData& r) { return r.level == 0; }},
        {R"({"level":12})", [](const UserData& r) { return r.level == 12; }},
        {R"({"level":"12.5"})", [](const UserData& r) { return r.level == 0; }},
        {R"({"level":"99999999999"})", [](const UserData& r) { return r.level == 0; }},
        {R"({"level":[ "3" ]})", [](const UserData& r) { return r.level == 0; }},
        {R"({"level":null})", [](const UserData& r) { return r.level == 0; }},
        {R"({"isRate5OK":"True"})", [](const UserData& r) { return r.isRate5OK; }},
        {R"({"isRate5OK":"yes"})", [](const UserData& r) { return r.isRate5OK; }},
        {R"({"isRate5OK":true})", [](const UserData& r) { return r.isRate5OK; }},
        {R"({"isEnableSoundBG":"FALSE"})", [](const UserData& r) { return !r.isEnableSoundBG; }},
        {R"({"isEnableSoundBG":""})", [](const UserData& r) { return !r.isEnableSoundBG; }},
        {R"({"sensitivity":"2.5"})", [](const UserData& r) { return r.sensitivity == 2.5f; }},
        {R"({"sensitivity":"fast"})", [](const UserData& r) { return r.sensitivity == 0.0f; }},
        {R"({"timeSaleEnd":"6.3E+17"})", [](const UserData& r) { return r.timeSaleEnd == 630000000000000000; }},
        {R"({"timeSaleEnd":"-12.9"})", [](const UserData& r) { return r.timeSaleEnd == -12; }},
        {R"({"timeSaleEnd":"1e300"})",
         [](const UserData& r) { return r.timeSaleEnd == std::numeric_limits<int64_t>::max(); }},
        {R"({"timeSaleEnd":"NaN"})", [](const UserData& r) { return r.timeSaleEnd == 0; }},
        {R"({"udid":5})", [](const UserData& r) { return r.udid == "5"; }},
        {R"({"countryCode2":{"a":"b"}})", [](const UserData& r) { return r.countryCode.empty(); }},
        {R"({"dicMission":[ {"key":"0", "MisssionInfo":{"battleInfoID":"500", "iconID":"300", "idPosition":"-1"}} ]})",
         [](const UserData& r) {
             // Icon and position are kept in eight bits, so 300 becomes 300 - 256 = 44 and -1
             // becomes 255. Battle 500 has no table row, so the mission is filed under its own
             // position 255, and the element's key 0 plays no part.
             const MisssionInfo* m = r.dicMission.Find(255);
             return r.dicMission.size() == 1 && m && m->iconID == 44 && m->idPosition == 255;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        UserData record;
        // Starting values that differ from the expected results, so a 0 or an empty text must come
        // from the read and not from a member that was skipped.
        record.level = 5;
        record.timeSaleEnd = 5;
        record.udid = "x";
        record.countryCode = "DE";
        UserData::ToUserData(Parse(c.document), record);
        EXPECT_TRUE(c.holds(record));
    }
}

TEST_F(UserDataJsonTest, CollectionsOfTheWrongShapeReadAsZerosAndEmptyCollections) {
    UserData record = FullRecord();
    // A member that is present with the wrong shape replaces what the record held, unlike an
    // absent one, which leaves it alone. So armor, given as a string, and usedGiftCode, given as
    // an object, both end up empty.
    UserData::ToUserData(Parse(R"({"armor":"none", "inventory":[ "x", {"key":"4"} ], "lastTimeFreeSpin":[ "1", "2" ],
        "usedGiftCode":{"a":"b"}, "questMissionData":[ {"key":"3"} ], "ammoInventory":[ {"key":"1", "value":"2"},
        {"key":"1", "value":"3"} ], "listAchievedId":[ "7", [ ], "x" ]})"),
                         record);
    EXPECT_TRUE(record.armor.empty());
    // The string x becomes an entry with key 0 and value 0, and the object without a value becomes
    // key 4 with value 0. FullRecord's own entries 5 and 1 are gone.
    ASSERT_EQ(record.inventory.size(), 2u);
    EXPECT_EQ(record.inventory.at(0), 0) << "an element that is no object is an entry of zeros";
    EXPECT_EQ(record.inventory.at(4), 0);
    // FullRecord had three time stamps here; the old third one must not survive behind the two
    // that were read.
    EXPECT_EQ(record.lastTimeFreeSpin, (std::vector<int64_t>{1, 2})) << "an array takes the document's length";
    EXPECT_TRUE(record.usedGiftCode.empty());
    ASSERT_EQ(record.questMissionData.size(), 1u);
    // Only the key was given, so the quest data under it is that of a default QuestData.
    EXPECT_EQ(record.questMissionData.at(3), QuestData{});
    ASSERT_EQ(record.ammoInventory.size(), 1u);
    EXPECT_EQ(record.ammoInventory.at(1), 3) << "a key met again keeps the later element";
    // Elements that cannot be read as numbers become 0 and are not dropped, so the later ones keep
    // their places.
    EXPECT_EQ(record.listAchievedId, (std::vector<int32_t>{7, 0, 0}));
}

TEST_F(UserDataJsonTest, MissionsAreStoredUnderThePositionTheirBattleNames) {
    UserData& live = hub->userData;
    // An entry at a position the document does not mention, to show that the read replaces the
    // missions and does not merge them.
    live.dicMission.Set(30, {1, 1, 30});
    // The first element names three places: key 99, idPosition 3 and battle 2, whose table row
    // says 7. The table wins. Battle 77 has no row, so its own idPosition 12 is used, and its key
    // 1 is ignored.
    live.ToThis(Parse(R"({"dicMission":[ {"key":"99", "MisssionInfo":{"battleInfoID":"2", "iconID":"5",
        "idPosition":"3"}}, {"key":"1", "MisssionInfo":{"battleInfoID":"77", "iconID":"5", "idPosition":"12"}} ]})"));
    ASSERT_EQ(live.dicMission.Keys(), (std::vector<int32_t>{7, 12})) << "the missions there before are gone";
    EXPECT_EQ(live.dicMission.at(7), (MisssionInfo{2, 5, 7}));
    EXPECT_EQ(live.dicMission.at(12), (MisssionInfo{77, 5, 12})) << "a battle without a record keeps its position";
}

TEST_F(UserDataJsonTest, ACurrencyThatIsNoWholeNumberRefusesTheDocument) {
    // The two currencies are the strict members: a broken level reads as 0, but a broken balance
    // must not quietly become 0 and wipe out the player's money. 2147483648 is one more than an
    // int32 holds, so it is refused too.
    const char* refused[] = {
        R"({"udid":"new", "gameMoney":"12a", "level":"9"})",
        R"({"udid":"new", "gameMoney":"1.5", "level":"9"})",
        R"({"udid":"new", "gameMoney":[ "1" ], "level":"9"})",
        R"({"udid":"new", "payMoney":"2147483648", "level":"9"})",
        R"({"udid":"new", "payMoney":null, "level":"9"})",
    };
    for (const char* document : refused) {
        SCOPED_TRACE(document);
        UserData scratch = FullRecord();
        // Reading stops at the currency. The udid comes before it and has already changed, while
        // level comes after it and keeps 21 instead of taking 9. A caller has to throw the scratch
        // record away after an error.
        EXPECT_THROW(UserData::ToUserData(Parse(document), scratch), engine::EngineError);
        EXPECT_EQ(scratch.udid, "new") << "the scratch reader keeps what it read before";
        EXPECT_EQ(scratch.level, 21);

        UserData& live = hub->userData;
        // The text is taken anew for each document, so a change made by one refused read cannot be
        // hidden by the next.
        const std::string before = Document(live);
        // Here the same error must leave no trace, not even the new udid, because this is the
        // record the game is using.
        EXPECT_THROW(live.ToThis(Parse(document)), engine::EngineError);
        EXPECT_EQ(Document(live), before) << "the live record is left as it was";
    }
}

TEST_F(UserDataJsonTest, NegativeCashReadsAsZeroAndNegativeGoldAsItIs) {
    UserData record;
    // Covers a quoted and a bare number; both forms pass the strict check, and only gameMoney is
    // raised to 0.
    UserData::ToUserData(Parse(R"({"gameMoney":"-5", "payMoney":-5})"), record);
    EXPECT_EQ(record.gameMoney, 0);
    EXPECT_EQ(record.payMoney, -5);
    // Set directly in the record, and the next document says nothing about gameMoney, so the
    // correction has to happen even when there is no member to read.
    record.gameMoney = -9;
    // Spaces around the digits are accepted, so the strict check still reads this as 7.
    UserData::ToUserData(Parse(R"({"payMoney":" 7 "})"), record);
    EXPECT_EQ(record.gameMoney, 0) << "the cash is cleared of a negative value also when it is absent";
    EXPECT_EQ(record.payMoney, 7);
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

// A name that can never be valid is refused where it comes in, before it reaches the save.
TEST_F(UserDataJsonTest, TheCloudCopysItemNamesAndGiftCodesOutsideTheAllowedCharactersAreRefused) {
    UserData record;
    // Refusal goes entry by entry: the bad names and the bad code are left out while their
    // neighbours are read, and nothing is thrown, unlike with a bad currency. The hyphen in CODE-2
    // is among the allowed characters.
    record.ToThis(Parse(R"({"eventItems":[ {"key":"pumpkin", "value":"14"}, {"key":"a|b", "value":"2"},
        {"key":"../bat", "value":"3"} ], "usedGiftCode":[ "CODE1", "x|y", "CODE-2" ]})"));
    EXPECT_EQ(record.eventItems.Count(), 1);
    EXPECT_TRUE(record.eventItems.ContainsKey("pumpkin"));
    EXPECT_EQ(record.usedGiftCode, (std::vector<std::string>{"CODE1", "CODE-2"}));
    // The refused name is written to the log, so an entry that vanished can be traced.
    EXPECT_TRUE(log.Contains("a|b"));
}

TEST_F(UserDataJsonTest, AGiftCodeOutsideTheAllowedCharactersIsNeverRecorded) {
    // Starts from an empty list, so the comparison below covers all that the two calls added.
    hub->userData.usedGiftCode.clear();
    // The hub applies the same character rule when a code is used as the reader does when it is
    // loaded. If the two differed, a code could be recorded here and then lost on the next read,
    // leaving it open to be used again.
    hub->AddUsedGiftCode("a|b");
    hub->AddUsedGiftCode("OK_1");
    EXPECT_EQ(hub->userData.usedGiftCode, std::vector<std::string>{"OK_1"});
}

}  // namespace
}  // namespace holdout
