/*
 * Closes a battle: it shows the win or loss banner, then the result panel, pays out the rewards
 * and leaves for the map. ShowMe starts a timer that leads to ShowMainResult, which updates
 * progress, quests and achievements, puts the money into the battle's reward list and starts
 * delayed routines. Those count up the numbers, fill the item slots and reveal the quit button;
 * CreateTotalReward is the one that adds money and items to the player. OnCloseClick then saves
 * and switches state. The number labels share one tween and one tempNum, so the delays and their
 * order matter.
 */
#include "game/ui/map/ControlResult.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRefs.h"
#include "engine/ui/UISprite.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigBattle.h"
#include "game/config/tables/ConfigLuckyMissionGift.h"
#include "game/core/battle/Gameplay.h"
#include "game/core/data/DataPlayerDefault.h"
#include "game/core/framework/KvUtil.h"
#include "game/core/hub/KvSystem.h"
#include "game/effects/KvEnvironment.h"
#include "game/effects/SoundManager.h"
#include "game/player/controller/PlayerController.h"
#include "game/player/weapons/GunController.h"
#include "game/progression/quests/KvAchievementManager.h"
#include "game/progression/quests/QuestManager.h"
#include "game/services/GPGSManager.h"
#include "game/ui/battle/MainUIEvent.h"
#include "game/ui/framework/GuiManager.h"
#include "game/ui/screens/ReviveUI.h"

