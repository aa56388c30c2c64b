// The player's record as the cloud copy's JSON document. Every scalar travels as a string of
// its text; an empty collection, and an empty id, is left out. Readers take scalars quoted or
// bare, read a member of the wrong shape as zeros and empty collections, and keep the
// record's value for a member that is absent.

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/net/Json.h"
#include "game/core/data/SaveEncoding.h"
#include "game/core/data/UserData.h"
#include "game/core/hub/KvSystem.h"

namespace holdout {

using engine::json::Json;
namespace text = engine::text;

namespace {

// ---- writing -----------------------------------------------------------------------------

Json Int(int64_t value) { return Json(std::to_string(value)); }
// The literals make a JSON string, not a JSON boolean, in line with the other scalars.
Json Bool(bool value) { return Json(value ? "true" : "false"); }
Json Float(float value) { return Json(text::FormatFloat(value)); }
// Time stamps go through a double: 15 significant digits, an exponent for large values.
Json Stamp(int64_t value) { return Json(text::FormatDouble(static_cast<double>(value))); }
// Gives plain text the same call form as Int and Stamp, so it can be handed to AddArray and AddMap
// as a form. Inside Reader the names Int, Bool, Float, Stamp and Text mean its own reading methods
// instead.
Json Text(const std::string& value) { return Json(value); }

// The element function decides the form of each entry. The values 5 and 7 with Int under
// listAchievedId become "listAchievedId": ["5", "7"].
template <class Collection, class Element>
void AddArray(Json& out, const char* key, const Collection& values, Element element) {
    if (values.empty()) {
        return;
    }
    Json array = Json::array();
    for (const auto& value : values) {
        array.push_back(element(value));
    }
    out[key] = std::move(array);
}

// Entries of a map as {"key": k, "value": v}, in the map's order.
template <class Map, class KeyForm, class ValueForm>
void AddMap(Json& out, const char* key, const Map& map, KeyForm keyForm, ValueForm valueForm,
            const char* valueName = "value") {
    // An empty map returns before out[key] is touched, since indexing alone would already create
    // the member as null.
    if (map.empty()) {
        return;
    }
    Json array = Json::array();
    for (const auto& [entryKey, entryValue] : map) {
        Json entry = Json::object();
        // With Int for both forms, key 3 and value 10 become {"key": "3", "value": "10"}. Where
        // valueName differs, as with InfoArmor, the Reader::Map call for that member must pass the
        // same name.
        entry["key"] = keyForm(entryKey);
        entry[valueName] = valueForm(entryValue);
        array.push_back(std::move(entry));
    }
    out[key] = std::move(array);
}

// Used for the four account ids. Other texts, such as dataEvent, are written even when empty, so
// an empty one overwrites the reader's value while an empty id does not.
void AddId(Json& out, const char* key, const std::string& value) {
    if (!value.empty()) {
        out[key] = Text(value);
    }
}

// Counterpart of ArmorOf; the two member names must stay the same in both.
Json ArmorForm(const InfoArmor& armor) {
    Json out = Json::object();
    out["level"] = Int(armor.level);
    out["durability"] = Int(armor.durability);
    return out;
}

// Read back by Reader::Missions, which takes iconID and idPosition as bytes, so only values from 0
// to 255 survive the round trip.
Json MissionForm(const MisssionInfo& mission) {
    Json out = Json::object();
    out["battleInfoID"] = Int(mission.battleInfoID);
    out["iconID"] = Int(mission.iconID);
    out["idPosition"] = Int(mission.idPosition);
    return out;
}

// Counterpart of QuestOf: a field added here needs a line there, or it comes back with its
// QuestData default.
Json QuestForm(const QuestData& quest) {
    Json out = Json::object();
    out["questId"] = Int(quest.questId);
    // The enum travels as its number, so renumbering QuestType would change the meaning of
    // documents already stored.
    out["questType"] = Int(static_cast<int32_t>(quest.questType));
    out["counterObjective"] = Int(quest.counterObjective);
    out["currCounter"] = Int(quest.currCounter);
    out["oldCounter"] = Int(quest.oldCounter);
    out["idObject"] = Int(quest.idObject);
    out["rewardPaymentMoney"] = Int(quest.rewardPaymentMoney);
    out["rewarded"] = Bool(quest.rewarded);
    out["oneTimeOffer"] = Int(quest.oneTimeOffer);
    return out;
}

// ---- reading -----------------------------------------------------------------------------

// The member, or none when the node is no object or lacks it.
const Json* Member(const Json& node, const char* key) {
    if (!node.is_object()) {
        return nullptr;
    }
    const auto found = node.find(key);
    return found == node.end() ? nullptr : &*found;
}
// Passes null through, so lookups can be chained: when an element has no MisssionInfo, asking that
// null for battleInfoID gives null again and the field reads as 0.
const Json* Member(const Json* node, const char* key) { return node ? Member(*node, key) : nullptr; }

std::string ScalarOf(const Json* value) {
    if (!value) {
        return {};
    }
    // A value without scalar text gives the same empty string as an absent one, and the lenient
    // readers turn that into 0 or false.
    return engine::json::ScalarText(*value).value_or(std::string());
}

// Text that does not parse gives 0 and never refuses the document; StrictMoney is the reader that
// does.
int32_t LenientInt(const Json* value) {
    int32_t out = 0;
    return text::TryParseInt32(ScalarOf(value), out) ? out : 0;
}

float LenientFloat(const Json* value) {
    float out = 0.0f;
    return text::TryParseFloat(ScalarOf(value), out) ? out : 0.0f;
}

// "true" or "false" in any case; any other text is true unless it is empty.
bool LenientBool(const Json* value) {
    // The text is kept for the fallback: an unparsed "yes" is true, while an absent or empty value
    // is false.
    const std::string scalar = ScalarOf(value);
    bool out = false;
    return text::TryParseBool(scalar, out) ? out : !scalar.empty();
}

// Read as a double and cut toward zero, so digits past the 15th are lost.
int64_t LenientStamp(const Json* value) {
    // With 15 digits written, 1234567890123456 comes back as 1234567890123460. Stamps that went
    // through the document should therefore not be compared for exact equality with the original.
    double out = 0.0;
    // NaN has to be caught here: it compares false with both limits below and would reach the
    // cast.
    if (!text::TryParseDouble(ScalarOf(value), out) || std::isnan(out)) {
        return 0;
    }
    constexpr double kLimit = 9.2233720368547748e18;  // 2^63, the first double out of range
    // Converting a double outside the int64_t range is undefined in C++, so values at or past
    // either end are pinned to it. In between, the cast drops the fraction: 12.9 gives 12 and
    // -12.9 gives -12.
    if (out >= kLimit) {
        return std::numeric_limits<int64_t>::max();
    }
    if (out <= -kLimit) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(out);
}

// Keeps the low eight bits, so 260 becomes 4 and -1 becomes 255.
uint8_t LenientByte(const Json* value) { return static_cast<uint8_t>(LenientInt(value)); }

// The currencies are read strictly: anything but a whole 32-bit number refuses the document.
int32_t StrictMoney(const Json& value, const char* key) {
    // A value with no scalar text is refused here with the member's name in the message;
    // ParseInt32 judges the text of the rest. "1500" gives 1500, while "12.5" refuses the
    // document.
    const std::optional<std::string> scalar = engine::json::ScalarText(value);
    if (!scalar) {
        throw engine::FormatError(std::string(key) + " is not a whole number");
    }
    return text::ParseInt32(*scalar);
}

// The elements of a present member; a member that is no array has none.
const Json& ElementsOf(const Json& value) {
    // Static, because the function returns a reference: a local empty array would be gone before
    // the caller's loop ran over it.
    static const Json none = Json::array();
    return value.is_array() ? value : none;
}

// Reads members of one object into fields by name. Each method looks its member up first and
// leaves the field alone when it is absent, so the record passed in supplies the defaults. A
// member that is present but unusable does overwrite the field, except in Money, which throws.
class Reader {
public:
    // Keeps a reference only, so the node must outlive the reader.
    explicit Reader(const Json& node) : node(node) {}

