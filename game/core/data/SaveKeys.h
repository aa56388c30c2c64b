#pragma once
// The keys of the local save, declared once, in the order the save writes them:
//
//   Int("XP", &UserData::XP).Through([](KvSystem& h, const int32_t& v) { h.SetXP(v); }),
//   Decimal("gameMoney", &UserData::gameMoney).AtLeast(0),
//   Float("sensitivity", &UserData::sensitivity).Setting(),
//
// Each row names the stored key, its stored form, the field it holds (of the player's record
// or of the hub) and how a stored value is read back: as it is, through a step of the hub
// (a setter that raises its event), or clamped from below. Saving, loading, clearing the
// progress and the copy of a damaged save all walk this table, so a new stored key is one row.
// Settings rows survive clearing the progress.

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "game/core/data/SaveEncoding.h"
#include "game/core/data/UserData.h"
#include "game/core/hub/KvSystem.h"

namespace holdout {

enum class StoredForm {
    Int,      // a stored int
    Bool,     // a stored int, 1 for true; only 1 reads as true
    Float,    // a stored float
    Text,     // a stored text as it is
    Decimal,  // a number as decimal text, for values an int cannot hold or that were always text
    Encoded,  // a collection in its SaveEncoding text form
};

enum class ReadBack { Plain, Setter, Clamped };

// One stored key and the field it holds. Owner is UserData or KvSystem.
template <class Owner, class F>
struct SaveKey {
    using Record = Owner;
    using Field = F;
    using Setter = void (*)(KvSystem&, const F&);

    std::string_view key;
    F Owner::*member;
    StoredForm form;
    ReadBack readBack = ReadBack::Plain;
    Setter setter = nullptr;
    int64_t least = 0;
    bool isSetting = false;

