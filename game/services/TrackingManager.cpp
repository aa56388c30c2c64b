/*
 * Turns game events into named analytics records. Most methods first ask skipTracking, then build
 * an ordered set of values that starts with the user id and hand it to Log. Methods that come in
 * pairs share a stored start time, id or cost, so the starting call must come first for the
 * closing record to make sense. Mission purchases are only counted as they happen and go out with
 * EndMission. A finished store purchase does more: it updates the user's pack counts, may stop
 * tracking for good, and also reports to the server and to Facebook.
 */
#include "game/services/TrackingManager.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "game/config/tables/ConfigAchievement.h"
#include "game/config/tables/ConfigBattle.h"
#include "game/config/tables/ConfigGiftReward.h"
#include "game/config/tables/ConfigPayment.h"
#include "game/config/tables/ConfigQuest.h"
#include "game/config/tables/ConfigUpgradeWeapon.h"
#include "game/core/battle/Gameplay.h"
#include "game/core/hub/KvSystem.h"
#include "game/progression/cloud/HttpClient.h"
#include "game/services/FacebookEventManager.h"

namespace holdout {

namespace {

// Equipped weapons sit under the slot numbers 0 and 1 and are reported as Gun1 and Gun2.
constexpr int kEquipmentSlots = 2;
constexpr const char* kPaymentApi = "payment";
constexpr const char* kStoreName = "Google";

// Most values go out as text, and these helpers keep their form the same in every event.
std::string Text(int64_t value) { return std::to_string(value); }
std::string Bool(bool value) { return engine::text::FormatBool(value); }
std::string Decimal(double value) { return engine::text::FormatFixed(value, 2); }
// Any type other than PriceTypePay comes out as "GameMoney", which is why the item, weapon and
// armour reports check Priced first.
std::string Currency(PriceType type) { return type == PriceType::PriceTypePay ? "PayMoney" : "GameMoney"; }

const char* Name(PurchaseResult result) {
    switch (result) {
        case PurchaseResult::SUCCEEDED: return "SUCCEEDED";
        case PurchaseResult::FAILED: return "FAILED";
        case PurchaseResult::CANCELLED: return "CANCELLED";
    }
    // Reached only by a number outside the enum; it gives an empty name and not undefined
    // behaviour.
    return "";
}

const char* Name(StopTrackingReason reason) {
    // The names are picked by the enum's number, so this list must keep the enum's order. A value
    // past the end gives an empty name.
    static constexpr const char* names[] = {"BUY_OVER_TWO_100_PACKS", "BUY_100_AND_50_PACKS", "BUY_100_PACK_FIRST",
                                            "GAMEMONEY_OVER_25M",     "PAYMONEY_OVER_50K",    "FAIL_TO_DECRYPT_GAMEMONEY",
                                            "FAIL_TO_DECRYPT_PAYMONEY"};
    const auto index = static_cast<size_t>(reason);
    return index < std::size(names) ? names[index] : "";
}

const char* Name(PaymentStore store) {
    static constexpr const char* names[] = {"GOOGLE_PLAY", "APPLE_APP_STORE", "WINDOWS_PHONE_STORE", "KOREA_T_STORE",
                                            "KOREA_N_STORE"};
    const auto index = static_cast<size_t>(store);
    return index < std::size(names) ? names[index] : "";
}

const char* Name(SpinningCost cost) {
    switch (cost) {
        case SpinningCost::FREE: return "FREE";
        case SpinningCost::GOLD: return "GOLD";
        case SpinningCost::VIDEO: return "VIDEO";
    }
    return "";
}

// PurchaseResult and WeaponAction are both checked with this. It also keeps the lookups in
// EndBuyWeapon inside their arrays of three names.
bool InRange(int value) { return value >= 0 && value <= 2; }

int PlayerRank() { return KvSystem::instance()->levelQuestMission(); }

}  // namespace

// The hub's object is made after this one: until it exists nothing is stopped.
bool TrackingManager::skipTracking() const {
    const KvSystem* hub = KvSystem::FindInstance();
    return hub && hub->userData.skipTracking;
}

float TrackingManager::SecondsNow() { return engine::Time::realtimeSinceStartup(); }

bool TrackingManager::Priced(PriceType priceType) {
    return priceType == PriceType::PriceTypePay || priceType == PriceType::PriceTypeGame;
}

// Every analytics set starts here, so UserId is the first member; the ordered JSON type keeps
// members in the order they are added.
nlohmann::ordered_json TrackingManager::Set() const {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    values["UserId"] = userId;
    return values;
}

nlohmann::ordered_json TrackingManager::QuestSet(const QuestRecord& record) const {
    nlohmann::ordered_json values = Set();
    values["QuestId"] = Text(record.questId);
    values["QuestType"] = Text(record.questType);
    values["PlayerRank"] = Text(PlayerRank());
    return values;
}

void TrackingManager::AddBalances(nlohmann::ordered_json& values) {
    // Read straight from the record: reading through the hub may itself stop the tracking.
    const UserData& data = KvSystem::instance()->userData;
    values["CurrentGameMoney"] = Text(data.gameMoney);
    values["CurrentPayMoney"] = Text(data.payMoney);
}

void TrackingManager::Log(const std::string& event, nlohmann::ordered_json values) const {
    engine::Platform::analytics().LogEvent(event, std::move(values));
}

std::string TrackingManager::NewSessionId() {
    std::string id;
    for (int i = 0; i < 8; ++i) {
        // Room for four hexadecimal digits and the closing zero. Small numbers are padded, so 42
        // becomes "002a" and the eight parts always join to 32 characters.
        char part[5];
        std::snprintf(part, sizeof part, "%04x", engine::Random::Range(0, 0x10000));
        id += part;
    }
    return id;
}

// A product id is the store id, a dot and the suffix; the whole text must match, letter case
// included.
bool TrackingManager::IsProduct(const StoreItem& item, const char* suffix) const {
    return item.productId == storeId + "." + suffix;
}

void TrackingManager::Awake() {
    if (skipTracking()) {
        return;
    }
    if (userId.empty()) {
        userId = unknownUser;
    }
    sessionId = NewSessionId();
    isSessionStarted = true;
    Log("SessionStart", Set());
}

void TrackingManager::OnApplicationQuit() {
    // The end is logged only for a session whose start was logged, and not when tracking was
    // stopped in between.
    if (!skipTracking() && isSessionStarted) {
        Log("SessionEnd", Set());
    }
}

void TrackingManager::StopTracking(StopTrackingReason reason) {
    UserData& data = KvSystem::instance()->userData;
    // The first reason wins: once the flag is set, later calls log nothing. The flag lives in the
    // user's data and not in this object, so it holds wherever that data is used.
    if (data.skipTracking) {
        return;
    }
    nlohmann::ordered_json values = Set();
    values["Reason"] = Name(reason);
    Log("StopTracking", std::move(values));
    data.skipTracking = true;
}

void TrackingManager::StartIAPSession(const StoreItem& item, PaymentStore store) {
    if (skipTracking()) {
        return;
    }
    // Kept in the object so that EndIAPSession can send the same id and the two events can be
    // matched.
    iapSessionId = NewSessionId();
    nlohmann::ordered_json values = Set();
    values["IAPSessionId"] = iapSessionId;
    values["ItemId"] = item.productId;
    AddBalances(values);
    values["Store"] = Name(store);
    Log("StartIAPSession", std::move(values));
}

// The server's account of one purchase. The time is the only number in it; the amounts are texts
// with two decimals. The unit price and the gross amount are both the full price, and the net
// amount is the price times netShare.
nlohmann::ordered_json TrackingManager::PurchaseReport(const std::string& account, int64_t unixTime, double price,
                                                       const std::string& productId) {
    nlohmann::ordered_json report = nlohmann::ordered_json::object();
    report["Account"] = account;
    report["xu_nap_ton"] = Decimal(0.0);
    report["xu_thuong_ton"] = Decimal(0.0);
    report["unix_time"] = unixTime;
    report["xu_nap_gd"] = Decimal(price);
    report["xu_thuong_gd"] = Decimal(0.0);
    report["ItemID"] = productId;
    report["Store"] = kStoreName;
    report["gia_donvi"] = Decimal(price);
    report["Gross_revenue"] = Decimal(price);
    report["Net_revenue"] = Decimal(price * netShare);
    return report;
}

void TrackingManager::EndIAPSession(PurchaseResult result, const StoreItem& item, const PaymentConfig* config,
                                    PaymentStore store) {
    KvSystem* hub = KvSystem::instance();
    UserData& data = hub->userData;
    // Only a successful purchase goes further. When tracking was stopped earlier, the pack counts,
    // the server report and the Facebook event are all left out too.
    if (data.skipTracking || !InRange(static_cast<int>(result)) || result != PurchaseResult::SUCCEEDED) {
        return;
    }
    // The count goes up before it is tested. The flag isFirstIAPSession is still set during the
    // user's first purchase, because it is cleared only at the end of this method. So a first
    // purchase of this pack stops tracking at once, and otherwise a second pack does, when the
    // count reaches 2.
    if (IsProduct(item, pack100Suffix)) {
        data.numberOf100Pack += 1;
        if (data.isFirstIAPSession) {
            StopTracking(StopTrackingReason::BUY_100_PACK_FIRST);
        } else if (data.numberOf100Pack > 1) {
            StopTracking(StopTrackingReason::BUY_OVER_TWO_100_PACKS);
        }
    }
    if (IsProduct(item, pack50Suffix)) {
        data.numberOf50Pack += 1;
    }
    // Tested after both counts are updated, so the order in which the two packs were bought does
    // not matter. If the block above has just stopped tracking, StopTracking returns at once and
    // only the first reason is logged.
    if (data.numberOf100Pack > 0 && data.numberOf50Pack > 0) {
        StopTracking(StopTrackingReason::BUY_100_AND_50_PACKS);
    }
    // The report of this purchase is made even when it has just stopped the tracking.
    const int64_t unixTime = engine::Clock::UnixSeconds();
    // The payment table's price comes first. Without a row, the product ending in itemSuffix has
    // the fixed itemPrice and any other product is reported at 0.
    const double price = config ? static_cast<double>(config->Price) : IsProduct(item, itemSuffix) ? itemPrice : 0.0;

    nlohmann::ordered_json values = Set();
    values["IAPSessionId"] = iapSessionId;
    values["ItemId"] = item.productId;
    values["Price"] = Decimal(price);
    values["Return"] = Decimal(price * netShare);
    AddBalances(values);
    values["Store"] = Name(store);
    Log("EndIAPSession", std::move(values));
    nlohmann::ordered_json report = PurchaseReport(userId, unixTime, price, item.productId);
    // A copy, because analytics gets the report without the store while the server is sent the
    // full one further down.
    nlohmann::ordered_json reportSet = report;
    reportSet.erase("Store");
    Log("PaymentReport", std::move(reportSet));

    // Without a client the server report is left out, and the Facebook event below still goes.
    if (HttpClient* client = HttpClient::instance()) {
        client->RequestDataPOSTResponseJson(kPaymentApi, {{"Content-Type", "application/json"}}, report.dump());
    }
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    // The running session's seconds are rounded to the nearest minute and added to the stored
    // minutes. With 10 stored minutes and 100 seconds of play, 1.67 rounds to 2 and 12 is
    // reported.
    const double sessionMinutes = std::nearbyint((SecondsNow() - hub->realTimeStartPlayingGame) / 60.0);
    parameters["Playing Minutes"] = hub->playingTimeInMin + static_cast<int64_t>(sessionMinutes);
    parameters["Playing Days"] = hub->playingTimeInDay;
    parameters["Playing Sessions"] = hub->playingSession;
    FacebookEventManager::LogEvent(data.isFirstIAPSession ? FBEvent::FIRST_PAYMENT_EVENT : FBEvent::PAYMENT_EVENT,
                                   price, std::move(parameters));
    // Cleared last: both the pack test above and the choice of Facebook event need to know that
    // this was the first purchase.
    data.isFirstIAPSession = false;
}

void TrackingManager::AchievementCompleted(const AchievementRecord& record) {
    if (skipTracking()) {
        return;
    }
    nlohmann::ordered_json values = Set();
    values["AchievementId"] = Text(record.achievementId);
    values["PlayerRank"] = Text(PlayerRank());
    Log("AchievementCompleted", std::move(values));
}

// Takes the id and the reward as plain numbers and not the record. The reward for sharing is
// always named as pay money, as it is in AchievementRewarded.
void TrackingManager::AchievementFeeded(int achievementId, int reward) {
    if (skipTracking()) {
        return;
    }
    nlohmann::ordered_json values = Set();
    values["AchievementId"] = Text(achievementId);
    values["FeedReward"] = Text(reward);
    values["FeedCurrency"] = "PayMoney";
    AddBalances(values);
    Log("AchievementFeeded", std::move(values));
}

void TrackingManager::AchievementRewarded(const AchievementRecord& record) {
    if (skipTracking()) {
        return;
    }
    nlohmann::ordered_json values = Set();
    values["AchievementId"] = Text(record.achievementId);
    values["Reward"] = Text(record.rewardGold);
    values["Currency"] = "GameMoney";
    AddBalances(values);
    values["CanFeedFB"] = Bool(record.isFeedFB);
    // The sharing reward is added only when the achievement can be shared; otherwise both members
    // are absent, not zero.
    if (record.isFeedFB) {
        values["FeedReward"] = Text(record.feedFBPayMoney);
        values["FeedCurrency"] = "PayMoney";
    }
    Log("AchievementRewarded", std::move(values));
}

void TrackingManager::QuestReceived(const QuestRecord& record) {
    if (skipTracking()) {
        return;
    }
    nlohmann::ordered_json values = QuestSet(record);
    Log("QuestReceived", std::move(values));
}

void TrackingManager::QuestCompleted(const QuestRecord& record, bool skipped, int cost, PriceType priceType) {
    if (skipTracking()) {
        return;
    }
    nlohmann::ordered_json values = QuestSet(record);
    // The cost and its currency matter only for a quest that was paid to be skipped; for one
    // finished by play the two arguments are ignored.
    if (skipped) {
        values["Cost"] = Text(cost);
        values["Currency"] = Currency(priceType);
        AddBalances(values);
    }
    Log("QuestCompleted", std::move(values));
}

void TrackingManager::RankUp() {
    if (skipTracking()) {
        return;
    }
    nlohmann::ordered_json values = Set();
    values["PlayerRank"] = Text(PlayerRank());
    Log("RankUp", std::move(values));
}

void TrackingManager::AddMissionKeys(nlohmann::ordered_json& values) const {
    // Gameplay is asked for only when an instance exists. Outside a battle, or without a battle
    // row, both ids are reported as 0.
    const BattleConfig* battle = Gameplay::IsInstanceValid() ? Gameplay::instance()->GetBattleConfig() : nullptr;
    values["BattleID"] = Text(battle ? battle->battleInfoID : 0);
    values["Difficult"] = Text(battle ? battle->difficultInfo : 0);
    KvSystem* hub = KvSystem::instance();
    for (int slot = 0; slot < kEquipmentSlots; ++slot) {
        // An empty slot adds no member. A weapon in slot 0 alone gives Gun1ID and no Gun2ID.
        if (const int32_t* weapon = hub->userData.equipedItems.Find(slot)) {
            values["Gun" + std::to_string(slot + 1) + "ID"] = Text(*weapon);
        }
    }
}

void TrackingManager::StartMission() {
    if (skipTracking()) {
        return;
    }
    // The counts belong to one mission, so they must be emptied before its first purchase. This
    // sits after the tracking check, so a stopped tracker leaves them as they were.
    roundsBought.clear();
    ammoPurchases.clear();
    timesOfUsingGrenade = 0;
    timesOfUsingAidKit = 0;
    giftsReceived.clear();
    nlohmann::ordered_json values = Set();
    AddMissionKeys(values);
    Log("StartMission", std::move(values));
}

void TrackingManager::EndMission(BattleResult result) {
    if (skipTracking()) {
        return;
    }
    // The order must follow BattleResult, whose number picks the name; a number past the end is
    // sent as an empty text.
    static constexpr const char* results[] = {"WON", "LOST", "CANCELLED"};
    const auto index = static_cast<size_t>(result);
    nlohmann::ordered_json values = Set();
    values["Result"] = index < std::size(results) ? results[index] : "";
    KvSystem* hub = KvSystem::instance();
    for (int slot = 0; slot < kEquipmentSlots; ++slot) {
        const int32_t* weapon = hub->userData.equipedItems.Find(slot);
        // The counts are kept by weapon and looked up by what is equipped now. Ammunition bought
        // for a weapon that has since left both slots is therefore not reported, and a slot
        // without purchases adds no members.
        const auto bought = weapon ? roundsBought.find(*weapon) : roundsBought.end();
        if (bought != roundsBought.end()) {
            const std::string gun = "Gun" + std::to_string(slot + 1);
            values[gun + "Rounds"] = Text(bought->second);
            // AmmoPurchased writes both maps together, so a weapon found in roundsBought has its
            // purchase count here too.
            values[gun + "Purchases"] = Text(ammoPurchases[*weapon]);
        }
    }
    Log("EndMission", std::move(values));
}

void TrackingManager::RevivePurchased() {
    if (skipTracking()) {
        return;
    }
    nlohmann::ordered_json values = Set();
    AddMissionKeys(values);
    Log("RevivePurchased", std::move(values));
}

void TrackingManager::BoostItemEquiped(int boostKind) {
    if (skipTracking()) {
        return;
    }
    nlohmann::ordered_json values = Set();
    values["BoostItem"] = Text(boostKind);
    // Unlike AddMissionKeys, which reports 0, this falls back on the mission selected in the hub
    // when no battle is running.
    const BattleConfig* battle = Gameplay::IsInstanceValid() ? Gameplay::instance()->GetBattleConfig() : nullptr;
    values["BattleID"] = Text(battle ? battle->battleInfoID : KvSystem::instance()->curMissionSelect);
    Log("BoostItemEquiped", std::move(values));
}

void TrackingManager::AmmoPurchased(const UpgradeWeaponRecord& row) {
    if (skipTracking()) {
        return;
    }
    // No event is sent here; the totals wait for EndMission. Two purchases of a 30-round clip make
    // 60 rounds and 2 purchases, and a weapon's first purchase starts from 0.
    roundsBought[row.idItem] += row.clipSize;
    ammoPurchases[row.idItem] += 1;
}

void TrackingManager::GrenadeUsed() {
    if (!skipTracking()) {
        timesOfUsingGrenade += 1;
    }
}

void TrackingManager::AidKitUsed() {
    if (!skipTracking()) {
        timesOfUsingAidKit += 1;
    }
}

void TrackingManager::GiftReceived(const ConfigGiftRewardRecord& gift) {
    if (!skipTracking()) {
        // Each gift is kept as type, colon and value, so type 2 with value 50 becomes "2:50".
        // Repeated gifts are listed again, not added up.
        giftsReceived.push_back(Text(gift.Type) + ":" + Text(gift.value));
    }
}

// The armour is read as it is after the repair, so the caller has to note the old durability first
// and pass it in. A repair with any other price type than the two currencies is not reported.
void TrackingManager::ArmorRepaired(int durabilityBefore, const InfoArmor& armor, int price, PriceType priceType) {
    if (skipTracking() || !Priced(priceType)) {
        return;
    }
    nlohmann::ordered_json values = Set();
    values["Level"] = Text(armor.level);
    values["LastDurability"] = Text(durabilityBefore);
    values["RestoredDurability"] = Text(armor.durability);
    values["Price"] = Text(price);
    values["Currency"] = Currency(priceType);
    AddBalances(values);
    Log("ArmorRepaired", std::move(values));
}

// The level goes out as NewLevel, so the call belongs after the upgrade has been applied.
void TrackingManager::ArmorUpgraded(const InfoArmor& armor, int price, PriceType priceType) {
    if (skipTracking() || !Priced(priceType)) {
        return;
    }
    nlohmann::ordered_json values = Set();
    values["NewLevel"] = Text(armor.level);
    values["Durability"] = Text(armor.durability);
    values["Price"] = Text(price);
    values["Currency"] = Currency(priceType);
    AddBalances(values);
    Log("ArmorUpgraded", std::move(values));
}

void TrackingManager::StartBuyItem(int itemId, int amount, int price, PriceType priceType) {
    if (skipTracking()) {
        return;
    }
    // Set before the price check, so the time starts even when no start event is sent. There is
    // one start time for all items: a second start before the first has ended replaces it.
    buyItemStartedAt = SecondsNow();
    if (!Priced(priceType)) {
        return;
    }
    nlohmann::ordered_json values = Set();
    values["ItemId"] = Text(itemId);
    values["Amount"] = Text(amount);
    values["Price"] = Text(price);
    values["Currency"] = Currency(priceType);
    AddBalances(values);
    Log("StartBuyItem", std::move(values));
}

// The result becomes part of the event's name, as in "EndBuyItemSUCCEEDED", and is not a member.
// The duration is counted from the last StartBuyItem, whichever item that was for.
void TrackingManager::EndBuyItem(PurchaseResult result, int itemId, const std::string& itemName, int amount,
                                 int price, PriceType priceType) {
    if (skipTracking() || !Priced(priceType) || !InRange(static_cast<int>(result))) {
        return;
    }
    nlohmann::ordered_json values = Set();
    values["ItemId"] = Text(itemId);
    values["ItemName"] = itemName;
    values["Amount"] = Text(amount);
    values["Price"] = Text(price);
    values["Currency"] = Currency(priceType);
    AddBalances(values);
    values["Duration"] = Decimal(SecondsNow() - buyItemStartedAt);
    Log(std::string("EndBuyItem") + Name(result), std::move(values));
}

void TrackingManager::StartBuyWeapon(WeaponAction action, int weaponId, int level, int price, PriceType priceType,
                                     bool onSale) {
    if (skipTracking()) {
        return;
    }
    // Weapons have a start time of their own, so buying an item in between does not disturb the
    // duration. It is taken before the checks, as in StartBuyItem.
    buyWeaponStartedAt = SecondsNow();
    if (!Priced(priceType) || !InRange(static_cast<int>(action))) {
        return;
    }
    nlohmann::ordered_json values = Set();
    values["WeaponId"] = Text(weaponId);
    values["WeaponLevel"] = Text(level);
    values["Price"] = Text(price);
    values["Currency"] = Currency(priceType);
    AddBalances(values);
    values["SaleOff"] = Bool(onSale);
    Log("StartBuyWeapon", std::move(values));
}

void TrackingManager::EndBuyWeapon(WeaponAction action, PurchaseResult result, int weaponId, int level, int price,
                                   PriceType priceType, bool onSale) {
    // Both range checks must pass before the two numbers are used as array indexes at the end of
    // this method.
    if (skipTracking() || !Priced(priceType) || !InRange(static_cast<int>(result)) ||
        !InRange(static_cast<int>(action))) {
        return;
    }
    // Both lists follow the order of their enums. Action 2 with result 0 gives the event name
    // "UpgradeWeaponSucceeded".
    static constexpr const char* actions[] = {"UnlockWeapon", "BuyWeapon", "UpgradeWeapon"};
    static constexpr const char* outcomes[] = {"Succeeded", "Failed", "Cancelled"};
    nlohmann::ordered_json values = Set();
    values["WeaponId"] = Text(weaponId);
    values["WeaponLevel"] = Text(level);
    values["Price"] = Text(price);
    values["Currency"] = Currency(priceType);
    AddBalances(values);
    values["SaleOff"] = Bool(onSale);
    values["Duration"] = Decimal(SecondsNow() - buyWeaponStartedAt);
    Log(std::string(actions[static_cast<int>(action)]) + outcomes[static_cast<int>(result)], std::move(values));
}

void TrackingManager::RecommendationFollowed(const std::string& action, const std::string& itemId,
                                             const std::string& location) {
    if (skipTracking()) {
        return;
    }
    nlohmann::ordered_json values = Set();
    values["Action"] = action;
    values["ItemId"] = itemId;
    values["Location"] = location;
    Log("RecommendationFollowed", std::move(values));
}

void TrackingManager::StartSpining(int slot, SpinningCost cost) {
    // The slot is used as an array index below, so a number outside 0 to timingGiftSlots - 1 is
    // dropped without an event.
    if (skipTracking() || slot < 0 || slot >= timingGiftSlots) {
        return;
    }
    // Remembered for each slot, so EndSpinning can name the payment without being told, even when
    // several slots spin at once. A new spin in the same slot replaces it.
    spinCosts[static_cast<size_t>(slot)] = cost;
    nlohmann::ordered_json values = Set();
    values["Slot"] = Text(slot);
    values["Payment"] = Name(cost);
    Log("StartSpining", std::move(values));
}

void TrackingManager::EndSpinning(int slot, const std::string& giftType, int amount) {
    if (skipTracking() || slot < 0 || slot >= timingGiftSlots) {
        return;
    }
    nlohmann::ordered_json values = Set();
    values["Slot"] = Text(slot);
    values["Payment"] = Name(spinCosts[static_cast<size_t>(slot)]);
    values["Gift"] = giftType;
    values["Amount"] = Text(amount);
    Log("EndSpinning", std::move(values));
}

void TrackingManager::StartTutorial(int step) {
    if (skipTracking()) {
        return;
    }
    // One start time serves every step, so EndTutorial measures from the latest StartTutorial and
    // does not check that the step numbers agree.
    tutorialStartedAt = SecondsNow();
    nlohmann::ordered_json values = Set();
    values["Step"] = Text(step);
    Log("StartTutorial", std::move(values));
}

void TrackingManager::EndTutorial(int step) {
    if (skipTracking()) {
        return;
    }
    nlohmann::ordered_json values = Set();
    values["Step"] = Text(step);
    values["Duration"] = Decimal(SecondsNow() - tutorialStartedAt);
    Log("EndTutorial", std::move(values));
}

void TrackingManager::StartSceneLoading() {
    if (skipTracking()) {
        return;
    }
    KvSystem* hub = KvSystem::instance();
    loadingScene = static_cast<int>(hub->curSceneID);
    loadStartedAt = SecondsNow();
    // The hub's state can change while the scene loads, so the state at the start is kept here for
    // EndSceneLoading to report as the previous one.
    loadPreviousState = static_cast<int>(hub->gameCurState);
    nlohmann::ordered_json values = Set();
    values["SceneId"] = SceneIDName(hub->curSceneID);
    values["CurrentState"] = GameStateName(hub->gameCurState);
    values["NextState"] = GameStateName(hub->gameNextState);
    Log("StartSceneLoading", std::move(values));
}

void TrackingManager::EndSceneLoading() {
    if (skipTracking()) {
        return;
    }
    KvSystem* hub = KvSystem::instance();
    nlohmann::ordered_json values = Set();
    values["SceneId"] = SceneIDName(hub->curSceneID);
    // Only the previous state comes from the start of loading; the scene and the current state are
    // read from the hub as they are now.
    values["PreviousState"] = GameStateName(static_cast<GameState>(loadPreviousState));
    values["CurrentState"] = GameStateName(hub->gameCurState);
    values["Duration"] = Decimal(SecondsNow() - loadStartedAt);
    Log("EndSceneLoading", std::move(values));
}

}  // namespace holdout
