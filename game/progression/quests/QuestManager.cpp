/*
 * Runs a quest from hand-out to replacement, working directly on the entries in the player's
 * record. Init fills the list of repeating quests and the hand-out marks that GetNextQuest chooses
 * from, so it comes before any hand-out. Counter and the property checks then move the progress,
 * and Complete announces a quest that reaches its objective. CollectQuest pays it and passes it to
 * FinishQuest, which may raise the rank and reprice the active quests. The entry stays in the map
 * until ReceiveQuest replaces it.
 */
#include "game/progression/quests/QuestManager.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigLevelUp.h"
#include "game/config/tables/ConfigLuckyMissionGift.h"
#include "game/config/tables/ConfigQuest.h"
#include "game/config/tables/ConfigQuestMission.h"
#include "game/config/tables/PriceType.h"
#include "game/core/battle/Gameplay.h"
#include "game/core/framework/KvUtil.h"
#include "game/core/hub/KvSystem.h"
#include "game/progression/quests/QuestData.h"
#include "game/services/KvNofitication.h"
#include "game/services/TrackingManager.h"
#include "game/ui/battle/MainUIEvent.h"
#include "game/ui/battle/ShotPopup.h"
#include "game/ui/battle/ShotPopupController.h"
#include "game/ui/framework/GuiManager.h"

