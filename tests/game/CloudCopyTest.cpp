// The player's record in the cloud slot: the client's save and load, the start menu's check,
// and the upload after a save that never overwrites a cloud copy that is ahead.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HubStartFixture.h"
#include "engine/net/Json.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/Platform.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/progression/cloud/KvClient.h"
#include "game/services/GPGSManager.h"
#include "game/ui/framework/KvMessageBox.h"

namespace holdout {
namespace {

using engine::Platform;

// Drives the hub's cloud save, load and start-menu check against recording platform services, then
// compares the record, the saved preferences and the calls the slot received. Tests that need a
// cloud slot install it through Platform::Use before the action that reads it, then step frames so
// that the answer can arrive. The tests share the isSynchonized mark: a successful save or load
// sets it, a refused load clears it, and SaveGame uploads nothing while it is clear.
class CloudCopyTest : public testing::HubStartTest {
protected:
    // The base SetUp has to come first because it provides the hub. A failed ASSERT here keeps the
    // test body from running, so each test can rely on the hub standing in the save check, signed
    // in.
    void SetUp() override {
        HubStartTest::SetUp();
        services = &Platform::Use<engine::RecordingGameServices>();
        services->signedIn = true;
        Frames(3);
        ASSERT_EQ(hub->gameCurState, GameState::GAME_STATE_CHECK_SAVEGAME);
    }

    // The document of a copy of the record with these values.
    std::string Document(int gameMoney, int rank, int xp) {
        // Works on a copy, so the hub's own record keeps its values. Fields not named here are
        // taken from the record as it is at the time of the call.
        UserData copy = hub->userData;
        copy.gameMoney = gameMoney;
        copy.levelQuestMission = rank;
        copy.XP = xp;
        return engine::json::Write(copy.ToJsonClass());
    }

    // The callback writes to a local by reference, so the answer has to arrive within the two
    // frames. Without an answer the result stays 0.
    int Answer(void (KvClient::*call)(KvClient::ResultCallback)) {
        int result = 0;
        (hub->client.Get()->*call)([&result](int code) { result = code; });
        Frames(2);
        return result;
    }

    // Steps the check until the box shows that caption, at most a few frames.
    bool BoxShows(const std::string& caption) {
        // Looks before each step, so a box that is already up is found without running a frame.
        for (int i = 0; i < 6; ++i) {
            const KvMessageBox* box = KvMessageBox::FindInstance();
            if (box && box->isShowing && box->caption == caption) {
                return true;
            }
            Frames(1);
        }
        return false;
    }

