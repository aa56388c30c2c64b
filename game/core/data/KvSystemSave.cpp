// The hub's local save: the player's record and a few hub counters, key by key, in the
// engine's stored settings. Collections are texts in the forms of SaveEncoding.

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <limits>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/net/Json.h"
#include "engine/platform/Platform.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/framework/KvUtil.h"
#include "game/core/hub/KvSystem.h"
#include "game/progression/cloud/KvClient.h"
#include "game/services/TrackingManager.h"
#include "game/ui/framework/KvMessageBox.h"

namespace holdout {

using engine::Log;
using engine::PlayerPrefs;

namespace {

// The free-spin bookkeeping has three slots; a stored array of another length is cut or
// padded with zeros to fit them.
constexpr size_t kFreeSpinSlots = 3;

// Player settings rather than progress: clearing the progress keeps them.
constexpr std::string_view kSettingKeys[] = {
    "sensitivity", "isEnableSoundBG", "isEnableSoundEffect", "isAutoBuyAmmo", "showDamageType", "langUse2",
};

bool IsSettingKey(std::string_view key) {
    return std::find(std::begin(kSettingKeys), std::end(kSettingKeys), key) != std::end(kSettingKeys);
}

// ---- one entry each: a reader changes its field only when the key is stored ----

void WriteBool(std::string_view key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

void WriteDecimal(std::string_view key, int64_t value) { PlayerPrefs::SetString(key, std::to_string(value)); }

void ReadInt(std::string_view key, int32_t& field) {
    if (PlayerPrefs::HasKey(key)) {
        field = PlayerPrefs::GetInt(key);
    }
}

// Only a stored 1 is true.
void ReadBool(std::string_view key, bool& field) {
    if (PlayerPrefs::HasKey(key)) {
        field = PlayerPrefs::GetInt(key) == 1;
    }
}

void ReadFloat(std::string_view key, float& field) {
    if (PlayerPrefs::HasKey(key)) {
        field = PlayerPrefs::GetFloat(key);
    }
}

void ReadText(std::string_view key, std::string& field) {
    if (PlayerPrefs::HasKey(key)) {
        field = PlayerPrefs::GetString(key);
    }
}

void ReadDecimal(std::string_view key, int32_t& field) {
    if (PlayerPrefs::HasKey(key)) {
        field = engine::text::ParseInt32(PlayerPrefs::GetString(key));
    }
}

void ReadDecimal(std::string_view key, int64_t& field) {
    if (PlayerPrefs::HasKey(key)) {
        field = engine::text::ParseInt64(PlayerPrefs::GetString(key));
    }
}

template <class Collection>
void Take(std::optional<Collection> loaded, Collection& field) {
    if (loaded) {
        field = std::move(*loaded);
    }
}

template <class Value>
void TakeSlots(std::string_view key, std::optional<std::vector<Value>> (*load)(std::string_view),
               std::vector<Value>& field) {
    if (PlayerPrefs::HasKey(key)) {
        field = load(key).value_or(std::vector<Value>{});
        field.resize(kFreeSpinSlots);
    }
}

// ---- the copy of a damaged save ----

// A stored value as it is, whatever its kind: a kind is told by asking with two defaults.
engine::json::Json StoredValue(std::string_view key) {
    if (PlayerPrefs::GetInt(key, 0) == PlayerPrefs::GetInt(key, 1)) {
        return PlayerPrefs::GetInt(key);
    }
    const float low = PlayerPrefs::GetFloat(key, 0.0f);
    const float high = PlayerPrefs::GetFloat(key, 1.0f);
    if (low == high || (std::isnan(low) && std::isnan(high))) {
        return low;
    }
    return PlayerPrefs::GetString(key);
}

// A name that no earlier copy has: the local time in digits, and a count after a clash.
std::filesystem::path FreeCopyPath(const std::filesystem::path& folder) {
    const std::string time = engine::Clock::LocalNow().Format("yyyyMMddHHmmss");
    std::filesystem::path path = folder / ("damaged-save-" + time + ".json");
    for (int clash = 2; std::filesystem::exists(path); ++clash) {
        path = folder / ("damaged-save-" + time + "-" + std::to_string(clash) + ".json");
    }
    return path;
}

// Written through to the disk before the stored progress is cleared.
bool WriteDurably(const std::filesystem::path& path, const std::string& content) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
                         std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

}  // namespace

// ---- the gated save ----------------------------------------------------------------------

void KvSystem::SaveGame() {
    if (!CanSave(true)) {
        return;
    }
    SaveGameLocal();
    if (userData.isSynchonized && isDataLoadOK && client) {
        client->SaveUserData([](int result) {
            if (result == KvClient::resultSuccess) {
                Log::Info("[SUCCESS] Save UserData By Google.");
            } else if (result == KvClient::resultFailed) {
                Log::Info("[FAILED] Save UserData By Google.");
            }
        });
    }
}

// ---- writing -----------------------------------------------------------------------------

void KvSystem::SaveGameLocal() {
    if (!isDataLoadOK) {
        Log::Warning("Load fail, can't save.");
        return;
    }
    // The free-spin countdowns run on real time; the time since their last bookkeeping is
    // taken off before they are stored.
    const float now = engine::Time::realtimeSinceStartup();
    for (size_t i = 0; i < userData.remainFreeSpinTime.size() && i < lastRealTimeFreeSpin.size(); ++i) {
        float& remain = userData.remainFreeSpinTime[i];
        if (remain > 0.0f) {
            remain -= now - lastRealTimeFreeSpin[i];
            lastRealTimeFreeSpin[i] = now;
            remain = std::max(remain, 0.0f);
        }
    }

    const UserData& d = userData;
    PlayerPrefs::SetString("udid", d.udid);
    PlayerPrefs::SetString("fbid", d.fbid);
    PlayerPrefs::SetString("twid", d.twid);
    PlayerPrefs::SetString("ggid", d.ggid);
    PlayerPrefs::SetInt("userType", d.userType);
    WriteBool("isSynchonized", d.isSynchonized);
    WriteDecimal("gameMoney", d.gameMoney);
    WriteDecimal("payMoney", d.payMoney);
    PlayerPrefs::SetInt("tapjoyMoney", d.tapjoyMoney);
    PlayerPrefs::SetInt("level", d.level);
    PlayerPrefs::SetInt("XP", d.XP);
    PlayerPrefs::SetInt("grenadesCount", d.grenadesCount);
    PlayerPrefs::SetInt("aidKitCount", d.aidKitCount);
    PlayerPrefs::SetInt("curLevelBossMission", d.curLevelBossMission);
    PlayerPrefs::SetInt("curIndexMission", d.curIndexMission);
    PlayerPrefs::SetInt("countBattleInit", d.countBattleInit);
    PlayerPrefs::SetFloat("sensitivity", d.sensitivity);
    WriteBool("isEnableSoundBG", d.isEnableSoundBG);
    WriteBool("isEnableSoundEffect", d.isEnableSoundEffect);
    WriteBool("isAutoBuyAmmo", d.isAutoBuyAmmo);
    PlayerPrefs::SetInt("showDamageType", d.showDamageType);
    PlayerPrefs::SetInt("_tutorialStep", d.tutorialStep);
    PlayerPrefs::SetInt("dayHaveBonusMission", d.dayHaveBonusMission);
    PlayerPrefs::SetInt("idGunSale", d.idGunSale);
    WriteDecimal("timeSaleEnd", d.timeSaleEnd);
    SaveDictionaryIntInt("inventory", d.inventory);
    SaveDictionaryIntInt("unlockinventory", d.unlockinventory);
    SaveDictionaryIntInt("ammoInventory", d.ammoInventory);
    SaveDictionaryIntInt("equipedItems", d.equipedItems);
    SaveMission("dicMissionV2", d.dicMission);
    SaveDictionaryIntInfoArmor("armor", d.armor);
    SaveDictionaryIntInt("inventoryBoostItem", d.inventoryBoostItem);
    PlayerPrefs::SetString("dataEvent", d.dataEvent);
    SaveDictionaryStringInt("eventItems", d.eventItems);
    PlayerPrefs::SetInt("_curArmor", d.curArmor);
    SaveListInt("listAchievementId", d.listAchievedId);
    SaveListInt("listBattleWaitInit", d.listBattleWaitInit);
    SaveAchievementData("currAchievementData", d.currAchievementData);
    PlayerPrefs::SetInt("levelQuestMission", d.levelQuestMission);
    PlayerPrefs::SetInt("currSkull", d.currSkull);
    SaveQuestMissionData("questMissionData", d.questMissionData);
    SaveQuestReceivedStatus("questReceivedStatus", d.questReceivedStatus);
    SaveDictionaryIntInt("questLoopCount", d.questLoopCount);
    SaveDictionaryIntInt("achievementLoopCount", d.achievementLoopCount);
    SaveLongArrayData("lastTimeFreeSpin", d.lastTimeFreeSpin);
    SaveFloatArrayData("remainFreeSpinTime", d.remainFreeSpinTime);
    WriteDecimal("lastTimeOpenStarterPack", d.lastTimeOpenStarterPack);
    PlayerPrefs::SetInt("playBatleTime", d.playBatleTime);
    WriteBool("isShowedStarterPack", d.isShowedStarterPack);
    WriteBool("isBoughtStarterPack", d.isBoughtStarterPack);
    PlayerPrefs::SetInt("playFreeSpinTime", d.playFreeSpinTime);
    PlayerPrefs::SetInt("langUse2", d.langUse);
    PlayerPrefs::SetString("countryCode2", d.countryCode);
    PlayerPrefs::SetInt("dayFirstGetGift", d.dayFirstGetGift);
    PlayerPrefs::SetInt("curGiftGot", d.countLastDayGift);
    WriteBool("isRate5OK", d.isRate5OK);
    WriteBool("isReceiveGoldLiked", d.isReceiveGoldLiked);
    WriteBool("isFirstInvited", d.isFirstInvited);
    WriteBool("isReceiveGoldInvited", d.isReceiveGoldInvited);
    PlayerPrefs::SetInt("numPeopleInvited", d.numPeopleInvited);
    PlayerPrefs::SetInt("dayGetFreeFB", d.dayGetFreeFB);
    SaveListString("usedGiftCode", d.usedGiftCode);
    PlayerPrefs::SetInt("SessionId", d.sessionId);
    WriteBool("SkipTracking", d.skipTracking);
    // The purchase tracking's counters, kept beside its switch.
    WriteBool("IsFirstIAPSession", d.isFirstIAPSession);
    PlayerPrefs::SetInt("NumberOf100Pack", d.numberOf100Pack);
    PlayerPrefs::SetInt("NumberOf50Pack", d.numberOf50Pack);
    WriteDecimal("playingTimeInMin", playingTimeInMin);
    PlayerPrefs::SetInt("playingTimeInDay", playingTimeInDay);
    PlayerPrefs::SetInt("playingSession", playingSession);
    PlayerPrefs::SetInt("enterGiftCodeFailed", enterGiftCodeFailed);
    PlayerPrefs::SetFloat("realTimeLockGiftCode", realTimeLockGiftCode);
    PlayerPrefs::SetString("dataPreviewZombie", d.dataPreviewZombie);
    SaveDictionaryIntString("inventoryOverHeat", d.inventoryOverHeat);
    PlayerPrefs::SetInt("moneyGameRewardLimit", d.moneyGameRewardLimit);
    PlayerPrefs::Save();
}

const std::vector<std::string_view>& KvSystem::ProgressKeys() {
    static const std::vector<std::string_view> keys = {
        "udid", "fbid", "twid", "ggid", "userType", "isSynchonized", "gameMoney", "payMoney", "tapjoyMoney", "level",
        "XP", "grenadesCount", "aidKitCount", "curLevelBossMission", "curIndexMission", "countBattleInit",
        "sensitivity", "isEnableSoundBG", "isEnableSoundEffect", "isAutoBuyAmmo", "showDamageType", "_tutorialStep",
        "dayHaveBonusMission", "idGunSale", "timeSaleEnd", "inventory", "unlockinventory", "ammoInventory",
        "equipedItems", "dicMissionV2", "armor", "inventoryBoostItem", "dataEvent", "eventItems", "_curArmor",
        "listAchievementId", "listBattleWaitInit", "currAchievementData", "levelQuestMission", "currSkull",
        "questMissionData", "questReceivedStatus", "questLoopCount", "achievementLoopCount", "lastTimeFreeSpin",
        "remainFreeSpinTime", "lastTimeOpenStarterPack", "playBatleTime", "isShowedStarterPack",
        "isBoughtStarterPack", "playFreeSpinTime", "langUse2", "countryCode2", "dayFirstGetGift", "curGiftGot",
        "isRate5OK", "isReceiveGoldLiked", "isFirstInvited", "isReceiveGoldInvited", "numPeopleInvited",
        "dayGetFreeFB", "usedGiftCode", "SessionId", "SkipTracking", "IsFirstIAPSession", "NumberOf100Pack",
        "NumberOf50Pack", "playingTimeInMin", "playingTimeInDay", "playingSession", "enterGiftCodeFailed",
        "realTimeLockGiftCode", "dataPreviewZombie", "inventoryOverHeat", "moneyGameRewardLimit",
        // Written by the cloud check, and by earlier versions of the save.
        "isAskedLoadData", "dicMission", "currQuestMission",
    };
    return keys;
}

// ---- reading -----------------------------------------------------------------------------

bool KvSystem::LoadGameLocal() {
    try {
        LoadStoredValues();
        return true;
    } catch (const std::exception& error) {
        Log::Error("Loi ne: " + std::string(error.what()));
    }
    KvMessageBox* box = KvMessageBox::instance();
    const auto hide = [box] { box->Hide(); };
    if (!KeepDamagedSave()) {
        // Nothing may overwrite a save that could not be copied: no local save in this run.
        const std::string text = KvUtil::GetString(
            std::string("Something wrong when loading your saved file.\nSome data may not be incorrect."));
        box->Show(KvMessageType::OKBtnOnly, KvUtil::GetString(std::string("Error")), text, hide);
        return false;
    }
    StartAnewAfterDamagedSave();
    const std::string text = KvUtil::GetString(
        std::string("Your saved progress could not be read. A copy was kept, and the game starts anew."));
    box->Show(KvMessageType::OKBtnOnly, KvUtil::GetString(std::string("Notice")), text, hide);
    return true;
}

void KvSystem::LoadStoredValues() {
    UserData& d = userData;
    ReadText("udid", d.udid);
    ReadText("fbid", d.fbid);
    ReadText("twid", d.twid);
    ReadText("ggid", d.ggid);
    if (trackingManager) {
        trackingManager->SetUserId(d.udid);
    }
    ReadInt("userType", d.userType);
    ReadBool("isSynchonized", d.isSynchonized);
    ReadDecimal("gameMoney", d.gameMoney);
    d.gameMoney = std::max(d.gameMoney, 0);
    ReadDecimal("payMoney", d.payMoney);
    ReadInt("tapjoyMoney", d.tapjoyMoney);
    if (PlayerPrefs::HasKey("level")) {
        SetLevel(PlayerPrefs::GetInt("level"));
    }
    if (PlayerPrefs::HasKey("XP")) {
        SetXP(PlayerPrefs::GetInt("XP"));
    }
    if (PlayerPrefs::HasKey("grenadesCount")) {
        SetGrenadesCount(PlayerPrefs::GetInt("grenadesCount"));
    }
    if (PlayerPrefs::HasKey("aidKitCount")) {
        SetAidKitCount(PlayerPrefs::GetInt("aidKitCount"));
    }
    ReadInt("curLevelBossMission", d.curLevelBossMission);
    ReadInt("curIndexMission", d.curIndexMission);
    ReadInt("countBattleInit", d.countBattleInit);
    ReadFloat("sensitivity", d.sensitivity);
    ReadBool("isEnableSoundBG", d.isEnableSoundBG);
    ReadBool("isEnableSoundEffect", d.isEnableSoundEffect);
    ReadBool("isAutoBuyAmmo", d.isAutoBuyAmmo);
    ReadInt("showDamageType", d.showDamageType);
    ReadInt("_tutorialStep", d.tutorialStep);
    ReadInt("dayHaveBonusMission", d.dayHaveBonusMission);
    if (PlayerPrefs::HasKey("idGunSale")) {
        SetIdGunSale(PlayerPrefs::GetInt("idGunSale"));
    }
    ReadDecimal("timeSaleEnd", d.timeSaleEnd);
    Take(LoadDictionaryIntInt("inventory"), d.inventory);
    Take(LoadDictionaryIntInt("unlockinventory"), d.unlockinventory);
    Take(LoadDictionaryIntInt("ammoInventory"), d.ammoInventory);
    Take(LoadDictionaryIntInt("equipedItems"), d.equipedItems);
    if (std::optional<SaveEncoding::MissionMap> missions = LoadMission("dicMissionV2")) {
        d.dicMission = std::move(*missions);
        DicMissionChange.Raise();
    }
    Take(LoadDictionaryIntInfoArmor("armor"), d.armor);
    ReadInt("_curArmor", d.curArmor);
    Take(LoadDictionaryIntInt("inventoryBoostItem"), d.inventoryBoostItem);
    ReadText("dataEvent", d.dataEvent);
    Take(LoadDictionaryStringInt("eventItems"), d.eventItems);
    if (PlayerPrefs::HasKey("listAchievementId")) {
        d.listAchievedId = LoadListInt("listAchievementId");
    }
    if (PlayerPrefs::HasKey("listBattleWaitInit")) {
        d.listBattleWaitInit = LoadListInt("listBattleWaitInit");
    }
    Take(LoadAchievementData("currAchievementData"), d.currAchievementData);
    if (PlayerPrefs::HasKey("levelQuestMission")) {
        SetLevelQuestMission(PlayerPrefs::GetInt("levelQuestMission"));
    }
    if (PlayerPrefs::HasKey("currSkull")) {
        SetCurrSkull(PlayerPrefs::GetInt("currSkull"));
    }
    Take(LoadQuestMissionData("questMissionData"), d.questMissionData);
    Take(LoadQuestReceivedStatus("questReceivedStatus"), d.questReceivedStatus);
    Take(LoadDictionaryIntInt("questLoopCount"), d.questLoopCount);
    Take(LoadDictionaryIntInt("achievementLoopCount"), d.achievementLoopCount);
    TakeSlots("lastTimeFreeSpin", &KvSystem::LoadLongArrayData, d.lastTimeFreeSpin);
    TakeSlots("remainFreeSpinTime", &KvSystem::LoadFloatArrayData, d.remainFreeSpinTime);
    ReadDecimal("lastTimeOpenStarterPack", d.lastTimeOpenStarterPack);
    ReadInt("playBatleTime", d.playBatleTime);
    ReadBool("isShowedStarterPack", d.isShowedStarterPack);
    ReadBool("isBoughtStarterPack", d.isBoughtStarterPack);
    ReadInt("playFreeSpinTime", d.playFreeSpinTime);
    ReadInt("langUse2", d.langUse);
    ReadText("countryCode2", d.countryCode);
    ReadInt("dayFirstGetGift", d.dayFirstGetGift);
    ReadInt("curGiftGot", d.countLastDayGift);
    isLoadedCountry = true;
    ReadBool("isRate5OK", d.isRate5OK);
    ReadBool("isReceiveGoldLiked", d.isReceiveGoldLiked);
    ReadBool("isFirstInvited", d.isFirstInvited);
    ReadBool("isReceiveGoldInvited", d.isReceiveGoldInvited);
    ReadInt("numPeopleInvited", d.numPeopleInvited);
    ReadInt("dayGetFreeFB", d.dayGetFreeFB);
    if (PlayerPrefs::HasKey("usedGiftCode")) {
        d.usedGiftCode = LoadListString("usedGiftCode");
    }
    // Counts the loads: one above the stored count.
    if (PlayerPrefs::HasKey("SessionId")) {
        const int32_t stored = PlayerPrefs::GetInt("SessionId");
        d.sessionId = stored == std::numeric_limits<int32_t>::max() ? stored : stored + 1;
    }
    ReadBool("SkipTracking", d.skipTracking);
    ReadBool("IsFirstIAPSession", d.isFirstIAPSession);
    ReadInt("NumberOf100Pack", d.numberOf100Pack);
    ReadInt("NumberOf50Pack", d.numberOf50Pack);
    ReadDecimal("playingTimeInMin", playingTimeInMin);
    ReadInt("playingTimeInDay", playingTimeInDay);
    ReadInt("playingSession", playingSession);
    ReadInt("enterGiftCodeFailed", enterGiftCodeFailed);
    ReadFloat("realTimeLockGiftCode", realTimeLockGiftCode);
    ReadText("dataPreviewZombie", d.dataPreviewZombie);
    Take(LoadDictionaryIntString("inventoryOverHeat"), d.inventoryOverHeat);
    ReadInt("moneyGameRewardLimit", d.moneyGameRewardLimit);
}

void KvSystem::LoadSettings() {
    ReadFloat("sensitivity", userData.sensitivity);
    ReadBool("isEnableSoundBG", userData.isEnableSoundBG);
    ReadBool("isEnableSoundEffect", userData.isEnableSoundEffect);
    ReadBool("isAutoBuyAmmo", userData.isAutoBuyAmmo);
    ReadInt("showDamageType", userData.showDamageType);
    ReadInt("langUse2", userData.langUse);
}

// ---- a damaged save ----------------------------------------------------------------------

bool KvSystem::KeepDamagedSave() {
    const std::optional<std::filesystem::path> folder = engine::Platform::dataDir();
    if (!folder) {
        Log::Error("The damaged save was not copied: there is no data folder");
        return false;
    }
    engine::json::Json copy = engine::json::Json::object();
    for (const std::string_view key : ProgressKeys()) {
        if (PlayerPrefs::HasKey(key)) {
            copy[std::string(key)] = StoredValue(key);
        }
    }
    std::error_code ignored;
    std::filesystem::create_directories(*folder, ignored);
    const std::filesystem::path path = FreeCopyPath(*folder);
    // Damaged texts need not be valid UTF-8; the copy keeps what it can.
    if (!WriteDurably(path, copy.dump(2, ' ', false, engine::json::Json::error_handler_t::replace) + "\n")) {
        Log::Error("The damaged save could not be copied to " + path.string());
        return false;
    }
    Log::Info("The damaged save was copied to " + path.string());
    return true;
}

void KvSystem::StartAnewAfterDamagedSave() {
    // What the failed load read before its error goes too; only the settings are taken back.
    userData = UserData{};
    playingTimeInMin = 0;
    playingTimeInDay = 0;
    playingSession = 0;
    enterGiftCodeFailed = 0;
    realTimeLockGiftCode = 0.0f;
    isLoadedCountry = false;
    LoadSettings();
    ClearDataLocal();
}

// ---- clearing ----------------------------------------------------------------------------

void KvSystem::ClearDataLocal() {
    for (const std::string_view key : ProgressKeys()) {
        if (!IsSettingKey(key) && PlayerPrefs::HasKey(key)) {
            PlayerPrefs::DeleteKey(key);
        }
    }
    const UserData settings = userData;
    InitDataPlayerDefault();
    userData.sensitivity = settings.sensitivity;
    userData.isEnableSoundBG = settings.isEnableSoundBG;
    userData.isEnableSoundEffect = settings.isEnableSoundEffect;
    userData.isAutoBuyAmmo = settings.isAutoBuyAmmo;
    userData.showDamageType = settings.showDamageType;
    userData.langUse = settings.langUse;
    // The store keeps the settings the record now holds, so the two agree after a restart.
    PlayerPrefs::SetFloat("sensitivity", userData.sensitivity);
    WriteBool("isEnableSoundBG", userData.isEnableSoundBG);
    WriteBool("isEnableSoundEffect", userData.isEnableSoundEffect);
    WriteBool("isAutoBuyAmmo", userData.isAutoBuyAmmo);
    PlayerPrefs::SetInt("showDamageType", userData.showDamageType);
    PlayerPrefs::SetInt("langUse2", userData.langUse);
    PlayerPrefs::Save();
}

// ---- the collection routines -------------------------------------------------------------

void KvSystem::SaveDictionaryIntInt(std::string_view key, const SaveEncoding::NumberMap& map) {
    PlayerPrefs::SetString(key, SaveEncoding::EncodeNumberMap(map));
}

void KvSystem::SaveDictionaryIntString(std::string_view key, const SaveEncoding::NumberTextMap& map) {
    PlayerPrefs::SetString(key, SaveEncoding::EncodeNumberTextMap(map));
}

void KvSystem::SaveDictionaryStringInt(std::string_view key, const SaveEncoding::NamedCountMap& map) {
    PlayerPrefs::SetString(key, SaveEncoding::EncodeNamedCountMap(map));
}

void KvSystem::SaveDictionaryIntInfoArmor(std::string_view key, const SaveEncoding::ArmorMap& map) {
    PlayerPrefs::SetString(key, SaveEncoding::EncodeArmorText(map));
}

void KvSystem::SaveListInt(std::string_view key, const std::vector<int32_t>& list) {
    PlayerPrefs::SetString(key, SaveEncoding::EncodeNumberList(list));
}

void KvSystem::SaveListString(std::string_view key, const std::vector<std::string>& list) {
    PlayerPrefs::SetString(key, SaveEncoding::EncodeTextList(list));
}

void KvSystem::SaveLongArrayData(std::string_view key, const std::vector<int64_t>& array) {
    PlayerPrefs::SetString(key, SaveEncoding::EncodeNumberArray(array));
}

void KvSystem::SaveFloatArrayData(std::string_view key, const std::vector<float>& array) {
    PlayerPrefs::SetString(key, SaveEncoding::EncodeFloatArray(array));
}

void KvSystem::SaveMission(std::string_view key, const SaveEncoding::MissionMap& map) {
    PlayerPrefs::SetString(key, SaveEncoding::EncodeMissions(map));
}

void KvSystem::SaveQuestMissionData(std::string_view key, const SaveEncoding::QuestMap& map) {
    PlayerPrefs::SetString(key, SaveEncoding::EncodeQuests(map));
}

void KvSystem::SaveQuestReceivedStatus(std::string_view key, const SaveEncoding::ReceiptMap& map) {
    PlayerPrefs::SetString(key, SaveEncoding::EncodeQuestReceipts(map));
}

void KvSystem::SaveAchievementData(std::string_view key, const SaveEncoding::AchievementMap& map) {
    PlayerPrefs::SetString(key, SaveEncoding::EncodeAchievements(map));
}

namespace {
template <class Map>
std::optional<Map> LoadStored(std::string_view key, Map (*decode)(std::string_view)) {
    if (!PlayerPrefs::HasKey(key)) {
        return std::nullopt;
    }
    return decode(PlayerPrefs::GetString(key));
}
}  // namespace

std::optional<SaveEncoding::NumberMap> KvSystem::LoadDictionaryIntInt(std::string_view key) {
    return LoadStored(key, &SaveEncoding::DecodeNumberMap);
}

std::optional<SaveEncoding::NumberTextMap> KvSystem::LoadDictionaryIntString(std::string_view key) {
    return LoadStored(key, &SaveEncoding::DecodeNumberTextMap);
}

std::optional<SaveEncoding::NamedCountMap> KvSystem::LoadDictionaryStringInt(std::string_view key) {
    return LoadStored(key, &SaveEncoding::DecodeNamedCountMap);
}

std::optional<SaveEncoding::ArmorMap> KvSystem::LoadDictionaryIntInfoArmor(std::string_view key) {
    return LoadStored(key, &SaveEncoding::DecodeArmorText);
}

std::vector<int32_t> KvSystem::LoadListInt(std::string_view key) {
    return SaveEncoding::DecodeNumberList(PlayerPrefs::GetString(key));
}

std::vector<std::string> KvSystem::LoadListString(std::string_view key) {
    return SaveEncoding::DecodeTextList(PlayerPrefs::GetString(key));
}

std::optional<std::vector<int64_t>> KvSystem::LoadLongArrayData(std::string_view key) {
    return SaveEncoding::DecodeNumberArray(PlayerPrefs::GetString(key));
}

std::optional<std::vector<float>> KvSystem::LoadFloatArrayData(std::string_view key) {
    return SaveEncoding::DecodeFloatArray(PlayerPrefs::GetString(key));
}

std::optional<SaveEncoding::MissionMap> KvSystem::LoadMission(std::string_view key) {
    return LoadStored(key, &SaveEncoding::DecodeMissions);
}

std::optional<SaveEncoding::QuestMap> KvSystem::LoadQuestMissionData(std::string_view key) {
    return LoadStored(key, &SaveEncoding::DecodeQuests);
}

std::optional<SaveEncoding::ReceiptMap> KvSystem::LoadQuestReceivedStatus(std::string_view key) {
    return LoadStored(key, &SaveEncoding::DecodeQuestReceipts);
}

std::optional<SaveEncoding::AchievementMap> KvSystem::LoadAchievementData(std::string_view key) {
    return LoadStored(key, &SaveEncoding::DecodeAchievements);
}

}  // namespace holdout