namespace holdout {

namespace {

constexpr int kNoticeTitleText = 1;
constexpr size_t kDoubleGoldBoost = static_cast<size_t>(BoostItems::DoubleGold);
// Beside the aiming mark, clear of the critical-hit pop-up on its other side.
constexpr engine::Vector3 kEquipmentPopupOffset{0.63f, -0.1f, 0.0f};

const QuestRecord* Record(int32_t questId) {
    ConfigQuest* quests = ConfigManager::instance().configQuest.get();
    return quests ? quests->GetQuest(questId) : nullptr;
}

UserData& Data() { return KvSystem::instance()->userData; }

TrackingManager* Tracking() { return KvSystem::instance()->trackingManager.Get(); }

// A complete quest no longer matches, so further actions neither move its count nor announce it
// again.
bool Matches(const QuestData& quest, QuestType type) { return quest.questType == type && !quest.isComplete(); }

}  // namespace

void QuestManager::Start() {
    if (!dNofitication) {
        dNofitication = KvNofitication::FindInstance();
    }
}

// A missing rank table also counts as the highest rank, which stops the counting. With rows for
// ranks 1 to 10, a player at 9 still finds row 10, while one at 10 finds no row 11 and is at the
// maximum.
void QuestManager::RefreshMaxRank() {
    KvSystem* hub = KvSystem::instance();
    ConfigQuestMission* ranks = ConfigManager::instance().configQuestMission.get();
    hub->isMaxRank = !ranks || !ranks->GetMissionRecord(hub->userData.levelQuestMission + 1);
}

void QuestManager::Init() {
    ConfigQuest* quests = ConfigManager::instance().configQuest.get();
    if (!quests) {
        return;
    }
    // Filled only once, so a second Init does not list a repeating quest twice and make it
    // likelier to be drawn.
    if (listQuestLoop.empty()) {
        for (const QuestRecord& record : *quests) {
            if (record.loop != 0) {
                listQuestLoop.push_back(record.questId);
            }
        }
    }
    const UserData& data = Data();
    // A record that has never been through this holds no quests and no hand-out marks.
    if (!data.questMissionData.empty() || !data.questReceivedStatus.empty()) {
        InitExistingPlayer();
    } else {
        InitNewPlayer();
    }
    RefreshMaxRank();
}

// Relies on Init having found the quest table, which is dereferenced here. Rows new to the player
// get an unreceived mark, which lets GetNextQuest offer them; the marks already there keep their
// state.
void QuestManager::InitExistingPlayer() {
    UserData& data = Data();
    for (const QuestRecord& record : *ConfigManager::instance().configQuest) {
        if (!data.questReceivedStatus.ContainsKey(record.questId)) {
            data.questReceivedStatus.Add(record.questId, false);
        }
    }
    // A map cannot grow while it is walked: the quests whose rows left the table go after the walk.
    std::vector<int32_t> stale;
    // The entry is bound by reference, so checkQuestData refreshes the saved quest itself and not
    // a copy.
    for (auto& [id, quest] : data.questMissionData) {
        if (!quest.checkQuestData(id)) {
            stale.push_back(id);
        }
    }
    for (const int32_t id : stale) {
        data.questMissionData.Remove(id);
        engine::Log::Info("The quest " + std::to_string(id) + " is no longer played; another takes its place");
        if (const QuestRecord* next = GetNextQuest()) {
            HandOut(*next);
        }
    }
}

void QuestManager::InitNewPlayer() {
    UserData& data = Data();
    data.questReceivedStatus.Clear();
    data.questLoopCount.Clear();
    data.achievementLoopCount.Clear();
    for (const QuestRecord& record : *ConfigManager::instance().configQuest) {
        data.questReceivedStatus.Set(record.questId, false);
    }
    KvSystem* hub = KvSystem::instance();
    // The rank is set before the hand-outs below, because a fresh quest is priced at the player's
    // rank.
    hub->SetLevelQuestMission(defaultLevel);
    hub->SetCurrSkull(0);
    data.questMissionData.Clear();
    ConfigQuestMission* ranks = ConfigManager::instance().configQuestMission.get();
    if (!ranks || !ranks->GetMissionRecord(data.levelQuestMission)) {
        return;
    }
    // Each hand-out marks its quest as received and makes it active, so the next round picks
    // another. A round that finds no quest adds nothing, so a short table can give fewer than
    // startingQuests.
    for (int i = 0; i < startingQuests; ++i) {
        if (const QuestRecord* next = GetNextQuest()) {
            HandOut(*next);
        }
    }
}

void QuestManager::HandOut(const QuestRecord& record) {
    UserData& data = Data();
    // Built before anything is written: when the row is missing, neither the active quests nor the
    // marks change. The mark set below keeps GetNextQuest from offering this quest as a fresh one
    // again.
    const std::optional<QuestData> fresh = QuestData::createQuestData(record.questId);
    if (!fresh) {
        return;
    }
    data.questMissionData.Set(record.questId, *fresh);
    data.questReceivedStatus.Set(record.questId, true);
    if (TrackingManager* tracking = Tracking()) {
        tracking->QuestReceived(record);
    }
}

bool QuestManager::CountingStopped() const {
    return KvSystem::instance()->isMaxRank || Data().questMissionData.empty();
}

// The count is set to the objective exactly, so a quest for 10 that jumps from 8 to 12 shows 10.
void QuestManager::Complete(QuestData& quest) {
    quest.currCounter = quest.counterObjective;
    Notification(quest.questId);
}

// Pays for a knocked-off shield or hat, apart from any quest. With 5 gold a knock, a battle bias
// of 2 and the double-gold boost in use, the amount is 5 * 2 * 2 = 20. Without a battle the bias
// is 1.
void QuestManager::PayEquipmentReward(QuestType type) {
    KvSystem* hub = KvSystem::instance();
    const int perKnock = type == QuestType::ShotOffShield ? hub->shotOffShieldGold : hub->shotOffHatGold;
    Gameplay* gameplay = Gameplay::IsInstanceValid() ? Gameplay::instance() : nullptr;
    int amount = perKnock * (gameplay ? gameplay->GetBiasReward() : 1);
    if (hub->curBoostItemUsed[kDoubleGoldBoost]) {
        amount *= 2;
    }
    const MainUIEvent* screen = MainUIEvent::FindInstance();
    GuiManager* gui = GuiManager::FindInstance();
    if (screen && screen->targetPanel.Center && gui && gui->shotPopupController && gui->shotPopupController->shotPopup) {
        gui->shotPopupController->shotPopup->CreateShotEffect(
            type == QuestType::ShotOffShield ? ePopup::ShotOffShield : ePopup::ShotOffHat,
            screen->targetPanel.Center->position() + kEquipmentPopupOffset, amount);
    }
    // The pop-up needs only the battle screen, but the gold goes into the battle's total, so
    // without a battle nothing is added.
    if (!gameplay) {
        return;
    }
    auto reward = std::make_shared<ConfigLuckyMissionGiftRecord>();
    reward->Type = static_cast<uint8_t>(eTypeLuckyGift::GameMoney);
    reward->ParseData();
    reward->value = 0;
    reward->number = static_cast<uint16_t>(amount);
    gameplay->AddTotalReward(reward);
}

// The equipment gold is paid before the stop check, so a player at the highest rank, or with no
// active quest, still earns it.
void QuestManager::Counter(QuestType type, int32_t idObject, int32_t counter) {
    if (type == QuestType::ShotOffShield || type == QuestType::ShotOffHat) {
        PayEquipmentReward(type);
    }
    if (CountingStopped()) {
        return;
    }
    for (auto& [id, quest] : Data().questMissionData) {
        // A quest with object -1 takes the action on any object. A quest for object 7 skips an
        // action on object 3, and also one that names no object.
        if (!Matches(quest, type) || (quest.idObject != -1 && quest.idObject != idObject)) {
            continue;
        }
        // Summed in 64 bits because the 32-bit sum could overflow: 2147483640 + 100 is past the
        // int32_t maximum, yet it compares correctly here and completes the quest.
        const int64_t sum = int64_t{quest.currCounter} + counter;
        if (sum >= quest.counterObjective) {
            Complete(quest);
        } else {
            quest.currCounter = static_cast<int32_t>(sum);
        }
    }
}

void QuestManager::CheckProperty(QuestType type, int32_t value) {
    if (CountingStopped()) {
        return;
    }
    for (auto& [id, quest] : Data().questMissionData) {
        if (!Matches(quest, type)) {
            continue;
        }
        // The value replaces the count instead of adding to it, so progress can fall: a check of 7
        // and then one of 4 leaves 4, unless the 7 already completed the quest.
        quest.currCounter = value;
        if (value >= quest.counterObjective) {
            Complete(quest);
        }
    }
}

void QuestManager::CheckProperty(QuestType type, int32_t idObjectWanted, int32_t value) {
    if (CountingStopped()) {
        return;
    }
    for (auto& [id, quest] : Data().questMissionData) {
        // The object must be equal here. Unlike in Counter, a quest with object -1 is no wildcard
        // and matches only when -1 is asked for.
        if (!Matches(quest, type) || quest.idObject != idObjectWanted) {
            continue;
        }
        quest.currCounter = value;
        if (value >= quest.counterObjective) {
            Complete(quest);
        }
    }
}

void QuestManager::CheckProperty2(QuestType type, int32_t value) {
    if (CountingStopped()) {
        return;
    }
    for (auto& [id, quest] : Data().questMissionData) {
        // The comparison runs the other way from CheckProperty: an objective of 30 is met by 25 or
        // 30, but not by 31.
        if (quest.questType == type && quest.counterObjective >= value) {
            Complete(quest);
        }
    }
}

void QuestManager::Notification(int32_t questId) {
    const QuestRecord* record = Record(questId);
    if (!record) {
        return;
    }
    const std::string title = KvUtil::GetString(kNoticeTitleText);
    // The order matters to the description text: its first place takes the objective, its second
    // the name of the object.
    const std::array<engine::text::FormatArg, 2> args{engine::text::MakeFormatArg(record->counter()),
                                                      engine::text::MakeFormatArg(KvUtil::GetString(record->idObjectName))};
    std::string message;
    try {
        message = engine::text::FormatArgs(KvUtil::GetString(record->descId), args);
    } catch (const std::exception&) {
        // A description that names no valid place still tells its text.
        message = KvUtil::GetString(record->descId);
    }
    // Looked up again in case Start found no banner, then kept for later notices. Without a banner
    // the notice is dropped, but the completion call below is still made.
    if (!dNofitication) {
        dNofitication = KvNofitication::FindInstance();
    }
    if (dNofitication) {
        dNofitication->ShowQuest(title, message);
    }
    KvSystem::instance()->CallQuestComplete();
}

QuestData* QuestManager::GetQuestData(int32_t questId) { return Data().questMissionData.Find(questId); }

// Alike means the same type and the same object; the objective is not compared. Killing 10 and
// killing 50 of one object therefore count as alike, and a complete quest still blocks its like
// until it leaves the map.
bool QuestManager::IsExistedQuestType(int32_t questId) {
    const QuestRecord* wanted = Record(questId);
    if (!wanted) {
        return false;
    }
    for (const auto& [id, quest] : Data().questMissionData) {
        const QuestRecord* active = Record(id);
        if (active && active->questType == wanted->questType && active->idObject == wanted->idObject) {
            return true;
        }
    }
    return false;
}

// Fresh quests come first, in the order of the marks. Only when none is left does it draw at
// random among the repeating quests that are not active; these are checked by id alone, so one may
// resemble an active quest.
const QuestRecord* QuestManager::GetNextQuest() {
    UserData& data = Data();
    for (const auto& [id, received] : data.questReceivedStatus) {
        if (!received && !IsExistedQuestType(id)) {
            return Record(id);
        }
    }
    std::vector<const QuestRecord*> candidates;
    for (const int32_t id : listQuestLoop) {
        const QuestRecord* record = Record(id);
        if (record && !data.questMissionData.ContainsKey(id)) {
            candidates.push_back(record);
        }
    }
    if (candidates.empty()) {
        return nullptr;
    }
    const QuestRecord* picked = candidates[static_cast<size_t>(
        KvSystem::instance()->random.Next(static_cast<int>(candidates.size())))];
    // The repeat is counted when it is picked, so calling this only to look ahead would raise the
    // count. Callers should hand out what they get.
    data.questLoopCount[picked->questId] += 1;
    return picked;
}

void QuestManager::ReceiveQuest(const QuestRecord& oldRecord, const QuestRecord*& newRecord) {
    UserData& data = Data();
    const int32_t oldId = oldRecord.questId;
    // A repeating quest leaves the map before the search, so that it can be drawn again itself.
    // Any other quest stays until a replacement is found, and remains in the map if there is none.
    if (oldRecord.loop != 0) {
        data.questMissionData.Remove(oldId);
    }
    newRecord = GetNextQuest();
    if (!newRecord) {
        return;
    }
    // Removed before the hand-out, not after: the quest drawn may have the same id, and removing
    // later would delete the fresh entry.
    data.questMissionData.Remove(oldId);
    HandOut(*newRecord);
}

void QuestManager::FinishQuest(const QuestRecord& record) {
    KvSystem* hub = KvSystem::instance();
    ConfigManager& config = ConfigManager::instance();
    const QuestMissionRecord* rank =
        config.configQuestMission ? config.configQuestMission->GetMissionRecord(hub->levelQuestMission()) : nullptr;
    // Skulls beyond the rank's need carry over: with 7 skulls at a rank of 5, the player moves up
    // one rank and keeps 2. One call raises the rank by at most one.
    if (rank && hub->currSkull() >= rank->numberOfSkull) {
        const auto nextLevel = static_cast<uint8_t>(hub->levelQuestMission() + 1);
        if (!config.configLevelUp || !config.configLevelUp->GetConfigByLevel(nextLevel)) {
            return;
        }
        const int skullsOfRank = rank->numberOfSkull;
        hub->SetLevelQuestMission(hub->levelQuestMission() + 1);
        hub->SetCurrSkull(hub->currSkull() - skullsOfRank);
        // Must follow the rank change, because the repricing reads the current rank from the
        // record.
        QuestManagerUpdateReward();
        RefreshMaxRank();
        if (TrackingManager* tracking = Tracking()) {
            tracking->RankUp();
        }
    }
    const std::vector<int32_t>& skipped = hub->userData.skippedQuest;
    // Quests bought by skipping were listed by SetCompletedQuest, and are not reported as
    // completed by play.
    if (std::find(skipped.begin(), skipped.end(), record.questId) == skipped.end()) {
        if (TrackingManager* tracking = Tracking()) {
            tracking->QuestCompleted(record, false, 0, PriceType::PriceTypePay);
        }
    }
}

// Prices every active quest that still has its row at the current rank, including complete ones
// not yet collected. Without a rank row the old reward stays.
void QuestManager::QuestManagerUpdateReward() {
    const int32_t rank = Data().levelQuestMission;
    for (auto& [id, quest] : Data().questMissionData) {
        const QuestRecord* record = Record(id);
        if (!record) {
            continue;
        }
        if (const std::optional<int32_t> reward = QuestData::RewardAtRank(rank, record->skull)) {
            quest.rewardPaymentMoney = *reward;
        }
    }
}

void QuestManager::SetCompletedQuest(int32_t questId) {
    QuestData* quest = GetQuestData(questId);
    if (!quest) {
        return;
    }
    // Set directly and not through Complete, which would show the notice.
    quest->currCounter = quest->counterObjective;
    Data().skippedQuest.push_back(questId);
}

void QuestManager::ProcessOneTimeOffer() {
    for (auto& [id, quest] : Data().questMissionData) {
        quest.oneTimeOffer += 1;
    }
}

void QuestManager::ResetQuestBattle() {
    for (auto& [id, quest] : Data().questMissionData) {
        // Only unfinished quests start over: 12 of 20 falls back to 0, while 20 of 20 stays
        // complete and can be collected.
        if (quest.questType == QuestType::HeadshotPerBattle && !quest.isComplete()) {
            quest.currCounter = 0;
        }
    }
}

bool QuestManager::CollectQuest(int32_t questId) {
    QuestData* quest = GetQuestData(questId);
    const QuestRecord* record = Record(questId);
    if (!quest || !record || !quest->isComplete()) {
        return false;
    }
    KvSystem* hub = KvSystem::instance();
    if (!quest->rewarded) {
        // Marked before anything is paid, so a second call finds the mark and skips the payment.
        // The amount is copied out before the money call, which can itself reach the quest map.
        quest->rewarded = true;
        const int32_t money = quest->rewardPaymentMoney;
        // The money counts into the game-money quests, which may be this map's other entries.
        hub->AddGameMoney(money);
        // A bonus needs both an item and a number; a zero in either means none. The two consumable
        // ids go to their own counters, and other ids are added as boosts.
        if (record->idBoost != 0 && record->numBoost != 0) {
            if (record->idBoost == aidKitItemId) {
                hub->SetAidKitCount(hub->aidKitCount() + record->numBoost);
            } else if (record->idBoost == grenadesItemId) {
                hub->SetGrenadesCount(hub->grenadesCount() + record->numBoost);
            } else {
                hub->AddBoostItems(static_cast<int>(record->idBoost), static_cast<int>(record->numBoost));
            }
        }
        // The skulls are added before FinishQuest, which compares them with the rank's need; the
        // quest that fills a rank thus raises it at once.
        hub->SetCurrSkull(hub->currSkull() + record->skull);
    }
    hub->CallQuestComplete();
    FinishQuest(*record);
    return true;
}

}  // namespace holdout
