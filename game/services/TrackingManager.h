#pragma once
// Usage tracking: the player's tracking id and session, the rules that stop tracking a player
// for good, the bookkeeping and report of real-money purchases, and the hooks the game calls
// at its events. Each hook composes its set of named values and writes it to the platform's
// analytics, which keep it on the device.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "game/config/framework/BuildConfig.h"
#include "game/config/tables/PriceType.h"

namespace holdout {

struct UpgradeWeaponRecord;
struct AchievementRecord;
struct QuestRecord;
struct ConfigGiftRewardRecord;
struct ConfigPlayerArmorRecord;
struct InfoArmor;
struct PaymentConfig;

enum class StopTrackingReason {
    BUY_OVER_TWO_100_PACKS = 0,
    BUY_100_AND_50_PACKS = 1,
    BUY_100_PACK_FIRST = 2,
    GAMEMONEY_OVER_25M = 3,
    PAYMONEY_OVER_50K = 4,
    FAIL_TO_DECRYPT_GAMEMONEY = 5,
    FAIL_TO_DECRYPT_PAYMONEY = 6,
};

enum class BattleResult { WON = 0, LOST = 1, CANCELLED = 2 };
enum class PurchaseResult { SUCCEEDED = 0, FAILED = 1, CANCELLED = 2 };
enum class PaymentStore { GOOGLE_PLAY = 0, APPLE_APP_STORE = 1, WINDOWS_PHONE_STORE = 2, KOREA_T_STORE = 3, KOREA_N_STORE = 4 };
enum class WeaponAction { UNLOCK = 0, BUY = 1, UPGRADE = 2 };
enum class SpinningCost { FREE = 0, GOLD = 1, VIDEO = 2 };

// The social network's event names.
struct FBEvent {
    static constexpr const char* FIRST_PAYMENT_EVENT = "First payment";
    static constexpr const char* PAYMENT_EVENT = "Payment";
};

// A product of the in-app store, by its id: the store id, a point and a suffix.
struct StoreItem {
    std::string productId;
};

class TrackingManager : public engine::Behaviour {
public:
    static constexpr const char* unknownUser = "Unknown_User";
    static constexpr const char* pack100Suffix = "100paymoney";
    static constexpr const char* pack50Suffix = "050paymoney";
    static constexpr const char* itemSuffix = "001item";
    static constexpr double itemPrice = 0.99;
    static constexpr double netShare = 0.7;
    static constexpr int timingGiftSlots = 3;

    // Identity and control. These two act also once tracking has stopped.
    void SetUserId(const std::string& id) { userId = id; }
    const std::string& GetUserId() const { return userId; }
    // The first call stops tracking this player for good; later calls find it stopped.
    void StopTracking(StopTrackingReason reason);
    void StartIAPSession(const StoreItem& item, PaymentStore store);
    // A finished real-money purchase: counts the packs, applies the stop rules and, for a
    // success, sends the purchase report to the game server and logs the social event.
    void EndIAPSession(PurchaseResult result, const StoreItem& item, const PaymentConfig* config, PaymentStore store);

    // The hooks.
    void AchievementCompleted(const AchievementRecord& record);
    void AchievementFeeded(int achievementId, int reward);
    void AchievementRewarded(const AchievementRecord& record);
    void QuestReceived(const QuestRecord& record);
    void QuestCompleted(const QuestRecord& record, bool skipped, int cost, PriceType priceType);
    void RankUp();
    void StartMission();
    void EndMission(BattleResult result);
    void RevivePurchased();
    void BoostItemEquiped(int boostKind);
    void AmmoPurchased(const UpgradeWeaponRecord& row);
    void GrenadeUsed();
    void AidKitUsed();
    void GiftReceived(const ConfigGiftRewardRecord& gift);
    void ArmorRepaired(int durabilityBefore, const InfoArmor& armor, int price, PriceType priceType);
    void ArmorUpgraded(const InfoArmor& armor, int price, PriceType priceType);
    void StartBuyItem(int itemId, int amount, int price, PriceType priceType);
    void EndBuyItem(PurchaseResult result, int itemId, const std::string& itemName, int amount, int price,
                    PriceType priceType);
    void StartBuyWeapon(WeaponAction action, int weaponId, int level, int price, PriceType priceType, bool onSale);
    void EndBuyWeapon(WeaponAction action, PurchaseResult result, int weaponId, int level, int price,
                      PriceType priceType, bool onSale);
    void RecommendationFollowed(const std::string& action, const std::string& itemId, const std::string& location);
    void StartSpining(int slot, SpinningCost cost);
    void EndSpinning(int slot, const std::string& giftType, int amount);
    void StartTutorial(int step);
    void EndTutorial(int step);
    void StartSceneLoading();
    void EndSceneLoading();

    void Awake() override;
    void OnApplicationQuit() override;

    std::string userId;
    std::string sessionId;
    bool isSessionStarted = false;
    std::string iapSessionId;
    // The product ids' first part.
    std::string storeId{BuildConfig::DEFAULT_BUNDLE_IDENTIFER};

    // What this battle's hooks counted: per weapon id the rounds bought and the purchases.
    std::map<int, int> roundsBought;
    std::map<int, int> ammoPurchases;
    int timesOfUsingGrenade = 0;
    int timesOfUsingAidKit = 0;
    std::vector<std::string> giftsReceived;

    // The purchase report's 11 values as sent, as a JSON object in their order.
    static nlohmann::ordered_json PurchaseReport(const std::string& account, int64_t unixTime, double price,
                                                 const std::string& productId);

private:
    bool skipTracking() const;
    nlohmann::ordered_json Set() const;
    // The set every quest hook starts from.
    nlohmann::ordered_json QuestSet(const QuestRecord& record) const;
    void Log(const std::string& event, nlohmann::ordered_json values) const;
    static bool Priced(PriceType priceType);
    static void AddBalances(nlohmann::ordered_json& values);
    static std::string NewSessionId();
    bool IsProduct(const StoreItem& item, const char* suffix) const;
    void AddMissionKeys(nlohmann::ordered_json& values) const;
    static float SecondsNow();

    float buyItemStartedAt = 0.0f;
    float buyWeaponStartedAt = 0.0f;
    float tutorialStartedAt = 0.0f;
    std::array<SpinningCost, timingGiftSlots> spinCosts{};
    int loadingScene = 0;
    float loadStartedAt = 0.0f;
    int loadPreviousState = 0;
};

}  // namespace holdout