namespace holdout {

using engine::SetActive;
using engine::SetText;

namespace {

// Seconds from the banner to the main panel, unless ShowMainResult is called sooner.
constexpr float kMainPanelDelay = 5.0f;
constexpr float kQuitDelayWin = 3.5f;
constexpr float kQuitDelayLoss = 2.5f;
// Length of one count-up. It equals the gap between the starts at 0.5 s for kills, 1.0 s for
// headshots and 1.5 s for the item slots, so each count has its time before the next takes over
// the shared tween. A longer value would make them cut each other short.
constexpr float kCountSeconds = 0.5f;
// Amounts below this are written at once, the others counted up.
constexpr int kCountedFrom = 10;
// Index into curBoostItemUsed; despite the name, the boost doubles both paymoney and gamemoney.
constexpr int kDoubleGoldBoost = 4;
// The mission leaderboard of the game-services account.
constexpr const char* kMissionLeaderboard = "CgkIxuP0v6IYEAIQAQ";

// Asks for validity first so that callers get null when there is no battle, and they test for that
// before reading its counters or lists.
Gameplay* Battle() { return Gameplay::IsInstanceValid() ? Gameplay::instance() : nullptr; }

void SetScale(const engine::Ref<engine::GameObject>& object, float scale) {
    if (object) {
        object->transform().SetLocalScale(engine::Vector3(scale, scale, scale));
    }
}

}  // namespace

ControlResult::ControlResult() : percentGetMoneyLose(DataPlayerDefault::Default_PercentGetMoneyLose) {}

void ControlResult::Start() { SetText(lbBtnQuit, "Touch to continue"); }

// Pays a lost battle by the part of the zombies killed. For an amount of 200 at 50 percent with 5
// of 20 killed, it is 200 * 50 * 5 / (100 * 20) = 25. Multiplying before dividing keeps the
// fraction that integer division would drop early, and 64 bits hold the large product. A total of
// 0 pays nothing and avoids a division by zero.
int ControlResult::LossShare(int amount, int percent, int killed, int total) {
    if (total == 0) {
        return 0;
    }
    const int64_t share = static_cast<int64_t>(amount) * percent * killed / (static_cast<int64_t>(100) * total);
    return static_cast<uint16_t>(share);
}

void ControlResult::ShowMe() {
    // More than one event may ask for the result; while the flag is set, later calls return here,
    // so the sounds, the timer and the reset of the granted sums happen once.
    if (isEndBattle) {
        return;
    }
    isEndBattle = true;
    battleResult = std::string();
    grantedCash = 0;
    grantedGold = 0;
    KvSystem* hub = KvSystem::instance();
    // Whatever opened the result, the battle has ended; the next battle's loading clears it.
    hub->isGameEnded = true;
    if (MainUIEvent::IsInstanceValid()) {
        MainUIEvent::instance()->DisableEffect();
        MainUIEvent::instance()->StopGunAnimation();
    }
    if (SoundManager::IsInstanceValid()) {
        SoundManager::instance()->StopSoundBack();
    }
    // All three panels are hidden first, so just the matching banner shows until ShowMainResult
    // turns on goMain.
    SetActive(goMain, false);
    SetActive(goWin, false);
    SetActive(goLos, false);
    isClosing = false;
    if (GuiManager::IsInstanceValid()) {
        GuiManager::instance()->Hide("radaController");
    }
    if (MainUIEvent::IsInstanceValid()) {
        MainUIEvent::instance()->VisibleAll();
    }
    if (hub->IsWin()) {
        if (SoundManager::IsInstanceValid()) {
            SoundManager::instance()->PlayAudio2D(KvUtil::GetPathEffByID(EffectID::P_Winner));
        }
        SetActive(goWin, true);
        engine::PlayerPrefs::SetInt("QuestOpen", 1);
        engine::PlayerPrefs::SetInt("Close", 0);
    } else {
        if (SoundManager::IsInstanceValid()) {
            SoundManager::instance()->PlayAudio2D(KvUtil::GetPathEffByID(EffectID::P_Defeat));
        }
        SetActive(goLos, true);
    }
    StartRoutine(OnCompleteAuto(kMainPanelDelay, idShow), "OnCompleteAuto");
    // Tells the gun as well that the battle is over; the player or the gun may be absent, so both
    // are tested.
    if (hub->player && hub->player->gun) {
        hub->player->gun->isEndBattle = true;
    }
}

engine::Routine ControlResult::OnCompleteAuto(float timeAlive, int) {
    // Remembers the count at the start of the wait. ShowMainResult raises idShow, so if it ran
    // during the five seconds, say from 3 to 4, the comparison fails and the panel is not built,
    // nor the rewards queued, a second time.
    const int shown = idShow;
    co_await engine::WaitSeconds(timeAlive);
    if (shown == idShow) {
        ShowMainResult();
    }
}

void ControlResult::ShowMainResult() {
    ++idShow;
    SetActive(goMain, true);
    // Hidden until ShowBtnQuit brings it back after its delay, which gives the counts and rewards
    // time to appear.
    SetActive(goBtnQuit, false);
    SetText(lbZBKill, "0");
    SetText(lbHS, "0");
    SetText(lbXp, "");
    SetText(lbtitle, "Mission Failed");
    KvSystem* hub = KvSystem::instance();
    const bool won = hub->IsWin();
    battleResult = std::string(won ? "won" : "lost");
    const BattleConfig* configBT = hub->GetConfigByID(hub->GetCurMissionSelect().battleInfoID);
    if (!configBT) {
        engine::Log::Error("if (configBT == null)");
        return;
    }
    hub->idGunRecommand = configBT->suggestGun;
    SetText(lbLevel, std::to_string(configBT->battleInfoID));
    int pay = configBT->paymoney;
    int game = configBT->gamemoney;
    // Doubled before the win or loss split, so on a loss the kill share is taken from the doubled
    // amounts.
    if (hub->curBoostItemUsed[kDoubleGoldBoost]) {
        pay *= 2;
        game *= 2;
    }
    Gameplay* battle = Battle();
    QuestManager* quests = hub->questManager.Get();
    KvAchievementManager* achievements = hub->achievementManager.Get();
    if (won) {
        engine::PlayerPrefs::SetInt("QuestOpen", 1);
        engine::Log::Info(std::string("isWin ") + (won ? "True" : "False"));
        engine::Log::Info("已经胜利了");
        SetText(lbXp, "");
        SetText(lbtitle, "Mission Completed");
        // Progress moves on only when the mission just won is the furthest one; winning an earlier
        // mission again leaves CurMis as it is.
        if (hub->curMissionSelect == hub->CurMis()) {
            hub->SetCurMis(hub->CurMis() + 1);
        }
        StartRoutine(ShowBtnQuit(kQuitDelayWin), "ShowBtnQuit");
        if (quests) {
            quests->Counter(QuestType::WinBattle);
            hub->consWin += 1;
            quests->CheckProperty(QuestType::ConsWin, hub->consWin);
            if (battle && !battle->isAttacked) {
                quests->Counter(QuestType::WinWithoutZombieAttacked);
            }
            // Compares the headshot count itself; get() unwraps the stored value.
            if (headShots.get() == 0) {
                quests->Counter(QuestType::WinWithoutHeadShot);
            }
            if (battle && battle->deadByShotBody == 0) {
                quests->Counter(QuestType::WinOnlyHeadShot);
            }
            const int shots = battle ? battle->numberOfShootedAmmo : 0;
            quests->CheckProperty2(QuestType::WinWithXXBullet, shots);
            if (shots == 0) {
                quests->Counter(QuestType::WinOnlyUseGrenades);
            }
        } else {
            hub->consWin += 1;
        }
        const PlayerController* player = hub->player.Get();
        // The series grows only while wins end at full health. A win with any damage left, or
        // without a player object, sets it back to 0, as a loss does below.
        if (player && player->curHP() == player->maxHP()) {
            hub->consWinFullHP += 1;
            if (achievements) {
                achievements->CheckProperty(AchievementType::WinSeriesFullHP, hub->consWinFullHP);
            }
        } else {
            hub->consWinFullHP = 0;
        }
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // Builds today's 01:00:00 in local time and asks whether it is still ahead, which holds
        // from midnight until one o'clock. At 00:30 the difference is 1800 seconds and the win
        // counts; at 01:00 it is 0 and does not.
        local.tm_hour = 1;
        local.tm_min = 0;
        local.tm_sec = 0;
        const std::time_t oneAM = std::mktime(&local);
        if (std::difftime(oneAM, now) > 0 && achievements) {
            achievements->Counter(AchievementType::WinBattle0amTo1am);
        }
    } else {
        const int total = battle ? battle->totalZombie() : 0;
        // From here pay and game hold the loss amounts, and the reward records made further down
        // carry these instead of the full ones.
        pay = LossShare(pay, percentGetMoneyLose, zombieKilled, total);
        game = LossShare(game, percentGetMoneyLose, zombieKilled, total);
        hub->countLose += 1;
        hub->countLoseToSale += 1;
        hub->countLoseToAd += 1;
        StartRoutine(ShowBtnQuit(kQuitDelayLoss), "ShowBtnQuit");
        if (quests) {
            quests->Counter(QuestType::Rampage);
        }
        hub->consWin = 0;
        hub->consWinFullHP = 0;
    }
    if (battle) {
        const int shots = battle->numberOfShootedAmmo;
        // A whole percentage, cut and not rounded: 5 hits from 8 shots give 62. The test for zero
        // shots keeps the division from producing a value that cannot be converted to int.
        const int accuracy =
            shots == 0 ? 0
                       : static_cast<int>(static_cast<float>(battle->numberOfShootedAmmoOnZombie) /
                                          static_cast<float>(shots) * 100.0f);
        if (quests) {
            quests->CheckProperty(QuestType::Accuracy, accuracy);
        }
        if (battle->CountZBDeadAtOneReload != 0) {
            if (achievements) {
                achievements->CheckProperty(AchievementType::KillZBSeriesNoReload, battle->CountZBDeadAtOneReload);
            }
            // Cleared once reported, so the same series is not handed to the achievements again;
            // CountPlayerBehit is treated alike.
            battle->CountZBDeadAtOneReload = 0;
        }
        if (battle->CountPlayerBehit != 0) {
            if (achievements) {
                achievements->CheckProperty(AchievementType::BehitCount, battle->CountPlayerBehit);
            }
            battle->CountPlayerBehit = 0;
        }
    }
    StartRoutine(RunLikeGameZBK_HS(0.5f, zombieKilled, lbZBKill), "RunLikeGameZBK_HS");
    StartRoutine(RunLikeGameZBK_HS(1.0f, headShots, lbHS), "RunLikeGameZBK_HS");
    if (battle) {
        auto record = [](eTypeLuckyGift type, int number) {
            auto made = std::make_shared<ConfigLuckyMissionGiftRecord>();
            made->typeGift = type;
            made->Type = static_cast<uint8_t>(type);
            made->number = number;
            return made;
        };
        // The money goes into the battle's reward list as ordinary records, so CreateTotalReward
        // can pay and display it together with the other rewards. This has to happen before that
        // routine reads the list.
        battle->AddTotalReward(record(eTypeLuckyGift::GameMoney, game));
        battle->AddTotalReward(record(eTypeLuckyGift::PayMoney, pay));
        auto byType = [](const std::shared_ptr<ConfigLuckyMissionGiftRecord>& a,
                         const std::shared_ptr<ConfigLuckyMissionGiftRecord>& b) { return a->typeGift < b->typeGift; };
        // Orders the slots by gift type; the stable sort keeps rewards of one type in the order
        // they were collected.
        if (battle->totalReward) {
            std::stable_sort(battle->totalReward->begin(), battle->totalReward->end(), byType);
        }
        if (battle->itemDrops) {
            std::stable_sort(battle->itemDrops->begin(), battle->itemDrops->end(), byType);
        }
    }
    StartRoutine(CreateItemDrop(1.5f), "CreateItemDrop");
    const bool hasDrops = battle && battle->itemDrops && !battle->itemDrops->empty();
    // With item drops to show, the totals wait one more second so the drops come first; without
    // any, they take the drops' place at 1.5 s.
    StartRoutine(CreateTotalReward(hasDrops ? 2.5f : 1.5f), "CreateTotalReward");
    if (hub->player && hub->player->gun) {
        hub->player->gun->ReAddBullet();
    }
    StartRoutine(ChaylbZBKill(0.5f), "ChaylbZBKill");
    StartRoutine(ChayHitShot(1.0f), "ChayHitShot");
    if (KvEnvironment::IsInstanceValid()) {
        KvEnvironment::instance()->DespawnAll();
    }
    hub->IncreaseOverheat(dicBulShtCo.get());
    // Emptied after IncreaseOverheat has received it, so one battle's entries are not passed on
    // twice.
    dicBulShtCo->clear();
}

void ControlResult::UpdateNumZBK_HS(engine::UILabel* label) {
    if (label) {
        label->SetText(KvUtil::GetStringFormatNum(static_cast<int>(tempNum)));
    }
}

engine::Routine ControlResult::ShowBtnQuit(float time) {
    co_await engine::WaitSeconds(time);
    SetActive(goBtnQuit, true);
}

// Counts a label from 0 to numDes after p seconds. Since tweenNum and tempNum are shared by all
// labels, a count still running is completed and killed before tempNum is reset; otherwise two
// tweens would write the same number.
engine::Routine ControlResult::RunLikeGameZBK_HS(float p, int numDes, engine::Ref<engine::UILabel> lbUI) {
    co_await engine::WaitSeconds(p);
    if (SoundManager::IsInstanceValid()) {
        SoundManager::instance()->PlayAudio2D(KvUtil::GetPathEffByID(EffectID::TitTitTit));
    }
    if (tweenNum.IsActive()) {
        tweenNum.Complete();
        tweenNum.Kill();
    }
    tempNum = 0.0f;
    // The tween calls these lambdas in later frames, when the screen may already be destroyed, so
    // they hold a Ref and test it before use.
    engine::Ref<ControlResult> self(this);
    tweenNum = engine::Tweens::Value<float>(
        this, "tempNum", [self] { return self ? self->tempNum : 0.0f; },
        [self](float value) {
            if (self) {
                self->tempNum = value;
            }
        },
        static_cast<float>(numDes), kCountSeconds);
    tweenNum.OnUpdate([self, lbUI] {
        if (self) {
            self->UpdateNumZBK_HS(lbUI.Get());
        }
    });
}

// The labels' pulse needs a scale tween on the label; the template gives none yet.
engine::Routine ControlResult::ChaylbZBKill(float time) { co_return; }
engine::Routine ControlResult::ChayHitShot(float time) { co_return; }

bool ControlResult::OnMap() const { return KvSystem::instance()->curSceneID == SceneID::Map; }

// Relies on the slot having a child named "value" that carries the label. A missing slot or child
// gives null, which the callers accept; SlotIcon does the same with "icon".
engine::UILabel* ControlResult::SlotLabel(engine::GameObject* slot) {
    engine::Transform* value = slot ? slot->transform().Find("value") : nullptr;
    return value ? value->gameObject().GetComponent<engine::UILabel>() : nullptr;
}

engine::UISprite* ControlResult::SlotIcon(engine::GameObject* slot) {
    engine::Transform* icon = slot ? slot->transform().Find("icon") : nullptr;
    return icon ? icon->gameObject().GetComponent<engine::UISprite>() : nullptr;
}

void ControlResult::SetIcon(engine::UISprite* icon, const ConfigLuckyMissionGiftRecord& record) {
    int index = -1;
    switch (record.typeGift) {
        case eTypeLuckyGift::GameMoney:
            index = kIconGameMoney;
            break;
        case eTypeLuckyGift::PayMoney:
            index = kIconPayMoney;
            break;
        case eTypeLuckyGift::Consumable:
            index = record.value == 0 ? kIconGrenade : kIconAidKit;
            break;
        default:
            // The event display's icon comes with the event screen.
            break;
    }
    // An index of -1, or one beyond the sprite list, leaves the slot's present icon untouched.
    if (icon && index >= 0 && index < static_cast<int>(sprites.size())) {
        icon->SetSpriteName(sprites[static_cast<size_t>(index)]);
    }
}

// The slot must not be null, while the label may be. An amount of 9 is written directly and 10 is
// the first to be counted up.
void ControlResult::ShowAmount(engine::GameObject* slot, engine::UILabel* label, int amount) {
    slot->SetActive(true);
    if (amount < kCountedFrom) {
        if (label) {
            label->SetText(std::to_string(amount));
        }
    } else {
        StartRoutine(RunLikeGameZBK_HS(0.0f, amount, engine::Ref<engine::UILabel>(label)), "RunLikeGameZBK_HS");
    }
}

// Display only: nothing is added to the player here. The slots are hidden before the wait so that
// old contents do not show, and luckyGO stays scaled to 0 until the list has a first record.
engine::Routine ControlResult::CreateItemDrop(float time) {
    if (OnMap()) {
        co_await engine::NextFrame{};
    }
    for (const auto& slot : listBonusItem) {
        SetActive(slot, false);
    }
    co_await engine::WaitSeconds(time);
    if (OnMap()) {
        co_await engine::NextFrame{};
    }
    SetScale(luckyGO, 0.0f);
    Gameplay* battle = Battle();
    if (!battle || !battle->itemDrops) {
        co_return;
    }
    // The loop can pause for a frame between slots, so it walks its own copy of the list and stays
    // valid if the battle's list changes meanwhile.
    const Gameplay::RewardList drops = *battle->itemDrops;
    size_t i = 0;
    for (const auto& record : drops) {
        SetScale(luckyGO, 1.0f);
        if (i >= listBonusItem.size() || !listBonusItem[i]) {
            break;
        }
        engine::GameObject* slot = listBonusItem[i].Get();
        engine::UILabel* label = SlotLabel(slot);
        if (label) {
            label->SetText("0");
        }
        // An empty record does not advance i, so the next record takes this same slot and no gap
        // appears.
        if (!record || record->number < 1) {
            continue;
        }
        SetIcon(SlotIcon(slot), *record);
        ShowAmount(slot, label, record->number);
        if (OnMap()) {
            co_await engine::NextFrame{};
        }
        ++i;
    }
}

// Merges the lucky bonus into the collected rewards, then pays and shows them slot by slot. As the
// payment happens in this loop, starting the routine twice for one battle would pay twice.
engine::Routine ControlResult::CreateTotalReward(float time) {
    if (OnMap()) {
        co_await engine::NextFrame{};
    }
    for (const auto& slot : listLuckyItem) {
        SetActive(slot, false);
    }
    co_await engine::WaitSeconds(time);
    if (OnMap()) {
        co_await engine::NextFrame{};
    }
    SetScale(luckyGO, 0.0f);
    KvSystem* hub = KvSystem::instance();
    std::vector<ConfigLuckyMissionGiftRecord*> bonus;
    if (ConfigLuckyMissionGift* table = ConfigManager::instance().Filled(ConfigManager::instance().configLuckyMissionGift)) {
        bonus = table->GetRandomListLuckyMissionGift();
    }
    Gameplay* battle = Battle();
    if (!battle || !battle->totalReward) {
        co_return;
    }
    const bool won = hub->IsWin();
    const Gameplay::RewardList rewards = *battle->totalReward;
    size_t i = 0;
    for (const auto& record : rewards) {
        if (!record) {
            continue;
        }
        // A bonus counts only where a reward of the same type and value exists: 100 game money
        // with a matching bonus of 20 becomes 120. The copied list still points to the battle's
        // own records, so the sum is written into those.
        for (const ConfigLuckyMissionGiftRecord* extra : bonus) {
            if (extra && extra->typeGift == record->typeGift && extra->value == record->value) {
                record->number += extra->number;
            }
        }
        SetScale(luckyGO, 1.0f);
        if (i >= listLuckyItem.size() || !listLuckyItem[i]) {
            break;
        }
        engine::GameObject* slot = listLuckyItem[i].Get();
        engine::UILabel* label = SlotLabel(slot);
        if (label) {
            label->SetText("0");
        }
        int n = record->number;
        if (record->number <= 0) {
            continue;
        }
        // On a loss, money is cut by percentLoseReward, in addition to the kill share already
        // taken in ShowMainResult. At 25 percent, 30 becomes 7.5 and is cut to 7. Consumables are
        // given in full whatever the outcome.
        const int lossShare = static_cast<int>(hub->percentLoseReward / 100.0f * static_cast<float>(record->number));
        PlayerController* player = hub->player.Get();
        switch (record->typeGift) {
            case eTypeLuckyGift::GameMoney:
                n = won ? record->number : lossShare;
                hub->AddGameMoneyInvi(n);
                grantedCash.get() += n;
                break;
            case eTypeLuckyGift::PayMoney:
                n = won ? record->number : lossShare;
                hub->AddPayMoneyInvi(n);
                grantedGold.get() += n;
                break;
            case eTypeLuckyGift::Consumable:
                if (record->value == 0) {
                    // With a player object the count goes through its setter; without one it is
                    // added straight to the saved user data, so the item is not lost.
                    if (player) {
                        player->SetGrenadesCount(player->grenadesCount() + record->number);
                    } else {
                        hub->userData.grenadesCount += record->number;
                    }
                } else if (record->value == 1) {
                    if (player) {
                        player->SetAidKitCount(player->aidKitCount() + record->number);
                    } else {
                        hub->userData.aidKitCount += record->number;
                    }
                }
                break;
            default:
                break;
        }
        SetIcon(SlotIcon(slot), *record);
        // Shows n, the sum really granted, and not record->number, which is larger after a loss.
        ShowAmount(slot, label, n);
        if (OnMap()) {
            co_await engine::NextFrame{};
        }
        ++i;
    }
}

void ControlResult::OnCloseClick() {
    // A second tap while the map loads would count the battle and save again; ShowMe clears the
    // flag for the next result.
    if (isClosing) {
        return;
    }
    isClosing = true;
    if (tweenNum.IsActive()) {
        tweenNum.Complete();
    }
    KvSystem* hub = KvSystem::instance();
    // Stops at INT_MAX instead of overflowing, and is raised before SaveGame so that the save
    // includes this battle.
    if (hub->userData.playBatleTime < INT_MAX) {
        hub->userData.playBatleTime += 1;
    }
    hub->SaveGame();
    // The score is sent only for a signed-in player who won without the cheat flag; the empty
    // callback means that a failed report does not hold up the way to the map.
    if (hub->gPGSManager && hub->gPGSManager->isSignedIn() && hub->IsWin() && !hub->isUseCheat) {
        hub->gPGSManager->ReportScoreLeaderboard(kMissionLeaderboard, hub->userData.curIndexMission, [](bool) {});
    }
    battleResult = std::string();
    hub->SwitchState(GameState::GAME_STATE_LOADING_MAP);
    SetText(lbBtnQuit, "Loading...");
    ReviveUI::isNeedPauseZB = false;
    if (GuiManager::IsInstanceValid()) {
        GuiManager::instance()->autoShowQ = true;
    }
}

}  // namespace holdout
