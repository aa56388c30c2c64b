// The local save through the hub: a full record written by one process and read back by
// another, also after a kill right after the save; the gates of the save with their log
// lines; how the stored forms are read; a damaged stored value; clearing the progress.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "HubStartFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/net/Json.h"
#include "engine/platform/Platform.h"
#include "game/core/framework/KvUtil.h"
#include "game/core/data/SaveKeys.h"
#include "game/core/data/SettingsSave.h"
#include "game/core/framework/NoticeLog.h"
#include "game/ui/framework/KvMessageBox.h"

namespace holdout {
namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

// Turns the map into a vector of pairs in iteration order, so EXPECT_EQ compares the order of the
// entries as well as their content. Two maps with the same pairs in a different order are unequal.
template <class K, class V>
std::vector<std::pair<K, V>> Comparable(const engine::OrderedMap<K, V>& map) {
    std::vector<std::pair<K, V>> entries;
    for (const auto& [key, value] : map) {
        entries.emplace_back(key, value);
    }
    return entries;
}
// Everything that is no OrderedMap passes through by reference. Overload resolution prefers the
// more specialised template above for maps, so EXPECT_SAME_FIELD can wrap any field without
// knowing its type.
template <class T>
const T& Comparable(const T& value) {
    return value;
}

// Every field of the record that the save keeps holds a value of its own, so a field stored
// under another's key shows. The hub's stored counters travel beside it.
struct FullSave {
    UserData record;
    // Larger than 32 bits can hold (2^32 is 4294967296), so a store or load that narrows the value
    // changes it and the comparison fails.
    int64_t playingTimeInMin = 98765432101;
    int playingTimeInDay = 12;
    int playingSession = 33;
    int enterGiftCodeFailed = 3;
    // 41.25 is exact in binary, which lets the tests compare it with EXPECT_EQ after a round trip.
    float realTimeLockGiftCode = 41.25f;
};

// Builds the record that most tests here apply and save.
// EveryKeyOfTheTableComesBackFromAFreshProcessAsItWasStored also demands that nearly every key
// differs from what a starting record stores, so a field added here needs a value that is neither
// its default nor a neighbour's.
FullSave MakeFullSave() {
    FullSave save;
    UserData& r = save.record;
    r.udid = "0123456789abcdef0123456789abcdef";
    r.fbid = "fb-1";
    r.twid = "tw 2";
    r.ggid = "g-3";
    r.userType = 3;
    r.isSynchonized = true;
    r.gameMoney = 123456;
    r.tapjoyMoney = 17;
    // Negative on purpose: gold keeps its sign through a load, whereas negative cash would come
    // back as 0.
    r.payMoney = -4;
    r.level = 21;
    r.XP = 4500;
    r.grenadesCount = 9;
    r.aidKitCount = 8;
    r.curLevelBossMission = 6;
    r.curIndexMission = 44;
    r.countBattleInit = 5;
    r.lastTimeFreeSpin = {638000000000000000, 0, 12345};
    // One long countdown, one already at 0 and one short, so the slots can be told apart and the
    // rule that a countdown at 0 stays untouched is exercised too.
    r.remainFreeSpinTime = {100.0f, 0.0f, 12.5f};
    r.lastTimeOpenStarterPack = 637999999999990000;
    r.curArmor = 2;
    // Keys are set out of numeric order here and in the maps below. The comparison follows
    // iteration order, so a load that rearranged the entries would fail.
    r.armor.Set(2, {3, 75});
    r.armor.Set(1, {1, 0});
    r.inventory.Set(15, 3);
    // An entry whose value is 0 must come back as an entry; dropping it as empty would change the
    // compared list.
    r.inventory.Set(11, 0);
    r.inventoryOverHeat.Set(15, "441000000");
    // Every weapon of the table is unlocked at level 21, so the load's unlocking adds none.
    for (const int weapon : {15, 11, 12, 13, 14}) {
        // Gives each weapon a value of its own: 15 gets 6, 11 gets 2, 12 gets 3, 13 gets 4 and 14
        // gets 5.
        r.unlockinventory.Set(weapon, weapon - 9);
    }
    r.ammoInventory.Set(15, 240);
    r.ammoInventory.Set(11, 0);
    r.equipedItems.Set(1, 15);
    r.equipedItems.Set(0, 11);
    r.listBattleWaitInit = {31, 32};
    r.dicMission.Set(4, {1, 6, 4});
    r.dicMission.Set(7, {2, 255, 7});
    r.dicMission.Set(9, {500, 3, 9});
    r.sensitivity = 2.25f;
    r.isEnableSoundBG = false;
    r.isEnableSoundEffect = false;
    r.isAutoBuyAmmo = false;
    r.showDamageType = 2;
    // Holds quotes, braces and a colon, so the text form has to keep characters that mean
    // something in JSON.
    r.dataEvent = "{\"event\":1}";
    r.eventItems.Set("pumpkin", 14);
    r.eventItems.Set("bat", 0);
    r.inventoryBoostItem.Set(6, 1);
    r.inventoryBoostItem.Set(0, 2);
    r.listAchievedId = {101, 3};
    r.currAchievementData.Set(AchievementType::KillZombie, 250);
    r.currAchievementData.Set(AchievementType::UpgradeGun_05_ToLevel, 4);
    // Must equal the level set above. A load takes the level from the quest level, so with 20 here
    // the loaded level would be 20 and the comparison with 21 would fail.
    r.levelQuestMission = 21;
    r.questMissionData.Set(2, {12, QuestType::KillZombies, 50, 18, 7, -1, 600, true, 3});
    r.questMissionData.Set(0, {13, QuestType::AmmoGun, 5, 0, 0, 15, 20, false, 0});
    r.currSkull = 11;
    r.questReceivedStatus.Set(12, true);
    r.questReceivedStatus.Set(13, false);
    r.questLoopCount.Set(12, 2);
    r.achievementLoopCount.Set(3, 1);
    r.tutorialStep = 90;
    // The day counters 5100, 5098, 5099 and 5090 lie close together but differ, so two of them
    // swapped between keys would show.
    r.dayHaveBonusMission = 5100;
    r.idGunSale = 14;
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
    r.dataPreviewZombie = "[1][2]";
    r.isReceiveGoldLiked = true;
    r.isFirstInvited = true;
    r.isReceiveGoldInvited = true;
    r.numPeopleInvited = 4;
    r.dayGetFreeFB = 5090;
    // Two codes that differ only in case and one with a space inside: folding case, merging
    // duplicates or splitting at spaces would each change the list.
    r.usedGiftCode = {"CODE1", "code1", "A B"};
    r.sessionId = 40;
    r.isFirstIAPSession = false;
    r.numberOf100Pack = 2;
    r.numberOf50Pack = 1;
    r.skipTracking = true;
    r.moneyGameRewardLimit = 90000;
    // Not kept by the save.
    r.skippedQuest = {1, 2};
    r.dataPreviewZombieTemp = "[3]";
    return save;
}

// Works only where two records named loaded and expected are in scope. The field's name is added
// to the failure text, because the values alone would not tell which of the many fields differs.
#define EXPECT_SAME_FIELD(field) EXPECT_EQ(Comparable(loaded.field), Comparable(expected.field)) << #field

// Floats inside texts keep 7 significant digits.
void ExpectSameRecord(const UserData& loaded, const UserData& expected) {
    // The loop below indexes both vectors, so unequal sizes must stop here. A fatal assertion
    // leaves just this function: the remaining fields go unchecked, and the calling test carries
    // on.
    ASSERT_EQ(loaded.remainFreeSpinTime.size(), expected.remainFreeSpinTime.size());
    for (size_t i = 0; i < expected.remainFreeSpinTime.size(); ++i) {
        // The tolerance grows with the value, and the small constant keeps it above zero for a
        // countdown at 0. For 70 seconds it is 0.00007 + 0.0000001.
        EXPECT_NEAR(loaded.remainFreeSpinTime[i], expected.remainFreeSpinTime[i],
                    1e-6 * std::fabs(expected.remainFreeSpinTime[i]) + 1e-7)
            << "remainFreeSpinTime " << i;
    }
    EXPECT_SAME_FIELD(udid);
    EXPECT_SAME_FIELD(fbid);
    EXPECT_SAME_FIELD(twid);
    EXPECT_SAME_FIELD(ggid);
    EXPECT_SAME_FIELD(userType);
    EXPECT_SAME_FIELD(isSynchonized);
    EXPECT_SAME_FIELD(gameMoney);
    EXPECT_SAME_FIELD(tapjoyMoney);
    EXPECT_SAME_FIELD(payMoney);
    EXPECT_SAME_FIELD(level);
    EXPECT_SAME_FIELD(XP);
    EXPECT_SAME_FIELD(grenadesCount);
    EXPECT_SAME_FIELD(aidKitCount);
    EXPECT_SAME_FIELD(curLevelBossMission);
    EXPECT_SAME_FIELD(curIndexMission);
    EXPECT_SAME_FIELD(countBattleInit);
    EXPECT_SAME_FIELD(lastTimeFreeSpin);
    EXPECT_SAME_FIELD(lastTimeOpenStarterPack);
    EXPECT_SAME_FIELD(curArmor);
    EXPECT_SAME_FIELD(armor);
    EXPECT_SAME_FIELD(inventory);
    EXPECT_SAME_FIELD(inventoryOverHeat);
    EXPECT_SAME_FIELD(unlockinventory);
    EXPECT_SAME_FIELD(ammoInventory);
    EXPECT_SAME_FIELD(equipedItems);
    EXPECT_SAME_FIELD(listBattleWaitInit);
    EXPECT_SAME_FIELD(dicMission);
    EXPECT_SAME_FIELD(sensitivity);
    EXPECT_SAME_FIELD(isEnableSoundBG);
    EXPECT_SAME_FIELD(isEnableSoundEffect);
    EXPECT_SAME_FIELD(isAutoBuyAmmo);
    EXPECT_SAME_FIELD(showDamageType);
    EXPECT_SAME_FIELD(dataEvent);
    EXPECT_SAME_FIELD(eventItems);
    EXPECT_SAME_FIELD(inventoryBoostItem);
    EXPECT_SAME_FIELD(listAchievedId);
    EXPECT_SAME_FIELD(currAchievementData);
    EXPECT_SAME_FIELD(levelQuestMission);
    EXPECT_SAME_FIELD(questMissionData);
    // The save does not keep this field, nor dataPreviewZombieTemp below. Callers that compare
    // with a full record clear both in expected first, so these lines prove that they come back
    // empty.
    EXPECT_SAME_FIELD(skippedQuest);
    EXPECT_SAME_FIELD(currSkull);
    EXPECT_SAME_FIELD(questReceivedStatus);
    EXPECT_SAME_FIELD(questLoopCount);
    EXPECT_SAME_FIELD(achievementLoopCount);
    EXPECT_SAME_FIELD(tutorialStep);
    EXPECT_SAME_FIELD(dayHaveBonusMission);
    EXPECT_SAME_FIELD(idGunSale);
    EXPECT_SAME_FIELD(timeSaleEnd);
    EXPECT_SAME_FIELD(playBatleTime);
    EXPECT_SAME_FIELD(playFreeSpinTime);
    EXPECT_SAME_FIELD(isShowedStarterPack);
    EXPECT_SAME_FIELD(isBoughtStarterPack);
    EXPECT_SAME_FIELD(langUse);
    EXPECT_SAME_FIELD(countryCode);
    EXPECT_SAME_FIELD(dayFirstGetGift);
    EXPECT_SAME_FIELD(countLastDayGift);
    EXPECT_SAME_FIELD(isRate5OK);
    EXPECT_SAME_FIELD(dataPreviewZombie);
    EXPECT_SAME_FIELD(dataPreviewZombieTemp);
    EXPECT_SAME_FIELD(isReceiveGoldLiked);
    EXPECT_SAME_FIELD(isFirstInvited);
    EXPECT_SAME_FIELD(isReceiveGoldInvited);
    EXPECT_SAME_FIELD(numPeopleInvited);
    EXPECT_SAME_FIELD(dayGetFreeFB);
    EXPECT_SAME_FIELD(usedGiftCode);
    EXPECT_SAME_FIELD(sessionId);
    EXPECT_SAME_FIELD(isFirstIAPSession);
    EXPECT_SAME_FIELD(numberOf100Pack);
    EXPECT_SAME_FIELD(numberOf50Pack);
    EXPECT_SAME_FIELD(skipTracking);
    EXPECT_SAME_FIELD(moneyGameRewardLimit);
}

// Adds a temporary folder for each test to the hub fixture, together with the steps the tests
// share: open a store on disk, restart the game, fill the hub and open the gates of the save. A
// test that does not call UseStoreOnDisk works on the store the base fixture set up.
class LocalSaveTest : public testing::HubStartTest {
protected:
    void SetUp() override {
        HubStartTest::SetUp();
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer. The
        // string then holds the real folder name, which is why dataDir is taken from it
        // afterwards.
        std::string pattern = (fs::temp_directory_path() / "holdout-save-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dataDir = pattern;
    }

    void TearDown() override {
        HubStartTest::TearDown();
        std::error_code ignored;
        // The overload with an error code does not throw for a file system error, so a folder that
        // cannot be removed does not fail the test.
        fs::remove_all(dataDir, ignored);
    }

    // The stored settings from the test's folder, which also takes the damaged-save copies.
    // Open again, it reads what the last process left there.
    void UseStoreOnDisk() {
        PlayerPrefs::Open(dataDir);
        engine::Platform::SetDataDir(dataDir);
        // Restart reads this flag to decide whether the platform's data folder has to be set
        // again.
        onDisk = true;
    }

    // The game started again over the same store, as a new run would.
    void Restart() {
        // PlayerPrefs is left alone here, so the new run reads whatever store is open at the
        // moment, on disk or in memory. A test that wants to prove that values reached the disk
        // must close and reopen the store first.
        engine::Application::Reset();
        GlobalData::Clear();
        if (onDisk) {
            engine::Platform::SetDataDir(dataDir);
        }
        // Tables and scenes must be registered before scene 0 is loaded, and one frame runs before
        // the hub is looked up.
        ProvideTables();
        content::RegisterScenes();
        engine::SceneLoader::LoadScene(0);
        Frames(1);
        // The hub is fetched anew after the restart. Pointers to the hub or its fields taken
        // before Restart must not be used afterwards.
        hub = KvSystem::instance();
    }

    // A state in which the save is allowed, with the tutorial done.
    void AllowSaving() {
        // Call it after Apply, which replaces the whole userData. The state set here is neither
        // splash nor none, and the finished tutorial passes the first-play gate even when
        // isShowFirstPlay is true.
        hub->gameCurState = GameState::GAME_STATE_MAP;
        hub->userData.tutorialStep = 90;
    }

    void Apply(const FullSave& save) {
        // Works on a copy, so the caller's save stays as the expected value for the later
        // comparison. The five counters that follow belong to the hub and not to UserData, so they
        // are set one by one.
        hub->userData = UserData(save.record);
        hub->playingTimeInMin = save.playingTimeInMin;
        hub->playingTimeInDay = save.playingTimeInDay;
        hub->playingSession = save.playingSession;
        hub->enterGiftCodeFailed = save.enterGiftCodeFailed;
        hub->realTimeLockGiftCode = save.realTimeLockGiftCode;
    }

    std::vector<fs::path> DamagedCopies() const {
        std::vector<fs::path> copies;
        for (const fs::directory_entry& entry : fs::directory_iterator(dataDir)) {
            // The prefix selects copies of single damaged values. A damaged store file is kept
            // under another name, prefs.db.damaged-1, and is not counted here. The iteration order
            // is unspecified, so callers rely on the count or on there being a single copy.
            if (entry.path().filename().string().starts_with("damaged-save-")) {
                copies.push_back(entry.path());
            }
        }
        return copies;
    }

    // Compares the whole text and the level, so a longer line or the same text logged as an error
    // does not count.
    bool WarningLogged(const std::string& line) const {
        for (const engine::LogLine& logged : log.lines()) {
            if (logged.level == engine::LogLevel::Warning && logged.text == line) {
                return true;
            }
        }
        return false;
    }

    fs::path dataDir;
    bool onDisk = false;
};

// ---- a full record across processes ------------------------------------------------------

enum class Ending { QuitNormally, KilledRightAfterTheSave };

// The work runs in a child process, which then ends as asked; true when it ended so.
bool InChildProcess(const std::function<void()>& work, Ending ending) {
    // The child gets a copy of the fixture, hub and log included. Nothing it changes in memory
    // reaches the parent, so results travel through the store on disk and the exit status.
    const pid_t child = fork();
    if (child == 0) {
        try {
            work();
        } catch (...) {
            // Code 3 matches neither expected ending, so an exception in the work makes this
            // function return false. That makes throwing the way for the work to report a failure,
            // since an assertion that fails in the child is not recorded in the parent.
            _exit(3);
        }
        if (ending == Ending::KilledRightAfterTheSave) {
            // SIGKILL cannot be caught, so no destructor, Close or flush runs. Whatever the parent
            // finds later was already written when the work returned.
            kill(getpid(), SIGKILL);
        }
        PlayerPrefs::Close();
        // _exit skips the exit handlers and static destructors inherited from the parent, and does
        // not write out buffered output a second time.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The termination signal is meaningful only when WIFSIGNALED holds, and the exit code only
    // when WIFEXITED does, hence the order inside each pair. A child killed by another signal
    // counts as a failure.
    return ending == Ending::KilledRightAfterTheSave ? WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL
                                                     : WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Adds the Ending parameter to the fixture, so the same round trip runs once with a normal quit
// and once with a kill.
class LocalSaveAcrossProcessesTest : public LocalSaveTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(LocalSaveAcrossProcessesTest, AFullRecordComesBackFieldByFieldWithinTheStatedDifferences) {
    const FullSave save = MakeFullSave();
    // Taken before the fork, so child and parent calculate with the same clock value. The save in
    // the child subtracts the elapsed time: 100 - 30 leaves 70, the slot at 0 stays 0, and 12.5 -
    // 2.5 leaves 10.
    const float now = engine::Time::realtimeSinceStartup();
    // The first slot's last bookkeeping was 30 seconds ago; the second is at 0 and untouched.
    const std::array<float, 3> lastBookkeeping{now - 30.0f, now - 5.0f, now - 2.5f};
    ASSERT_TRUE(InChildProcess(
        [&] {
            UseStoreOnDisk();
            Apply(save);
            AllowSaving();
            hub->lastRealTimeFreeSpin = lastBookkeeping;
            hub->SaveGame();
        },
        GetParam()));

    // Opened only after the child has ended, and before Restart, so that the load during the start
    // reads what the child left on disk.
    UseStoreOnDisk();
    Restart();
    ASSERT_TRUE(hub->isDataLoadOK);
    UserData expected = save.record;
    // Each load of a stored record counts one session, so 40 comes back as 41.
    expected.sessionId = save.record.sessionId + 1;
    for (size_t i = 0; i < 3; ++i) {
        // Mirrors the rule of the save: a countdown at 0 is not reduced and must not turn
        // negative.
        if (expected.remainFreeSpinTime[i] > 0.0f) {
            expected.remainFreeSpinTime[i] -= now - lastBookkeeping[i];
        }
    }
    expected.skippedQuest.clear();
    expected.dataPreviewZombieTemp.clear();
    ExpectSameRecord(hub->userData, expected);
    EXPECT_EQ(hub->playingTimeInMin, save.playingTimeInMin);
    EXPECT_EQ(hub->playingTimeInDay, save.playingTimeInDay);
    EXPECT_EQ(hub->playingSession, save.playingSession + 1) << "a start counts one more session";
    EXPECT_EQ(hub->enterGiftCodeFailed, save.enterGiftCodeFailed);
    EXPECT_EQ(hub->realTimeLockGiftCode, save.realTimeLockGiftCode);
    EXPECT_TRUE(hub->isLoadedCountry);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(HowTheSavingRunEnds, LocalSaveAcrossProcessesTest,
                         ::testing::Values(Ending::QuitNormally, Ending::KilledRightAfterTheSave));

// Every key of the save's table, as stored: a key added to the table is covered here.
using StoredKeys = std::vector<std::pair<std::string, std::variant<std::monostate, int, float, std::string>>>;

// Takes a snapshot of the store in the order of the key table. The comma fold runs from left to
// right, so index i means the same key in every snapshot, and the test below can compare them by
// position.
StoredKeys StoredTableKeys() {
    StoredKeys stored;
    std::apply(
        [&](const auto&... row) {
            (stored.emplace_back(std::string(row.key), [&]() -> StoredKeys::value_type::second_type {
                // The getter is chosen by the kind actually stored, so a key written in the wrong
                // kind shows up as another alternative of the variant. A key that is absent
                // becomes monostate.
                switch (PlayerPrefs::KindOf(row.key)) {
                    case PlayerPrefs::Kind::Int:
                        return PlayerPrefs::GetInt(row.key);
                    case PlayerPrefs::Kind::Float:
                        return PlayerPrefs::GetFloat(row.key);
                    case PlayerPrefs::Kind::Text:
                        return PlayerPrefs::GetString(row.key);
                    case PlayerPrefs::Kind::None:
                        break;
                }
                return std::monostate{};
            }()), ...);
        },
        SaveKeys());
    return stored;
}

// Compares three snapshots: what a full record wrote, what a starting record writes, and what a
// save writes after the full record was loaded. The first two must differ and the first and third
// must agree, which catches a field that is saved but not loaded or lands in another field.
TEST_F(LocalSaveTest, EveryKeyOfTheTableComesBackFromAFreshProcessAsItWasStored) {
    ASSERT_TRUE(InChildProcess(
        [&] {
            UseStoreOnDisk();
            Apply(MakeFullSave());
            AllowSaving();
            const float now = engine::Time::realtimeSinceStartup();
            // With the last bookkeeping at the present moment the save subtracts 0, so the
            // countdown text stays comparable between the snapshots. The same is done before the
            // second save.
            hub->lastRealTimeFreeSpin = {now, now, now};
            hub->SaveGame();
        },
        Ending::QuitNormally));
    UseStoreOnDisk();
    const StoredKeys written = StoredTableKeys();
    // A starting record stores other values under every key, so a key the full record does
    // not fill, or a field read back into another, shows.
    PlayerPrefs::Close();
    // The starting record is saved into memory, so the file written by the child stays intact for
    // the reload further down.
    PlayerPrefs::OpenInMemory();
    hub->InitDataPlayerDefault();
    // The counters live outside the record, so they are zeroed by hand next to
    // InitDataPlayerDefault; values other than the full record's 12, 33 and 3 are needed for the
    // inequality check.
    hub->playingTimeInMin = 0;
    hub->playingTimeInDay = 0;
    hub->playingSession = 0;
    hub->enterGiftCodeFailed = 0;
    hub->realTimeLockGiftCode = 0.0f;
    AllowSaving();
    ASSERT_TRUE(hub->SaveGameLocal());
    const StoredKeys starting = StoredTableKeys();

    PlayerPrefs::Close();
    UseStoreOnDisk();
    Restart();
    ASSERT_TRUE(hub->isDataLoadOK);
    AllowSaving();
    const float now = engine::Time::realtimeSinceStartup();
    hub->lastRealTimeFreeSpin = {now, now, now};
    ASSERT_TRUE(hub->SaveGameLocal());
    const StoredKeys reloaded = StoredTableKeys();

    // ProgressKeys also lists former keys that are no longer in the table, so they are subtracted.
    // The loop indexes all three snapshots by the size of the first; all come from the same table.
    ASSERT_EQ(written.size(), KvSystem::ProgressKeys().size() - std::size(kFormerProgressKeys));
    for (size_t i = 0; i < written.size(); ++i) {
        const std::string& key = written[i].first;
        SCOPED_TRACE(key);
        EXPECT_FALSE(std::holds_alternative<std::monostate>(written[i].second));
        // _tutorialStep is 90 in both records because AllowSaving sets it, so it cannot differ.
        // The other three names are exempt from the inequality check too, but still have to
        // survive the reload.
        if (key != "_tutorialStep" && key != "isSynchonized" && key != "SkipTracking" && key != "IsFirstIAPSession") {
            EXPECT_NE(written[i].second, starting[i].second) << "the full record gives the key a value of its own";
        }
        // One restart lies between the two snapshots, so 40 becomes 41 for SessionId and 33
        // becomes 34 for playingSession.
        if (key == "SessionId" || key == "playingSession") {
            EXPECT_EQ(std::get<int>(reloaded[i].second), std::get<int>(written[i].second) + 1) << "a load counts";
        } else {
            EXPECT_EQ(reloaded[i].second, written[i].second);
        }
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(LocalSaveTest, TheSaveWritesEveryProgressKeyInItsKind) {
    // Emptied first, so a key present afterwards was written by this save.
    PlayerPrefs::DeleteAll();
    AllowSaving();
    hub->SaveGameLocal();
    // A key that stands in neither of the two kind lists is expected to be an int. A new float or
    // text key has to be added to its list, and the total further down has to change with it.
    const std::vector<std::string_view> floats = {"sensitivity", "realTimeLockGiftCode"};
    const std::vector<std::string_view> texts = {
        "udid", "fbid", "twid", "ggid", "gameMoney", "payMoney", "timeSaleEnd", "inventory", "unlockinventory",
        "ammoInventory", "equipedItems", "dicMissionV2", "armor", "inventoryBoostItem", "dataEvent", "eventItems",
        "listAchievementId", "listBattleWaitInit", "currAchievementData", "questMissionData", "questReceivedStatus",
        "questLoopCount", "achievementLoopCount", "lastTimeFreeSpin", "remainFreeSpinTime",
        "lastTimeOpenStarterPack", "countryCode2", "usedGiftCode", "playingTimeInMin", "dataPreviewZombie",
        "inventoryOverHeat"};
    const std::vector<std::string_view> notWritten = {"isAskedLoadData", "dicMission", "currQuestMission"};
    const auto listed = [](const std::vector<std::string_view>& keys, std::string_view key) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    int written = 0;
    for (const std::string_view key : KvSystem::ProgressKeys()) {
        ASSERT_EQ(PlayerPrefs::HasKey(key), !listed(notWritten, key)) << key;
        if (listed(notWritten, key)) {
            continue;
        }
        ++written;
        // Tells the kind by asking twice with different defaults: equal answers mean that a stored
        // value of that kind was found. For gameMoney, stored as text, the int getter gives 0 and
        // then 1, so it is no int.
        const bool isInt = PlayerPrefs::GetInt(key, 0) == PlayerPrefs::GetInt(key, 1);
        const bool isFloat = PlayerPrefs::GetFloat(key, 0.0f) == PlayerPrefs::GetFloat(key, 1.0f);
        const bool isText = PlayerPrefs::GetString(key, "a") == PlayerPrefs::GetString(key, "b");
        EXPECT_EQ(isFloat, listed(floats, key)) << key;
        EXPECT_EQ(isText, listed(texts, key)) << key;
        EXPECT_EQ(isInt, !listed(floats, key) && !listed(texts, key)) << key;
    }
    EXPECT_EQ(written, 72 + 3);
    EXPECT_EQ(PlayerPrefs::GetString("gameMoney"), "12500") << "cash is decimal text";
    // Maps are stored as key|value| pairs with a separator after the last one too. Here seven
    // items, 6, 4, 5, 2, 3, 1 and 0, each have the count 0, and their order is part of the
    // expectation.
    EXPECT_EQ(PlayerPrefs::GetString("inventoryBoostItem"), "6|0|4|0|5|0|2|0|3|0|1|0|0|0|");
    EXPECT_EQ(PlayerPrefs::GetString("remainFreeSpinTime"), "0|0|0|");
    // An empty map is stored as an empty text and its key still exists, as the loop above has
    // checked.
    EXPECT_EQ(PlayerPrefs::GetString("dicMissionV2"), "");
    EXPECT_EQ(PlayerPrefs::GetInt("IsFirstIAPSession"), 1);
}

// ---- the gates ---------------------------------------------------------------------------

struct GateCase {
    const char* what;
    int tutorialStep;
    bool isShowFirstPlay;
    GameState state;
    const char* warning;  // null: the save goes through
};

TEST_F(LocalSaveTest, SaveGameIsRefusedWithAWarningDuringAFirstPlaysTutorialAndBeforeTheStartMenu) {
    // The second row breaks two gates at once and expects the tutorial's warning, which fixes the
    // order of the checks. The fifth row shows that an unfinished tutorial alone does not block
    // the save; it takes a first play as well.
    const GateCase cases[] = {
        {"unfinished tutorial of a first play", 1, true, GameState::GAME_STATE_MAP,
         "Should not save this time : undone tutorial."},
        {"unfinished tutorial, then the state", 1, true, GameState::GAME_STATE_SPLASH,
         "Should not save this time : undone tutorial."},
        {"splash", 90, true, GameState::GAME_STATE_SPLASH, "Should not save this time : GAME_STATE_SPLASH"},
        {"none", 90, true, GameState::GAME_STATE_NONE, "Should not save this time : GAME_STATE_NONE"},
        {"unfinished tutorial outside a first play", 1, false, GameState::GAME_STATE_MAP, nullptr},
        {"the map", 90, true, GameState::GAME_STATE_MAP, nullptr},
        {"the start menu", 90, true, GameState::GAME_STATE_CHECK_SAVEGAME, nullptr},
    };
    for (const GateCase& c : cases) {
        // Store and log are emptied for each row, so a key or warning left by the row before
        // cannot decide this one.
        PlayerPrefs::DeleteAll();
        log.Clear();
        hub->userData.tutorialStep = c.tutorialStep;
        hub->isShowFirstPlay = c.isShowFirstPlay;
        hub->gameCurState = c.state;
        hub->SaveGame();
        // This key stands for the whole save: it is present exactly when the save went through.
        EXPECT_EQ(PlayerPrefs::HasKey("_tutorialStep"), c.warning == nullptr) << c.what;
        if (c.warning) {
            EXPECT_TRUE(WarningLogged(c.warning)) << c.what;
            // Exactly one warning, so a refused save stops at its first gate and does not log the
            // others.
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << c.what;
        } else {
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u) << c.what;
        }
    }
}

TEST_F(LocalSaveTest, TheSaveUploadsOnlyARecordThatIsInTheCloudAndWasLoadedWhole) {
    AllowSaving();
    hub->userData.isSynchonized = false;
    hub->SaveGame();
    // The phrase is also part of the failure line expected below, so its absence rules out a
    // failed upload attempt as well as a successful one.
    EXPECT_FALSE(log.Contains("Save UserData By Google."));
    hub->userData.isSynchonized = true;
    hub->SaveGame();
    // Nobody is signed in to the game services until the cloud copy exists.
    EXPECT_TRUE(log.Contains("[FAILED] Save UserData By Google."));
    // A failed upload is logged below warning level, and the local save still counts as good.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(LocalSaveTest, FreeSpinCountdownsLoseTheRealTimeSinceTheirLastBookkeeping) {
    AllowSaving();
    const float now = engine::Time::realtimeSinceStartup();
    // With 30 seconds gone, 100 becomes 70, 0 stays as it is, and 10 would become -20 and is held
    // at 0.
    hub->userData.remainFreeSpinTime = {100.0f, 0.0f, 10.0f};
    hub->lastRealTimeFreeSpin = {now - 30.0f, now - 30.0f, now - 30.0f};
    hub->SaveGameLocal();
    EXPECT_NEAR(hub->userData.remainFreeSpinTime[0], 70.0f, 1e-3f);
    EXPECT_EQ(hub->userData.remainFreeSpinTime[1], 0.0f);
    EXPECT_EQ(hub->userData.remainFreeSpinTime[2], 0.0f) << "a countdown stops at 0";
    // Slots that were counted down take the present moment as their new bookkeeping, otherwise the
    // next save would subtract the same 30 seconds again. The slot at 0 was skipped and keeps its
    // old time.
    EXPECT_EQ(hub->lastRealTimeFreeSpin, (std::array<float, 3>{now, now - 30.0f, now}));
}

// ---- reading the stored forms ------------------------------------------------------------

TEST_F(LocalSaveTest, AFreshInstallationLoadsAndKeepsEveryDefault) {
    PlayerPrefs::DeleteAll();
    Restart();
    EXPECT_TRUE(hub->isDataLoadOK);
    // Copied because InitDataPlayerDefault on the next line overwrites the hub's record, which
    // then serves as the expected side.
    const UserData loaded = hub->userData;
    hub->InitDataPlayerDefault();
    ExpectSameRecord(loaded, hub->userData);
    // Without a stored record nothing is counted, unlike a load of a stored SessionId, which adds
    // one.
    EXPECT_EQ(loaded.sessionId, 0);
    EXPECT_EQ(loaded.gameMoney, 12500);
    EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0u);
}

using Stored = std::variant<int, std::string>;

// The check sees the hub after the load. The variant's alternative decides whether a value is
// stored as an int or as text, which matters because a value of the wrong kind is treated as
// damaged.
struct ReadCase {
    const char* what;
    std::vector<std::pair<std::string, Stored>> stored;
    std::function<void(const KvSystem&)> check;
};

TEST_F(LocalSaveTest, StoredValuesAreReadWithTheirQuirks) {
    const ReadCase cases[] = {
        {"negative cash reads as 0", {{"gameMoney", "-5"}}, [](const KvSystem& h) {
             EXPECT_EQ(h.userData.gameMoney, 0);
         }},
        {"negative gold stays", {{"payMoney", "-5"}}, [](const KvSystem& h) { EXPECT_EQ(h.userData.payMoney, -5); }},
        {"the quest level sets the level", {{"level", 4}, {"levelQuestMission", 7}}, [](const KvSystem& h) {
             // The stored level 4 loses against the quest level 7.
             EXPECT_EQ(h.userData.level, 7);
         }},
        {"each load counts", {{"SessionId", 41}}, [](const KvSystem& h) { EXPECT_EQ(h.userData.sessionId, 42); }},
        {"only 1 is true", {{"isRate5OK", 2}, {"isBoughtStarterPack", 1}}, [](const KvSystem& h) {
             // A stored 2 reads as false without an error, since only 1 stands for true.
             EXPECT_FALSE(h.userData.isRate5OK);
             EXPECT_TRUE(h.userData.isBoughtStarterPack);
         }},
        {"a map without its last separator", {{"inventory", "11|3"}}, [](const KvSystem& h) {
             // A missing last separator gives an empty map, not the entry 11 with 3, and it is not
             // logged as an error either.
             EXPECT_TRUE(h.userData.inventory.empty());
         }},
        {"free-spin arrays keep three slots", {{"remainFreeSpinTime", "5|"}, {"lastTimeFreeSpin", ""}},
         [](const KvSystem& h) {
             // Short or empty arrays are filled with 0 up to three slots, so code that indexes the
             // three spins finds them all.
             EXPECT_EQ(h.userData.remainFreeSpinTime, (std::vector<float>{5.0f, 0.0f, 0.0f}));
             EXPECT_EQ(h.userData.lastTimeFreeSpin, (std::vector<int64_t>{0, 0, 0}));
         }},
        {"a list skips what is no number", {{"listBattleWaitInit", "3|x|7|"}}, [](const KvSystem& h) {
             EXPECT_EQ(h.userData.listBattleWaitInit, (std::vector<int32_t>{3, 7}));
         }},
    };
    for (const ReadCase& c : cases) {
        // Both the store and the record go back to the start, so neither a stored key nor a loaded
        // field of one case reaches the next.
        PlayerPrefs::DeleteAll();
        hub->InitDataPlayerDefault();
        for (const auto& [key, value] : c.stored) {
            if (const int* number = std::get_if<int>(&value)) {
                PlayerPrefs::SetInt(key, *number);
            } else {
                PlayerPrefs::SetString(key, std::get<std::string>(value));
            }
        }
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(hub->LoadGameLocal());
        c.check(*hub);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(LocalSaveTest, LoadingRaisesTheEventsOfTheValuesItSetsThroughTheHub) {
    PlayerPrefs::DeleteAll();
    for (const char* key : {"level", "XP", "grenadesCount", "aidKitCount", "idGunSale", "currSkull"}) {
        PlayerPrefs::SetInt(key, 2);
    }
    // A stored mission map is needed here, since DicMissionChange is among the events expected
    // from this load.
    PlayerPrefs::SetString("dicMissionV2", "5|12|3|5|");
    std::vector<std::string> raised;
    const std::pair<const char*, engine::Event<>*> events[] = {
        {"LevelChange", &hub->LevelChange},       {"XPChange", &hub->XPChange},
        {"GrenadesCountChange", &hub->GrenadesCountChange}, {"AidKitCountChange", &hub->AidKitCountChange},
        {"idGunSaleChange", &hub->idGunSaleChange}, {"DicMissionChange", &hub->DicMissionChange},
        {"CurrSkullChange", &hub->CurrSkullChange},
    };
    for (const auto& [name, event] : events) {
        event->Add(this, [&raised, name = std::string(name)] { raised.push_back(name); });
    }
    ASSERT_TRUE(hub->LoadGameLocal());
    // The whole list is compared, so each event has to come exactly once and in this order. A
    // listener may depend on what was set before it, so reordering the load shows here.
    EXPECT_EQ(raised, (std::vector<std::string>{"LevelChange", "XPChange", "GrenadesCountChange", "AidKitCountChange",
                                                "idGunSaleChange", "DicMissionChange", "CurrSkullChange"}));
}

// ---- a damaged save ----------------------------------------------------------------------

struct DamageCase {
    const char* key;
    const char* damaged;
};

// takeDefault changes the one field of the expected record that belongs to the key; the rest of
// the record must load as it was saved.
struct DamagedValueCase {
    const char* key;
    Stored damaged;
    // The loaded record's field when that value takes its default.
    std::function<void(UserData& expected, const UserData& defaults)> takeDefault;
};

// Each stored form once: a value out of range, a text that does not parse, a value of the
// wrong type. Only that value resets.
TEST_F(LocalSaveTest, AnUnreadableValueAloneTakesItsDefaultWithTheProgressCopiedAsideAndThePlayerToldOnce) {
    // The rows include text where an int belongs, an int where text belongs, a number beyond 64
    // bits, a map with key 11 twice and a quest entry with too few parts. One bad element resets
    // the whole countdown array, while listBattleWaitInit merely skips what is no number.
    const DamagedValueCase cases[] = {
        {"curIndexMission", std::string("44"), [](UserData& e, const UserData& d) { e.curIndexMission = d.curIndexMission; }},
        {"isRate5OK", std::string("True"), [](UserData& e, const UserData& d) { e.isRate5OK = d.isRate5OK; }},
        {"sensitivity", std::string("fast"), [](UserData& e, const UserData& d) { e.sensitivity = d.sensitivity; }},
        {"countryCode2", 5, [](UserData& e, const UserData& d) { e.countryCode = d.countryCode; }},
        {"gameMoney", std::string("lots"), [](UserData& e, const UserData& d) { e.gameMoney = d.gameMoney; }},
        {"timeSaleEnd", std::string("99999999999999999999"), [](UserData& e, const UserData& d) {
             e.timeSaleEnd = d.timeSaleEnd;
         }},
        {"inventory", std::string("11|3|11|4|"), [](UserData& e, const UserData& d) { e.inventory = UserData(d).inventory; }},
        {"dicMissionV2", std::string("5|70000|3|5|"), [](UserData& e, const UserData& d) {
             e.dicMission = UserData(d).dicMission;
         }},
        {"questMissionData", std::string("0:101;12;50;7|"), [](UserData& e, const UserData& d) {
             e.questMissionData = UserData(d).questMissionData;
         }},
        {"remainFreeSpinTime", std::string("1|x|2|"), [](UserData& e, const UserData& d) {
             e.remainFreeSpinTime = d.remainFreeSpinTime;
         }},
    };
    UseStoreOnDisk();
    Restart();
    hub->InitDataPlayerDefault();
    const UserData defaults = hub->userData;
    for (const DamagedValueCase& c : cases) {
        SCOPED_TRACE(c.key);
        // Copies of earlier cases are removed, so the count of one below belongs to this case
        // alone.
        for (const fs::path& copy : DamagedCopies()) {
            fs::remove(copy);
        }
        const FullSave save = MakeFullSave();
        Apply(save);
        AllowSaving();
        const float now = engine::Time::realtimeSinceStartup();
        // No time passes between bookkeeping and save, so the countdowns are stored as 100, 0 and
        // 12.5 and the expected record needs no correction.
        hub->lastRealTimeFreeSpin = {now, now, now};
        ASSERT_TRUE(hub->SaveGameLocal());
        // A good save comes first and a single value is then overwritten, so any further
        // difference after the load comes from the handling of that value.
        if (const int* number = std::get_if<int>(&c.damaged)) {
            PlayerPrefs::SetInt(c.key, *number);
        } else {
            PlayerPrefs::SetString(c.key, std::get<std::string>(c.damaged));
        }
        ASSERT_TRUE(PlayerPrefs::Save());
        log.Clear();

        Restart();
        EXPECT_TRUE(hub->isDataLoadOK);
        EXPECT_TRUE(log.Contains("Loi ne: stored value \"" + std::string(c.key) + "\""));
        // One error in all: the damaged value is reported and no other key is.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
        const KvMessageBox* box = KvMessageBox::instance();
        EXPECT_TRUE(box->isShowing);
        EXPECT_EQ(box->title, "Notice");
        EXPECT_EQ(box->caption, "Part of your saved progress could not be read and was reset. A copy was kept.");
        EXPECT_EQ(NoticeLog::All(),
                  std::vector<std::string>{"Part of your saved progress could not be read and was reset. A copy was kept."});

        // Every other value loads.
        UserData expected = save.record;
        expected.sessionId = save.record.sessionId + 1;
        expected.skippedQuest.clear();
        expected.dataPreviewZombieTemp.clear();
        c.takeDefault(expected, defaults);
        ExpectSameRecord(hub->userData, expected);
        EXPECT_EQ(hub->playingTimeInMin, save.playingTimeInMin);

        // The copy keeps the damaged value as it was stored.
        const std::vector<fs::path> copies = DamagedCopies();
        ASSERT_EQ(copies.size(), 1u);
        std::ifstream in(copies[0]);
        // The extra parentheses around the first argument keep this from being parsed as a
        // function declaration.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        const std::optional<engine::json::Json> copy = engine::json::Parse(text, error);
        ASSERT_TRUE(copy.has_value()) << error;
        if (const int* number = std::get_if<int>(&c.damaged)) {
            EXPECT_EQ(copy->at(c.key), *number);
        } else {
            EXPECT_EQ(copy->at(c.key), std::get<std::string>(c.damaged));
        }
        // The copy holds the healthy values too, not merely the damaged one.
        EXPECT_EQ(copy->at("level"), 21);

        // The default went over the damaged value at once: the next start is clean.
        log.Clear();
        Restart();
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
        EXPECT_FALSE(KvMessageBox::instance()->isShowing);
        EXPECT_TRUE(NoticeLog::All().empty());
        // Still the single copy of the first start; a clean start adds none.
        EXPECT_EQ(DamagedCopies().size(), 1u);
    }
}

TEST_F(LocalSaveTest, ADamagedStoreFileIsToldWithTheDamagedSaveNoticeOnceAndTheFileKept) {
    UseStoreOnDisk();
    Apply(MakeFullSave());
    AllowSaving();
    ASSERT_TRUE(hub->SaveGameLocal());
    PlayerPrefs::Close();
    // The store is closed before its file is replaced. The temporary stream closes at the end of
    // the statement, so all 4096 bytes are in the file when the store is opened again.
    std::ofstream(dataDir / "prefs.db", std::ios::binary | std::ios::trunc) << std::string(4096, 'Z');
    UseStoreOnDisk();
    // Cleared after the store was opened: the notice is expected from the start of the game that
    // follows, which finds out how the opening went.
    log.Clear();
    Restart();
    const std::string notice = "Your saved progress could not be read. A copy was kept, and the game starts anew.";
    EXPECT_TRUE(hub->isDataLoadOK);
    EXPECT_EQ(KvMessageBox::instance()->caption, notice);
    EXPECT_EQ(NoticeLog::All(), std::vector<std::string>{notice});
    EXPECT_TRUE(fs::exists(dataDir / "prefs.db.damaged-1"));
    EXPECT_EQ(hub->userData.level, 1) << "a new player";
    // Told once: the next start reads the fresh store.
    AllowSaving();
    // Saving works again after the damaged file was set aside, and the reopened store then starts
    // without a notice.
    ASSERT_TRUE(hub->SaveGameLocal());
    PlayerPrefs::Close();
    UseStoreOnDisk();
    Restart();
    EXPECT_TRUE(NoticeLog::All().empty());
}

// The full and read-only folders are injected: permission bits and quotas stop no root.
TEST_F(LocalSaveTest, ASaveThatMissesTheDiskIsToldOnceASessionKeptInMemoryAndWrittenWholeByTheNextGoodSave) {
    UseStoreOnDisk();
    Restart();
    const FullSave save = MakeFullSave();
    Apply(save);
    AllowSaving();
    PlayerPrefs::InjectFaults({.diskFull = true});
    log.Clear();
    EXPECT_FALSE(hub->SaveGameLocal());
    // Changed between the two failed saves, so finding 777 in memory proves that the second one
    // still updated the stored values.
    hub->userData.gameMoney = 777;
    hub->SaveGame();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u) << "one error for each failed save";
    const std::string notice = "Your progress could not be saved. Check that the disk has room.";
    EXPECT_EQ(NoticeLog::All(), std::vector<std::string>{notice}) << "told once a session";
    EXPECT_EQ(KvMessageBox::instance()->caption, notice);
    EXPECT_EQ(PlayerPrefs::GetString("gameMoney"), "777") << "kept in memory";

    // Empty faults bring back normal writing. The full record was applied while the disk counted
    // as full, so one good save has to write all of it, not just what changed since the last
    // attempt.
    PlayerPrefs::InjectFaults({});
    EXPECT_TRUE(hub->SaveGameLocal());
    PlayerPrefs::Close();
    UseStoreOnDisk();
    Restart();
    EXPECT_EQ(hub->userData.gameMoney, 777);
    EXPECT_EQ(hub->userData.inventory.Count(), save.record.inventory.Count());
    EXPECT_EQ(hub->userData.usedGiftCode, save.record.usedGiftCode);
}

// ---- the settings alone ------------------------------------------------------------------

TEST_F(LocalSaveTest, SavedSettingsOutliveAKillEvenInAFirstPlaysTutorialAndTakeNoProgressWithThem) {
    ASSERT_TRUE(InChildProcess(
        [&] {
            UseStoreOnDisk();
            // An unfinished tutorial in a first play is what makes SaveGame refuse, so this shows
            // that SaveSettings does not pass through that gate.
            hub->userData.tutorialStep = 0;
            hub->isShowFirstPlay = true;
            hub->userData.isEnableSoundBG = false;
            hub->userData.sensitivity = 1.55f;
            hub->userData.gameMoney = 4321;
            // Thrown because InChildProcess turns an exception into a failed result, which the
            // parent's assertion sees.
            if (!SaveSettings(*hub)) {
                throw std::runtime_error("the settings were not saved");
            }
        },
        Ending::KilledRightAfterTheSave));

    UseStoreOnDisk();
    Restart();
    EXPECT_FALSE(hub->userData.isEnableSoundBG);
    // 1.55 has no exact binary form, so the comparison allows a few units in the last place.
    EXPECT_FLOAT_EQ(hub->userData.sensitivity, 1.55f);
    EXPECT_NE(hub->userData.gameMoney, 4321) << "progress is no setting";
}

TEST_F(LocalSaveTest, ClearingThatMissesTheDiskSaysSoAndDoesNotReportTheProgressCleared) {
    UseStoreOnDisk();
    Restart();
    Apply(MakeFullSave());
    AllowSaving();
    ASSERT_TRUE(hub->SaveGameLocal());
    PlayerPrefs::InjectFaults({.diskFull = true});
    EXPECT_FALSE(hub->ClearDataLocal());
    EXPECT_EQ(NoticeLog::All(),
              std::vector<std::string>{"Your progress could not be cleared. Check that the disk has room."});
    // The injected faults belong to PlayerPrefs and not to this fixture, so they are taken back
    // before the test ends.
    PlayerPrefs::InjectFaults({});
}

TEST_F(LocalSaveTest, AFolderThatCannotBeWrittenLoadsItsProgressAndTellsThatSavingIsOff) {
    UseStoreOnDisk();
    Restart();
    Apply(MakeFullSave());
    AllowSaving();
    ASSERT_TRUE(hub->SaveGameLocal());
    PlayerPrefs::Close();
    // Injected before the store is opened, so the folder already counts as read-only at that
    // moment.
    PlayerPrefs::InjectFaults({.readOnlyFolder = true});
    UseStoreOnDisk();
    log.Clear();
    Restart();
    // The faults are gone from here on, yet the save below is still refused: saving was switched
    // off for the opened store, and a folder that turns writable later does not switch it on
    // again.
    PlayerPrefs::InjectFaults({});
    EXPECT_TRUE(hub->isDataLoadOK);
    EXPECT_EQ(hub->userData.level, 21) << "the stored progress, not a new player";
    const std::string notice = "Your progress was loaded, but its folder cannot be written to, so saving is off.";
    EXPECT_EQ(NoticeLog::All(), std::vector<std::string>{notice});
    AllowSaving();
    EXPECT_FALSE(hub->SaveGameLocal());
    EXPECT_EQ(NoticeLog::All(), std::vector<std::string>{notice}) << "saving is off, and was said to be";
}

// The copy is written in a child whose file-size limit stands for a full disk.
TEST_F(LocalSaveTest, ADamagedSaveCopyThatCannotBeWrittenWholeIsRemovedAndLoggedOnce) {
    UseStoreOnDisk();
    Restart();
    Apply(MakeFullSave());
    AllowSaving();
    ASSERT_TRUE(hub->SaveGameLocal());
    PlayerPrefs::SetString("inventory", "11|3|11|4|");
    ASSERT_TRUE(PlayerPrefs::Save());
    // Forks by itself because the child must check its own log and return the verdict as its exit
    // code. The size limit also ends with the child and does not touch the parent's files.
    const pid_t child = fork();
    if (child == 0) {
        // By default this signal ends the process when a file passes the limit. Ignored, the write
        // fails with an error instead, which is the path to be tested.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        engine::LogCapture capture;
        const bool loaded = hub->LoadGameLocal();
        // Two errors are expected in all, among them the one about the copy that could not be
        // written.
        const bool loggedOnce = capture.Count(engine::LogLevel::Error) == 2 &&
                                capture.Contains("The damaged save could not be copied");
        _exit(!loaded && loggedOnce ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(DamagedCopies().empty()) << "no empty or cut copy is left";
    // The parent's own store still holds the damaged text, since the child worked on a copy of the
    // memory.
    EXPECT_EQ(PlayerPrefs::GetString("inventory"), "11|3|11|4|");
}

TEST_F(LocalSaveTest, WithNowhereToKeepACopyTheDamagedSaveIsNeitherClearedNorOverwritten) {
    // No folder on disk is opened in this test, so there is no place for a copy. The load then has
    // to fail instead of putting a default over the value.
    PlayerPrefs::SetString("inventory", "11|3|11|4|");
    Restart();
    EXPECT_FALSE(hub->isDataLoadOK);
    EXPECT_TRUE(log.Contains("Loi ne: "));
    EXPECT_EQ(KvMessageBox::instance()->title, "Error");
    log.Clear();
    // Opens the other gates, so the refusal below can only come from the failed load.
    AllowSaving();
    hub->SaveGame();
    EXPECT_TRUE(WarningLogged("Load fail, can't save."));
    EXPECT_EQ(PlayerPrefs::GetString("inventory"), "11|3|11|4|");
}

// ---- clearing ----------------------------------------------------------------------------

TEST_F(LocalSaveTest, ClearingRemovesEveryProgressKeyForGoodAndKeepsSettingsAndInstallation) {
    UseStoreOnDisk();
    Restart();
    // Read before Apply, which puts the full record's udid into the hub. At the end the cleared
    // record must carry this installation's id again.
    const std::string installation = KvUtil::UDID::deviceUniqueID();
    Apply(MakeFullSave());
    AllowSaving();
    hub->SaveGameLocal();
    // The save does not write these three former keys, so they are stored by hand to show that
    // clearing removes them too.
    for (const char* key : {"isAskedLoadData", "dicMission", "currQuestMission"}) {
        PlayerPrefs::SetInt(key, 1);
    }
    ASSERT_TRUE(PlayerPrefs::Save());
    // Killed right after clearing: the clearing itself is on the disk.
    ASSERT_TRUE(InChildProcess([&] { hub->ClearDataLocal(); }, Ending::KilledRightAfterTheSave));

    // Opens the store again from disk, since the child's clearing is not visible in the parent's
    // memory.
    UseStoreOnDisk();
    std::vector<std::string_view> settings;
    // Collects the rows marked as settings. Both branches of the conditional are void, as
    // push_back returns nothing. The fixed list below then makes a change of the marks show up.
    std::apply([&](const auto&... row) { ((row.isSetting ? settings.push_back(row.key) : void()), ...); }, SaveKeys());
    EXPECT_EQ(settings, (std::vector<std::string_view>{"sensitivity", "isEnableSoundBG", "isEnableSoundEffect",
                                                       "isAutoBuyAmmo", "showDamageType", "langUse2"}));
    for (const std::string_view key : KvSystem::ProgressKeys()) {
        const bool isSetting = std::find(settings.begin(), settings.end(), key) != settings.end();
        EXPECT_EQ(PlayerPrefs::HasKey(key), isSetting) << key;
    }
    EXPECT_EQ(PlayerPrefs::GetString(KvUtil::UDID::storedKey), installation);

    // The parent's hub still holds the full record, so clearing here shows the effect in memory:
    // the cash falls from 123456 to 12500, while the settings keep the full record's values, such
    // as 2.25 for the sensitivity.
    hub->ClearDataLocal();
    EXPECT_EQ(hub->userData.gameMoney, 12500);
    EXPECT_EQ(hub->userData.sensitivity, 2.25f);
    EXPECT_FALSE(hub->userData.isAutoBuyAmmo);
    EXPECT_EQ(hub->userData.showDamageType, 2);
    EXPECT_EQ(hub->userData.langUse, 2);
    EXPECT_EQ(hub->userData.udid, installation);
}

}  // namespace
}  // namespace holdout