    // Read back through a step of the hub instead of written into the field.
    constexpr SaveKey Through(Setter step) const {
        SaveKey row = *this;
        row.readBack = ReadBack::Setter;
        row.setter = step;
        return row;
    }
    // Read back no lower than this.
    constexpr SaveKey AtLeast(int64_t value) const
        requires std::is_arithmetic_v<F>
    {
        SaveKey row = *this;
        row.readBack = ReadBack::Clamped;
        row.least = value;
        return row;
    }
    // A player setting rather than progress: clearing the progress keeps it.
    constexpr SaveKey Setting() const {
        SaveKey row = *this;
        row.isSetting = true;
        return row;
    }
};

template <class Owner>
constexpr SaveKey<Owner, int32_t> Int(std::string_view key, int32_t Owner::*field) {
    return {key, field, StoredForm::Int};
}
template <class Owner>
constexpr SaveKey<Owner, bool> Bool(std::string_view key, bool Owner::*field) {
    return {key, field, StoredForm::Bool};
}
template <class Owner>
constexpr SaveKey<Owner, float> Float(std::string_view key, float Owner::*field) {
    return {key, field, StoredForm::Float};
}
template <class Owner>
constexpr SaveKey<Owner, std::string> Text(std::string_view key, std::string Owner::*field) {
    return {key, field, StoredForm::Text};
}
template <class Owner, class F>
    requires std::is_same_v<F, int32_t> || std::is_same_v<F, int64_t>
constexpr SaveKey<Owner, F> Decimal(std::string_view key, F Owner::*field) {
    return {key, field, StoredForm::Decimal};
}
template <class Owner, class F>
constexpr SaveKey<Owner, F> Encoded(std::string_view key, F Owner::*field) {
    return {key, field, StoredForm::Encoded};
}

// The steps of the hub that some keys are read back through.
struct SaveKeySteps {
    static void Level(KvSystem& hub, const int32_t& value);
    static void XP(KvSystem& hub, const int32_t& value);
    static void Grenades(KvSystem& hub, const int32_t& value);
    static void AidKits(KvSystem& hub, const int32_t& value);
    static void GunSale(KvSystem& hub, const int32_t& value);
    static void QuestLevel(KvSystem& hub, const int32_t& value);
    static void Skulls(KvSystem& hub, const int32_t& value);
    // The map's missions, then their change event.
    static void Missions(KvSystem& hub, const SaveEncoding::MissionMap& value);
    // A load counts one more than the stored count, stopping at the largest int.
    static void Sessions(KvSystem& hub, const int32_t& value);
};

// The record's keys, and the hub's own stored counters among them.
constexpr auto SaveKeys() {
    using R = UserData;
    using Hub = KvSystem;
    using S = SaveKeySteps;
    return std::tuple{
        Text("udid", &R::udid),
        Text("fbid", &R::fbid),
        Text("twid", &R::twid),
        Text("ggid", &R::ggid),
        Int("userType", &R::userType),
        Bool("isSynchonized", &R::isSynchonized),
        Decimal("gameMoney", &R::gameMoney).AtLeast(0),
        Decimal("payMoney", &R::payMoney),
        Int("tapjoyMoney", &R::tapjoyMoney),
        Int("level", &R::level).Through(&S::Level),
        Int("XP", &R::XP).Through(&S::XP),
        Int("grenadesCount", &R::grenadesCount).Through(&S::Grenades),
        Int("aidKitCount", &R::aidKitCount).Through(&S::AidKits),
        Int("curLevelBossMission", &R::curLevelBossMission),
        Int("curIndexMission", &R::curIndexMission),
        Int("countBattleInit", &R::countBattleInit),
        Float("sensitivity", &R::sensitivity).Setting(),
        Bool("isEnableSoundBG", &R::isEnableSoundBG).Setting(),
        Bool("isEnableSoundEffect", &R::isEnableSoundEffect).Setting(),
        Bool("isAutoBuyAmmo", &R::isAutoBuyAmmo).Setting(),
        Int("showDamageType", &R::showDamageType).Setting(),
        Int("_tutorialStep", &R::tutorialStep),
        Int("dayHaveBonusMission", &R::dayHaveBonusMission),
        Int("idGunSale", &R::idGunSale).Through(&S::GunSale),
        Decimal("timeSaleEnd", &R::timeSaleEnd),
        Encoded("inventory", &R::inventory),
        Encoded("unlockinventory", &R::unlockinventory),
        Encoded("ammoInventory", &R::ammoInventory),
        Encoded("equipedItems", &R::equipedItems),
        Encoded("dicMissionV2", &R::dicMission).Through(&S::Missions),
        Encoded("armor", &R::armor),
        Encoded("inventoryBoostItem", &R::inventoryBoostItem),
        Text("dataEvent", &R::dataEvent),
        Encoded("eventItems", &R::eventItems),
        Int("_curArmor", &R::curArmor),
        Encoded("listAchievementId", &R::listAchievedId),
        Encoded("listBattleWaitInit", &R::listBattleWaitInit),
        Encoded("currAchievementData", &R::currAchievementData),
        Int("levelQuestMission", &R::levelQuestMission).Through(&S::QuestLevel),
        Int("currSkull", &R::currSkull).Through(&S::Skulls),
        Encoded("questMissionData", &R::questMissionData),
        Encoded("questReceivedStatus", &R::questReceivedStatus),
        Encoded("questLoopCount", &R::questLoopCount),
        Encoded("achievementLoopCount", &R::achievementLoopCount),
        Encoded("lastTimeFreeSpin", &R::lastTimeFreeSpin),
        Encoded("remainFreeSpinTime", &R::remainFreeSpinTime),
        Decimal("lastTimeOpenStarterPack", &R::lastTimeOpenStarterPack),
        Int("playBatleTime", &R::playBatleTime),
        Bool("isShowedStarterPack", &R::isShowedStarterPack),
        Bool("isBoughtStarterPack", &R::isBoughtStarterPack),
        Int("playFreeSpinTime", &R::playFreeSpinTime),
        Int("langUse2", &R::langUse).Setting(),
        Text("countryCode2", &R::countryCode),
        Int("dayFirstGetGift", &R::dayFirstGetGift),
        Int("curGiftGot", &R::countLastDayGift),
        Bool("isRate5OK", &R::isRate5OK),
        Bool("isReceiveGoldLiked", &R::isReceiveGoldLiked),
        Bool("isFirstInvited", &R::isFirstInvited),
        Bool("isReceiveGoldInvited", &R::isReceiveGoldInvited),
        Int("numPeopleInvited", &R::numPeopleInvited),
        Int("dayGetFreeFB", &R::dayGetFreeFB),
        Encoded("usedGiftCode", &R::usedGiftCode),
        Int("SessionId", &R::sessionId).Through(&S::Sessions),
        Bool("SkipTracking", &R::skipTracking),
        // The purchase tracking's counters, kept beside its switch.
        Bool("IsFirstIAPSession", &R::isFirstIAPSession),
        Int("NumberOf100Pack", &R::numberOf100Pack),
        Int("NumberOf50Pack", &R::numberOf50Pack),
        Decimal("playingTimeInMin", &Hub::playingTimeInMin),
        Int("playingTimeInDay", &Hub::playingTimeInDay),
        Int("playingSession", &Hub::playingSession),
        Int("enterGiftCodeFailed", &Hub::enterGiftCodeFailed),
        Float("realTimeLockGiftCode", &Hub::realTimeLockGiftCode),
        Text("dataPreviewZombie", &R::dataPreviewZombie),
        Encoded("inventoryOverHeat", &R::inventoryOverHeat),
        Int("moneyGameRewardLimit", &R::moneyGameRewardLimit),
    };
}

// Keys the save no longer writes but that belong to the progress: written by the cloud
// check, and by earlier versions of the save. Clearing removes them and a damaged-save copy
// keeps them.
inline constexpr std::string_view kFormerProgressKeys[] = {"isAskedLoadData", "dicMission", "currQuestMission"};

}  // namespace holdout
