#pragma once
// Counts the player's actions into the active quests, announces a completed quest in the
// notice banner, pays a collected quest and raises the quest rank. Every piece of quest
// progress lives in the player's record; the manager keeps none of its own.

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/progression/quests/QuestType.h"

namespace holdout {

struct QuestData;
struct QuestRecord;
class KvNofitication;

class QuestManager : public engine::Behaviour {
public:
    static constexpr int32_t defaultLevel = 1;
    static constexpr int startingQuests = 3;
    // The item ids of a quest's bonus that are consumables, not boosts.
    static constexpr uint8_t grenadesItemId = 20;
    static constexpr uint8_t aidKitItemId = 21;

    // Prepares the quest state once the tables are loaded: a new player gets the first quests,
    // a returning one has its quests refreshed from the table.
    void Init();
    // An action of that kind, on an object (-1 for none), counted `counter` times.
    void Counter(QuestType type, int32_t idObject = -1, int32_t counter = 1);
    // The quests of that kind take the value as their count.
    void CheckProperty(QuestType type, int32_t value);
    void CheckProperty(QuestType type, int32_t id, int32_t value);
    // The quests of that kind whose objective is at least the value are complete.
    void CheckProperty2(QuestType type, int32_t value);
    void Notification(int32_t questId);
    QuestData* GetQuestData(int32_t questId);
    // The next quest to hand out: a fresh one not like an active one, else a repeating one.
    const QuestRecord* GetNextQuest();
    bool IsExistedQuestType(int32_t questId);
    // Replaces a collected quest; the new record, or none, comes back through newRecord.
    void ReceiveQuest(const QuestRecord& oldRecord, const QuestRecord*& newRecord);
    void FinishQuest(const QuestRecord& record);
    void QuestManagerUpdateReward();
    // A quest bought by skipping is complete, without a notice.
    void SetCompletedQuest(int32_t questId);
    // A battle starts: one more battle for every active quest's skip offer.
    void ProcessOneTimeOffer();
    // A battle is prepared: the per-battle quests start again.
    void ResetQuestBattle();
    // The quest screen collects a complete quest: pays it once, then finishes it. False,
    // doing nothing, for a quest that is not active or not complete.
    bool CollectQuest(int32_t questId);

    void Start() override;

    engine::Ref<KvNofitication> dNofitication;
    // The ids of the repeating quests, in table order.
    std::vector<int32_t> listQuestLoop;

private:
    bool CountingStopped() const;
    void Complete(QuestData& quest);
    void HandOut(const QuestRecord& record);
    void PayEquipmentReward(QuestType type);
    void InitExistingPlayer();
    void InitNewPlayer();
    // Whether the rank table has no row for the rank after the current one.
    static void RefreshMaxRank();
};

}  // namespace holdout