    // Shared presence test of the lenient scalar readers: read runs only for a present member and
    // never gets null.
    template <class Read>
    void Scalar(const char* key, Read read) {
        if (const Json* value = Member(node, key)) {
            read(value);
        }
    }
    void Int(const char* key, int32_t& field) {
        Scalar(key, [&](const Json* value) { field = LenientInt(value); });
    }
    void Bool(const char* key, bool& field) {
        Scalar(key, [&](const Json* value) { field = LenientBool(value); });
    }
    void Float(const char* key, float& field) {
        Scalar(key, [&](const Json* value) { field = LenientFloat(value); });
    }
    void Stamp(const char* key, int64_t& field) {
        Scalar(key, [&](const Json* value) { field = LenientStamp(value); });
    }
    void Text(const char* key, std::string& field) {
        Scalar(key, [&](const Json* value) { field = ScalarOf(value); });
    }
    // Throws before the field is assigned, so a bad currency leaves this field at its earlier
    // value. An absent currency is not an error.
    void Money(const char* key, int32_t& field) {
        if (const Json* value = Member(node, key)) {
            field = StrictMoney(*value, key);
        }
    }

    // A present array replaces the field with a new one of its elements.
    template <class T, class ReadElement>
    void List(const char* key, std::vector<T>& field, ReadElement readElement) {
        const Json* value = Member(node, key);
        if (!value) {
            return;
        }
        std::vector<T> list;
        // A present member that is no array runs this loop zero times and so empties the field,
        // unlike an absent one, which returned above.
        for (const Json& element : ElementsOf(*value)) {
            list.push_back(readElement(&element));
        }
        field = std::move(list);
    }

