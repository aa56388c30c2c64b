#pragma once
// The player's record: every piece of progress and every setting of the one local player.
// The hub owns the live record for the whole run; the local save writes it key by key and
// the cloud copy exchanges it as one JSON document.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/OrderedMap.h"
#include "game/progression/quests/AchievementType.h"
#include "game/progression/quests/QuestData.h"

namespace holdout {

// One owned armour.
struct InfoArmor {
    // A new armour starts at level 1.
    int32_t level = 1;
    // Current points, at most the armour's total for its level.
    int32_t durability = 0;

    bool operator==(const InfoArmor&) const = default;
};

// A mission on the map.
struct MisssionInfo {
    int32_t battleInfoID = 0;
    uint8_t iconID = 0;
    // The map position; also the mission's key in the map of missions.
    uint8_t idPosition = 0;

    // The mission of a battle, at the battle's position (0 without a record), with icon 0.
    static MisssionInfo ForBattle(int32_t battleInfoID);
    // The three values, the position then checked against the battle's record.
    static MisssionInfo Make(int32_t battleInfoID, uint8_t iconID, uint8_t idPosition);
    // Takes the position from the battle's record when that names another one.
    void RecheckID();

    bool operator==(const MisssionInfo&) const = default;
};

class UserData {
public:
    // The cloud document (written in progression/cloud). ToThis reads into this record and
    // leaves it untouched when the document is refused; ToUserData reads into another record,
    // which keeps what was read before the refused member. Both throw on a gameMoney or
    // payMoney that is not a whole 32-bit number.
    nlohmann::ordered_json ToJsonClass() const;
    void ToThis(const nlohmann::ordered_json& node);
    static void ToUserData(const nlohmann::ordered_json& node, UserData& record);

    // Empty texts stand for ids that were never set.
    std::string udid;
    std::string fbid;
    std::string twid;
    std::string ggid;
    // 0 at start, 1 once the starter-pack offer was shown, 3 once it was bought.
    int32_t userType = 0;
    // Saved to or loaded from the cloud copy.
    bool isSynchonized = false;
    // Cash; never negative once written through the hub.
    int32_t gameMoney = 0;
    // The offer wall's balance last reported to the game.
    int32_t tapjoyMoney = 0;
    // Gold.
    int32_t payMoney = 0;
    // The player's rank; follows levelQuestMission.
    int32_t level = 0;
    int32_t XP = 0;
    int32_t grenadesCount = 0;
    int32_t aidKitCount = 0;
    // Boss missions cleared.
    int32_t curLevelBossMission = 0;
    int32_t curIndexMission = 0;
    int32_t countBattleInit = 0;
    // Per free-spin slot: the last free spin, in local clock ticks.
    std::vector<int64_t> lastTimeFreeSpin = std::vector<int64_t>(3);
    // Per free-spin slot: seconds until the next free spin. Empty until the defaults.
    std::vector<float> remainFreeSpinTime;
    // Local clock ticks.
    int64_t lastTimeOpenStarterPack = 0;
    // The armour worn.
    int32_t curArmor = 0;
    // Armour id to the armour.
    engine::OrderedMap<int32_t, InfoArmor> armor;
    // Weapon id to upgrade level: the weapons owned.
    engine::OrderedMap<int32_t, int32_t> inventory;
    // Weapon id to the second since the milestone at which it is fully cool, as decimal text.
    engine::OrderedMap<int32_t, std::string> inventoryOverHeat;
    // Weapon id to the player level at which the shop unlocked it.
    engine::OrderedMap<int32_t, int32_t> unlockinventory;
    // Weapon id to reserve bullets outside the magazine.
    engine::OrderedMap<int32_t, int32_t> ammoInventory;
    // Slot to weapon id.
    engine::OrderedMap<int32_t, int32_t> equipedItems;
    // Battle ids waiting to be placed on the map.
    std::vector<int32_t> listBattleWaitInit;
    // Map position to the mission there.
    engine::OrderedMap<int32_t, MisssionInfo> dicMission;
    float sensitivity = 1.0f;
    bool isEnableSoundBG = true;
    bool isEnableSoundEffect = true;
    bool isAutoBuyAmmo = true;
    int32_t showDamageType = 0;
    // The running in-game event, as received.
    std::string dataEvent;
    // Event item name to count.
    engine::OrderedMap<std::string, int32_t> eventItems;
    // Boost kind to count.
    engine::OrderedMap<int32_t, int32_t> inventoryBoostItem;
    std::vector<int32_t> listAchievedId;
    engine::OrderedMap<AchievementType, int32_t> currAchievementData;
    int32_t levelQuestMission = 0;
    // Slot to quest.
    engine::OrderedMap<int32_t, QuestData> questMissionData;
    // Quests finished by paying; held for the run only.
    std::vector<int32_t> skippedQuest;
    // Skulls towards the next quest level.
    int32_t currSkull = 0;
    engine::OrderedMap<int32_t, bool> questReceivedStatus;
    engine::OrderedMap<int32_t, int32_t> questLoopCount;
    engine::OrderedMap<int32_t, int32_t> achievementLoopCount;
    int32_t tutorialStep = 1;
    // Day number of the last bonus mission offered.
    int32_t dayHaveBonusMission = 0;
    // The weapon on sale, 0 for none, and the end of the sale in seconds since the milestone.
    int32_t idGunSale = 0;
    int64_t timeSaleEnd = 0;
    int32_t playBatleTime = 0;
    int32_t playFreeSpinTime = 0;
    bool isShowedStarterPack = false;
    bool isBoughtStarterPack = false;
    int32_t langUse = 1;
    std::string countryCode;
    // Day numbers of the start of the daily-bonus streak and of the last bonus collected.
    int32_t dayFirstGetGift = 0;
    int32_t countLastDayGift = 0;
    bool isRate5OK = false;
    // Zombie kinds already introduced, and those of the mission being played.
    std::string dataPreviewZombie;
    std::string dataPreviewZombieTemp;
    bool isReceiveGoldLiked = false;
    bool isFirstInvited = false;
    bool isReceiveGoldInvited = false;
    int32_t numPeopleInvited = 0;
    int32_t dayGetFreeFB = 0;
    // Redeemed gift codes, oldest first.
    std::vector<std::string> usedGiftCode;
    // Times the local save has been loaded.
    int32_t sessionId = 0;
    // No real-money purchase has succeeded yet.
    bool isFirstIAPSession = true;
    int32_t numberOf100Pack = 0;
    int32_t numberOf50Pack = 0;
    // Usage tracking stopped for this player for good.
    bool skipTracking = false;
    // Cap on the cash reward of generated battles.
    int32_t moneyGameRewardLimit = 0;
};

}  // namespace holdout