    engine::RecordingGameServices* services = nullptr;
};

TEST_F(CloudCopyTest, ASavedRecordComesBackOverAFreshStore) {
    // This slot keeps what was saved, so the load further down reads back the save's own document.
    Platform::Use<engine::DesktopCloudSlot>();
    hub->userData.gameMoney = 4321;
    hub->userData.XP = 77;
    ASSERT_EQ(Answer(&KvClient::SaveUserData), SaveLoadResultCode::SUCCESS);
    EXPECT_TRUE(hub->userData.isSynchonized);

    // Resets both the values and the mark, so what is seen after the load can only have come from
    // the load.
    hub->InitDataPlayerDefault();
    hub->userData.isSynchonized = false;
    ASSERT_NE(hub->userData.gameMoney, 4321);
    ASSERT_EQ(Answer(&KvClient::LoadUserData), SaveLoadResultCode::SUCCESS);
    EXPECT_EQ(hub->userData.gameMoney, 4321);
    EXPECT_EQ(hub->userData.XP, 77);
    EXPECT_TRUE(hub->userData.isSynchonized);
}

TEST_F(CloudCopyTest, ARefusedDocumentLeavesTheRecordAndClearsTheMark) {
    auto& cloud = Platform::Use<engine::RecordingCloudSlot>();
    std::string text = Document(500, 1, 1);
    const std::string money = "\"gameMoney\":\"500\"";
    // Guards the replace below: std::string::replace throws when given npos as its position.
    ASSERT_NE(text.find(money), std::string::npos) << text;
    text.replace(text.find(money), money.size(), "\"gameMoney\":\"lots\"");
    cloud.loadText = text;
    // Starts from a value other than the document's 500 and with the mark set, so both a partial
    // load and a mark left alone would show.
    hub->userData.gameMoney = 42;
    hub->userData.isSynchonized = true;
    EXPECT_EQ(Answer(&KvClient::LoadUserData), SaveLoadResultCode::FAILED);
    EXPECT_EQ(hub->userData.gameMoney, 42);
    EXPECT_FALSE(hub->userData.isSynchonized);
}

TEST_F(CloudCopyTest, SignedOutAnswersFailedAtOnceAndChangesNothing) {
    auto& cloud = Platform::Use<engine::RecordingCloudSlot>();
    services->signedIn = false;
    int result = 0;
    // Calls the client directly instead of through Answer, which steps frames and would hide a
    // late answer.
    hub->client->SaveUserData([&result](int code) { result = code; });
    EXPECT_EQ(result, SaveLoadResultCode::FAILED);
    EXPECT_FALSE(hub->userData.isSynchonized);
    EXPECT_TRUE(cloud.calls.empty());
}

TEST_F(CloudCopyTest, NoToTheLoadQuestionIsRemembered) {
    hub->LoadFromCloud();
    KvMessageBox::instance()->OnBtnNo();
    Frames(1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isAskedLoadData"), 1);
    EXPECT_EQ(hub->checkingLoadDataState, SubCheckLoadDataState::CHECKLOADDATA_STATE_NONE);
}

TEST_F(CloudCopyTest, ARefusedSignInTellsThePlayerAndGoesOnToTheMap) {
    services->signedIn = false;
    services->signInAnswer = false;
    hub->LoadFromCloud();
    KvMessageBox::instance()->OnBtnYes();
    // The same caption covers a refused sign-in and an empty cloud. The ASSERT stops the test
    // before OK is pressed on a box that is not there.
    ASSERT_TRUE(BoxShows("Failed to load data or there is no data on cloud."));
    KvMessageBox::instance()->OnBtnOK();
    EXPECT_EQ(hub->gameNextState, GameState::GAME_STATE_LOADING_MAP);
    EXPECT_TRUE(hub->isClickPlay);
}

TEST_F(CloudCopyTest, ALoadWritesTheLocalSaveBeforeItsBox) {
    Platform::Use<engine::RecordingCloudSlot>().loadText = Document(9876, 1, 1);
    // Enters the check at its load state, past the question and its Yes button.
    hub->isConfirmedLoadData = true;
    hub->checkingLoadDataState = SubCheckLoadDataState::CHECKLOADDATA_STATE_LOADDATA;
    ASSERT_TRUE(BoxShows("Load data from cloud successful."));
    // BoxShows returns as soon as the caption is up and runs no further frame, so the save must
    // already have been written by then.
    EXPECT_EQ(engine::PlayerPrefs::GetString("gameMoney"), "9876");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isAskedLoadData"), 1);
}

TEST_F(CloudCopyTest, AnUnsynchronisedRecordIsNeverUploaded) {
    auto& cloud = Platform::Use<engine::RecordingCloudSlot>();
    hub->userData.tutorialStep = 90;
    hub->userData.isSynchonized = false;
    hub->SaveGame();
    Frames(2);
    // The call list has to be empty, so the cloud copy is not even read while the mark is clear.
    EXPECT_TRUE(cloud.calls.empty());
}

TEST_F(CloudCopyTest, TheUploadAfterASaveKeepsACloudCopyThatIsAhead) {
    struct Case {
        const char* what;
        int rank;
        int xp;
        bool uploaded;
    };
    hub->userData.tutorialStep = 90;
    hub->userData.levelQuestMission = 5;
    hub->userData.XP = 100;
    // The record stands at rank 5 with 100 XP. Rank decides first, so 6 with 50 XP is ahead; at
    // equal rank XP decides, so 101 is ahead. A copy that is behind or equal is overwritten.
    for (const Case& c : {Case{"higher rank", 6, 50, false}, Case{"more XP", 5, 101, false},
                          Case{"behind", 4, 100, true}, Case{"the same", 5, 100, true}}) {
        auto& cloud = Platform::Use<engine::RecordingCloudSlot>();
        const std::string before = Document(1, c.rank, c.xp);
        cloud.loadText = before;
        // Set again for each case, because finding a cloud copy that is ahead clears the mark and
        // would block the next upload.
        hub->userData.isSynchonized = true;
        hub->SaveGame();
        Frames(3);
        EXPECT_EQ(cloud.saved.count(GPGSManager::cloudSlotName) == 1, c.uploaded) << c.what;
        EXPECT_EQ(hub->userData.isSynchonized, c.uploaded) << c.what;
    }
    auto& empty = Platform::Use<engine::RecordingCloudSlot>();
    empty.loadStatus = engine::CloudStatus::Empty;
    hub->userData.isSynchonized = true;
    hub->SaveGame();
    Frames(3);
    EXPECT_EQ(empty.saved.count(GPGSManager::cloudSlotName), 1u) << "an empty slot is behind";
}

}  // namespace
}  // namespace holdout