    // One entry per element, by its "key"; a key met again keeps the later element.
    template <class K, class V, class ReadKey, class ReadValue>
    void Map(const char* key, engine::OrderedMap<K, V>& field, ReadKey readKey, ReadValue readValue,
             const char* valueName = "value") {
        const Json* value = Member(node, key);
        if (!value) {
            return;
        }
        engine::OrderedMap<K, V> map;
        for (const Json& element : ElementsOf(*value)) {
            // An element without a "key" is not skipped: the reader gets null and gives 0 or an
            // empty text as the key. Two such elements fall on the same entry.
            map.Set(readKey(Member(element, "key")), readValue(Member(element, valueName)));
        }
        field = std::move(map);
    }

    // Each mission is stored under the position its battle names; the element's key is not read.
    void Missions(const char* key, engine::OrderedMap<int32_t, MisssionInfo>& field) {
        const Json* value = Member(node, key);
        if (!value) {
            return;
        }
        // Clears the caller's map directly instead of building a new one. ToThis still keeps the
        // live record whole, because it passes a copy.
        field.Clear();
        for (const Json& element : ElementsOf(*value)) {
            const Json* info = Member(element, "MisssionInfo");
            MisssionInfo mission;
            mission.battleInfoID = LenientInt(Member(info, "battleInfoID"));
            mission.iconID = LenientByte(Member(info, "iconID"));
            mission.idPosition = LenientByte(Member(info, "idPosition"));
            // Has to run before Set, since the key is taken from the mission as RecheckID leaves
            // it. Two missions that end on the same position leave only the later one.
            mission.RecheckID();
            field.Set(mission.idPosition, mission);
        }
    }

private:
    const Json& node;
};

int32_t IntOf(const Json* value) { return LenientInt(value); }
std::string TextOf(const Json* value) { return ScalarOf(value); }

// A null or incomplete value gives zeros for what is missing, not the InfoArmor defaults.
InfoArmor ArmorOf(const Json* value) {
    InfoArmor armor;
    armor.level = LenientInt(Member(value, "level"));
    armor.durability = LenientInt(Member(value, "durability"));
    return armor;
}

// Unlike the record's own members, a quest member that is absent becomes 0 or false, because each
// field is assigned whether or not it was found.
QuestData QuestOf(const Json* value) {
    const auto field = [value](const char* key) { return Member(value, key); };
    QuestData quest;
    quest.questId = LenientInt(field("questId"));
    // The number is not checked against the QuestType values, so one without an enumerator is
    // stored as it is.
    quest.questType = static_cast<QuestType>(LenientInt(field("questType")));
    quest.counterObjective = LenientInt(field("counterObjective"));
    quest.currCounter = LenientInt(field("currCounter"));
    quest.oldCounter = LenientInt(field("oldCounter"));
    quest.idObject = LenientInt(field("idObject"));
    quest.rewardPaymentMoney = LenientInt(field("rewardPaymentMoney"));
    quest.rewarded = LenientBool(field("rewarded"));
    quest.oneTimeOffer = LenientInt(field("oneTimeOffer"));
    return quest;
}

// Event item names and gift codes from outside: only what SaveEncoding::IsSafeName allows.
void DropUnsafeNames(const char* member, SaveEncoding::NamedCountMap& items) {
    // Names are collected first and removed afterwards, because removing an entry during the range
    // loop would change the map under its iterator.
    std::vector<std::string> unsafe;
    for (const auto& [name, count] : items) {
        if (!SaveEncoding::IsSafeName(name)) {
            unsafe.push_back(name);
        }
    }
    for (const std::string& name : unsafe) {
        engine::Log::Warning(std::string("The cloud copy's ") + member + " has a name that is refused: \"" +
                             SaveEncoding::Printable(name, 80) + "\"");
        items.Remove(name);
    }
}

// The list form can test, log and remove in one pass, since erase_if handles the removal itself.
// Codes that stay keep their order.
void DropUnsafeNames(const char* member, std::vector<std::string>& codes) {
    std::erase_if(codes, [member](const std::string& code) {
        if (SaveEncoding::IsSafeName(code)) {
            return false;
        }
        engine::Log::Warning(std::string("The cloud copy's ") + member + " has a code that is refused: \"" +
                             SaveEncoding::Printable(code, 80) + "\"");
        return true;
    });
}

// The members in the order they are written. Throws on a currency that is no whole number;
// what was read before it stays read.
void ReadMembers(const Json& node, UserData& record) {
    // Names and reading forms here must match ToJsonClass member by member. A field missing on
    // either side is not carried over, and no error shows it.
    Reader read(node);
    read.Text("udid", record.udid);
    read.Text("fbid", record.fbid);
    read.Text("twid", record.twid);
    read.Text("ggid", record.ggid);
    read.Int("userType", record.userType);
    read.Money("gameMoney", record.gameMoney);
    // Runs whether or not the document has the member, so a negative amount already in the record
    // becomes 0 too. A document value of -50 gives 0.
    record.gameMoney = std::max(record.gameMoney, 0);
    // Read leniently, unlike gameMoney and payMoney: unusable text gives 0 here and does not
    // refuse the document.
    read.Int("tapjoyMoney", record.tapjoyMoney);
    read.Money("payMoney", record.payMoney);
    read.Int("level", record.level);
    // Several JSON names differ from their fields: xp for XP, langUse2 for langUse, countryCode2
    // for countryCode and curGiftGot for countLastDayGift. Renaming a field must leave the JSON
    // name alone, or stored documents lose the value.
    read.Int("xp", record.XP);
    read.Int("grenadesCount", record.grenadesCount);
    read.Int("aidKitCount", record.aidKitCount);
    read.Int("curLevelBossMission", record.curLevelBossMission);
    read.Int("curIndexMission", record.curIndexMission);
    read.Int("countBattleInit", record.countBattleInit);
    read.List("lastTimeFreeSpin", record.lastTimeFreeSpin, LenientStamp);
    read.List("remainFreeSpinTime", record.remainFreeSpinTime, LenientFloat);
    read.Stamp("lastTimeOpenStarterPack", record.lastTimeOpenStarterPack);
    read.Int("curArmor", record.curArmor);
    // The last argument names the value member and must equal the one AddMap writes; with another
    // name each armor would read as level 0 and durability 0.
    read.Map("armor", record.armor, IntOf, ArmorOf, "InfoArmor");
    read.Map("inventory", record.inventory, IntOf, IntOf);
    read.Map("unlockinventory", record.unlockinventory, IntOf, IntOf);
    read.Map("ammoInventory", record.ammoInventory, IntOf, IntOf);
    read.Map("equipedItems", record.equipedItems, IntOf, IntOf);
    read.List("listBattleWaitInit", record.listBattleWaitInit, IntOf);
    read.Missions("dicMission", record.dicMission);
    read.Float("sensitivity", record.sensitivity);
    read.Bool("isEnableSoundBG", record.isEnableSoundBG);
    read.Bool("isEnableSoundEffect", record.isEnableSoundEffect);
    read.Bool("isAutoBuyAmmo", record.isAutoBuyAmmo);
    read.Int("showDamageType", record.showDamageType);
    read.Map("inventoryBoostItem", record.inventoryBoostItem, IntOf, IntOf);
    read.Text("dataEvent", record.dataEvent);
    read.Map("eventItems", record.eventItems, TextOf, IntOf);
    // Follows the read at once and goes over the whole map, so when the document has no eventItems
    // the names already in the record are tested as well.
    DropUnsafeNames("eventItems", record.eventItems);
    read.List("listAchievedId", record.listAchievedId, IntOf);
    // The key goes through its number, as in ToJsonClass; a number without an enumerator is kept.
    read.Map(
        "currAchievementData", record.currAchievementData,
        [](const Json* value) { return static_cast<AchievementType>(LenientInt(value)); }, IntOf);
    read.Int("levelQuestMission", record.levelQuestMission);
    read.Int("currSkull", record.currSkull);
    read.Map("questMissionData", record.questMissionData, IntOf, QuestOf, "QuestData");
    read.Map("questReceivedStatus", record.questReceivedStatus, IntOf, LenientBool);
    read.Map("questLoopCount", record.questLoopCount, IntOf, IntOf);
    read.Map("achievementLoopCount", record.achievementLoopCount, IntOf, IntOf);
    read.Int("tutorialStep", record.tutorialStep);
    read.Int("dayHaveBonusMission", record.dayHaveBonusMission);
    read.Int("idGunSale", record.idGunSale);
    read.Stamp("timeSaleEnd", record.timeSaleEnd);
    read.Int("playBatleTime", record.playBatleTime);
    read.Int("playFreeSpinTime", record.playFreeSpinTime);
    read.Bool("isShowedStarterPack", record.isShowedStarterPack);
    read.Bool("isBoughtStarterPack", record.isBoughtStarterPack);
    read.Int("langUse2", record.langUse);
    read.Text("countryCode2", record.countryCode);
    read.Int("dayFirstGetGift", record.dayFirstGetGift);
    read.Int("curGiftGot", record.countLastDayGift);
    read.Bool("isRate5OK", record.isRate5OK);
    read.Bool("isReceiveGoldLiked", record.isReceiveGoldLiked);
    read.Bool("isFirstInvited", record.isFirstInvited);
    read.Bool("isReceiveGoldInvited", record.isReceiveGoldInvited);
    read.Int("numPeopleInvited", record.numPeopleInvited);
    read.Int("dayGetFreeFB", record.dayGetFreeFB);
    read.List("usedGiftCode", record.usedGiftCode, TextOf);
    // As with eventItems, this tests the codes now in the record, whether they came from the
    // document or were there before.
    DropUnsafeNames("usedGiftCode", record.usedGiftCode);
    read.Text("dataPreviewZombie", record.dataPreviewZombie);
    read.Map("inventoryOverHeat", record.inventoryOverHeat, IntOf, TextOf);
    read.Int("moneyGameRewardLimit", record.moneyGameRewardLimit);
}

// Called before the members are read, so the log shows the text of a refused document too.
void LogDocument(const Json& node) { engine::Log::Info("userNode " + engine::json::Write(node)); }

}  // namespace

// Builds the whole document from the record without changing it. isSynchonized has no member here:
// it tells how this device's record stands to the cloud copy, and KvClient sets it apart from the
// document.
Json UserData::ToJsonClass() const {
    Json out = Json::object();
    AddId(out, "udid", udid);
    AddId(out, "fbid", fbid);
    AddId(out, "twid", twid);
    AddId(out, "ggid", ggid);
    out["userType"] = Int(userType);
    out["gameMoney"] = Int(gameMoney);
    out["tapjoyMoney"] = Int(tapjoyMoney);
    out["payMoney"] = Int(payMoney);
    out["level"] = Int(level);
    out["xp"] = Int(XP);
    out["grenadesCount"] = Int(grenadesCount);
    out["aidKitCount"] = Int(aidKitCount);
    out["curLevelBossMission"] = Int(curLevelBossMission);
    out["curIndexMission"] = Int(curIndexMission);
    out["countBattleInit"] = Int(countBattleInit);
    AddArray(out, "lastTimeFreeSpin", lastTimeFreeSpin, Stamp);
    AddArray(out, "remainFreeSpinTime", remainFreeSpinTime, Float);
    out["lastTimeOpenStarterPack"] = Stamp(lastTimeOpenStarterPack);
    out["curArmor"] = Int(curArmor);
    AddMap(out, "armor", armor, Int, ArmorForm, "InfoArmor");
    AddMap(out, "inventory", inventory, Int, Int);
    AddMap(out, "unlockinventory", unlockinventory, Int, Int);
    AddMap(out, "ammoInventory", ammoInventory, Int, Int);
    AddMap(out, "equipedItems", equipedItems, Int, Int);
    AddArray(out, "listBattleWaitInit", listBattleWaitInit, Int);
    // The key is written as for other maps, but Reader::Missions takes the position from inside
    // MisssionInfo.
    AddMap(out, "dicMission", dicMission, Int, MissionForm, "MisssionInfo");
    out["sensitivity"] = Float(sensitivity);
    out["isEnableSoundBG"] = Bool(isEnableSoundBG);
    out["isEnableSoundEffect"] = Bool(isEnableSoundEffect);
    out["isAutoBuyAmmo"] = Bool(isAutoBuyAmmo);
    out["showDamageType"] = Int(showDamageType);
    AddMap(out, "inventoryBoostItem", inventoryBoostItem, Int, Int);
    out["dataEvent"] = Text(dataEvent);
    AddMap(out, "eventItems", eventItems, Text, Int);
    AddArray(out, "listAchievedId", listAchievedId, Int);
    // The keys are enum values, so they need a form of their own that turns them into numbers
    // before Int writes them.
    AddMap(
        out, "currAchievementData", currAchievementData,
        [](AchievementType kind) { return Int(static_cast<int32_t>(kind)); }, Int);
    out["levelQuestMission"] = Int(levelQuestMission);
    out["currSkull"] = Int(currSkull);
    AddMap(out, "questMissionData", questMissionData, Int, QuestForm, "QuestData");
    AddMap(out, "questReceivedStatus", questReceivedStatus, Int, Bool);
    AddMap(out, "questLoopCount", questLoopCount, Int, Int);
    AddMap(out, "achievementLoopCount", achievementLoopCount, Int, Int);
    out["tutorialStep"] = Int(tutorialStep);
    out["dayHaveBonusMission"] = Int(dayHaveBonusMission);
    out["idGunSale"] = Int(idGunSale);
    out["timeSaleEnd"] = Stamp(timeSaleEnd);
    out["playBatleTime"] = Int(playBatleTime);
    out["playFreeSpinTime"] = Int(playFreeSpinTime);
    out["isShowedStarterPack"] = Bool(isShowedStarterPack);
    out["isBoughtStarterPack"] = Bool(isBoughtStarterPack);
    out["langUse2"] = Int(langUse);
    out["countryCode2"] = Text(countryCode);
    out["dayFirstGetGift"] = Int(dayFirstGetGift);
    out["curGiftGot"] = Int(countLastDayGift);
    out["isRate5OK"] = Bool(isRate5OK);
    out["isReceiveGoldLiked"] = Bool(isReceiveGoldLiked);
    out["isFirstInvited"] = Bool(isFirstInvited);
    out["isReceiveGoldInvited"] = Bool(isReceiveGoldInvited);
    out["numPeopleInvited"] = Int(numPeopleInvited);
    out["dayGetFreeFB"] = Int(dayGetFreeFB);
    AddArray(out, "usedGiftCode", usedGiftCode, Text);
    out["dataPreviewZombie"] = Text(dataPreviewZombie);
    AddMap(out, "inventoryOverHeat", inventoryOverHeat, Int, Text);
    out["moneyGameRewardLimit"] = Int(moneyGameRewardLimit);
    return out;
}

void UserData::ToThis(const Json& node) {
    LogDocument(node);
    // Read into a copy and take it whole, so a refused document leaves the live record as it was.
    UserData read = *this;
    // A bad currency throws from here, before the assignment and the hub flag below. Members the
    // document lacks keep the live record's values, since the copy started from them.
    ReadMembers(node, read);
    *this = std::move(read);
    // Reached only for an accepted document, and set even when that document has no countryCode2.
    // The record can be read without a hub, hence the test.
    if (KvSystem::IsInstanceValid()) {
        KvSystem::instance()->isLoadedCountry = true;
    }
}

// Reads straight into the caller's record and leaves the hub alone. After a throw the record holds
// the members read up to that point, so callers should pass a scratch record, as KvClient does for
// its comparison.
void UserData::ToUserData(const Json& node, UserData& record) {
    LogDocument(node);
    ReadMembers(node, record);
}

}  // namespace holdout
