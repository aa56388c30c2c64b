// The start menu's cloud check: the load and save questions, the check stepped once a frame
// while on the start menu, and the way on to the map, whatever the outcome.

#include <string>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UIRefs.h"
#include "game/core/framework/KvUtil.h"
#include "game/core/framework/NoticeLog.h"
#include "game/core/hub/KvSystem.h"
#include "game/progression/cloud/KvClient.h"
#include "game/services/GPGSManager.h"
#include "game/ui/framework/GuiManager.h"
#include "game/ui/framework/KvMessageBox.h"

namespace holdout {

using engine::SetActive;
using engine::Log;
using engine::PlayerPrefs;
using State = SubCheckLoadDataState;

namespace {

// Runs the start menu's cloud load or save as a small state machine held in checkingLoadDataState.
// A yes to either question records the direction in isConfirmedLoadData and sets the login state;
// StepCheckSavegame then signs in, opens the sync screen, transfers the data and reports the
// result. Slow work answers through callbacks that only set the next state, which a later step
// picks up. The result boxes lead through LeaveStartMenu to the map, and OnCheckSaveGameComplete
// takes the same way for a finished or cancelled check.
void ShowBox(KvMessageType type, const std::string& text, std::function<void()> yes = {},
             std::function<void()> no = {}) {
    NoticeLog::Add(text);
    KvMessageBox::instance()->Show(type, KvUtil::GetString("Notice"), KvUtil::GetString(text), std::move(yes),
                                   std::move(no));
}

}  // namespace

// Exactly one of the three buttons shows: load until the question has been answered, then save
// while the record is not synchronized, and the synced mark once it is.
void KvSystem::ShowCloudButtons() {
    SetActive(btnLoad, !isAskedLoadData);
    SetActive(btnSave, isAskedLoadData && !userData.isSynchonized);
    SetActive(btnSyned, isAskedLoadData && userData.isSynchonized);
}

// A yes starts nothing by itself; it sets the direction and the login state, and the next
// StepCheckSavegame does the work. The buttons go so that no second request can be made from them
// meanwhile.
void KvSystem::LoadFromCloud() {
    KvMessageBox* box = KvMessageBox::instance();
    ShowBox(
        KvMessageType::Question, "Do you want to check and load saved data on cloud ?",
        [this, box] {
            box->Hide();
            isConfirmedLoadData = true;
            checkingLoadDataState = State::CHECKLOADDATA_STATE_LOGIN;
            SetActive(btnLoad, false);
            SetActive(btnSave, false);
            SetActive(btnSyned, false);
        },
        [box] {
            // Declining counts as an answer and is stored with the same key that a successful load
            // writes.
            PlayerPrefs::SetInt("isAskedLoadData", 1);
            box->Hide();
        });
}

// Shares the states of the load; only isConfirmedLoadData set to false turns the check into a
// save. Declining stores nothing.
void KvSystem::SaveToCloud() {
    KvMessageBox* box = KvMessageBox::instance();
    ShowBox(
        KvMessageType::Question, "Do you want to save data to cloud ?",
        [this, box] {
            box->Hide();
            isConfirmedLoadData = false;
            checkingLoadDataState = State::CHECKLOADDATA_STATE_LOGIN;
            SetActive(btnLoad, false);
            SetActive(btnSave, false);
            SetActive(btnSyned, false);
        },
        [box] { box->Hide(); });
}

// Each working case sets the state to NONE before it acts, so it runs once although the method is
// called every frame. NONE then means either idle or waiting for a callback to set the next state.
void KvSystem::StepCheckSavegame() {
    switch (checkingLoadDataState) {
        case State::CHECKLOADDATA_STATE_LOGIN:
            ShowBox(KvMessageType::Blank, "Please wait");
            // Must come before SignIn: a callback that answered at once would otherwise have its
            // state overwritten by NONE and the check would stall.
            checkingLoadDataState = State::CHECKLOADDATA_STATE_NONE;
            if (gPGSManager->isSignedIn()) {
                checkingLoadDataState = State::CHECKLOADDATA_STATE_OPENCOMPAREDATA;
            } else {
                // The reply may come after the hub is gone, so the callback holds a Ref and tests
                // it instead of using this.
                gPGSManager->SignIn([hub = engine::Ref<KvSystem>(this)](GPGSResult result) {
                    if (!hub) {
                        return;
                    }
                    if (result == GPGSResult::SUCCESS) {
                        Log::Info("Load Cloud: Sign in successful.");
                        hub->checkingLoadDataState = State::CHECKLOADDATA_STATE_OPENCOMPAREDATA;
                    } else {
                        Log::Info("Load Cloud: Sign in failed.");
                        hub->checkingLoadDataState = State::CHECKLOADDATA_STATE_LOADFAILED;
                    }
                });
            }
            break;
        case State::CHECKLOADDATA_STATE_OPENCOMPAREDATA:
            checkingLoadDataState = State::CHECKLOADDATA_STATE_NONE;
            // The box goes first: the screen may report at once and show its own.
            KvMessageBox::instance()->Hide();
            // The first argument tells the screen whether to load or save.
            GuiManager::instance()->Show(
                "guiSyncDataController",
                {static_cast<int>(isConfirmedLoadData ? SaveLoadType::LoadData : SaveLoadType::SaveData), true});
            break;
        case State::CHECKLOADDATA_STATE_LOADDATA: {
            checkingLoadDataState = State::CHECKLOADDATA_STATE_NONE;
            // Without a client the failure is only recorded here; its box appears at the next
            // step.
            if (!client) {
                checkingLoadDataState = State::CHECKLOADDATA_STATE_LOADFAILED;
                break;
            }
            const engine::Ref<KvSystem> hub(this);
            if (isConfirmedLoadData) {
                client->LoadUserData([hub](int result) {
                    if (!hub) {
                        return;
                    }
                    if (result == SaveLoadResultCode::SUCCESS) {
                        Log::Info("[SUCCESS] Load UserData By Google.");
                        // Called before the success state is set, so the success box never shows
                        // ahead of the local save.
                        hub->SaveGameLocal();
                        hub->checkingLoadDataState = State::CHECKLOADDATA_STATE_LOADSUCCESS;
                    } else if (result == SaveLoadResultCode::FAILED) {
                        Log::Info("[FAILED] Load UserData By Google.");
                        hub->checkingLoadDataState = State::CHECKLOADDATA_STATE_LOADFAILED;
                    }
                });
            } else {
                // A save needs no SaveGameLocal afterwards, since it brings no new data into the
                // hub.
                client->SaveUserData([hub](int result) {
                    if (!hub) {
                        return;
                    }
                    if (result == SaveLoadResultCode::SUCCESS) {
                        Log::Info("[SUCCESS] Save UserData By Google.");
                        hub->checkingLoadDataState = State::CHECKLOADDATA_STATE_LOADSUCCESS;
                    } else if (result == SaveLoadResultCode::FAILED) {
                        Log::Info("[FAILED] Save UserData By Google.");
                        hub->checkingLoadDataState = State::CHECKLOADDATA_STATE_LOADFAILED;
                    }
                });
            }
            break;
        }
        case State::CHECKLOADDATA_STATE_LOADSUCCESS:
            checkingLoadDataState = State::CHECKLOADDATA_STATE_NONE;
            // Only a load settles the load question; a successful save leaves the stored answer
            // alone.
            if (isConfirmedLoadData) {
                PlayerPrefs::SetInt("isAskedLoadData", 1);
            }
            ShowBox(KvMessageType::OKBtnOnly,
                    isConfirmedLoadData ? "Load data from cloud successful." : "Save data to cloud successful.",
                    [this] { LeaveStartMenu(); });
            break;
        // Reached from a failed sign-in, a missing client or a failed transfer. The player still
        // goes on to the map after pressing OK.
        case State::CHECKLOADDATA_STATE_LOADFAILED:
            checkingLoadDataState = State::CHECKLOADDATA_STATE_NONE;
            ShowBox(KvMessageType::OKBtnOnly,
                    isConfirmedLoadData ? "Failed to load data or there is no data on cloud."
                                        : "Failed to save data to cloud.",
                    [this] { LeaveStartMenu(); });
            break;
        // Nothing to do in either state: a save passes through LOADDATA as well, with
        // isConfirmedLoadData telling the two apart.
        case State::CHECKLOADDATA_STATE_NONE:
        case State::CHECKLOADDATA_STATE_SAVEDATA:
            break;
    }
}

// Each object is tested first because it may already have been destroyed. The box is hidden here
// because the OK actions that lead to this method do not hide it themselves.
void KvSystem::LeaveStartMenu() {
    if (goSuperMenu) {
        DestroyImmediate(goSuperMenu.Get());
    }
    if (goLangChoose) {
        DestroyImmediate(goLangChoose.Get());
    }
    KvMessageBox::instance()->Hide();
    isClickPlay = true;
    SwitchState(GameState::GAME_STATE_LOADING_MAP);
}

// Success and failure both go straight on to the map without a box. A cancel is told to the player
// first and moves on when OK is pressed; values outside these three are ignored.
void KvSystem::OnCheckSaveGameComplete(int result) {
    switch (static_cast<CheckSaveLoadResult>(result)) {
        case CheckSaveLoadResult::SUCCESS:
        case CheckSaveLoadResult::FAILED:
            if (goSuperMenu) {
                DestroyImmediate(goSuperMenu.Get());
            }
            if (goLangChoose) {
                DestroyImmediate(goLangChoose.Get());
            }
            isClickPlay = true;
            SwitchState(GameState::GAME_STATE_LOADING_MAP);
            break;
        case CheckSaveLoadResult::CANCEL:
            ShowBox(KvMessageType::OKBtnOnly,
                    isConfirmedLoadData ? "Load data was canceled." : "Save data was canceled.",
                    [this] { LeaveStartMenu(); });
            break;
        default:
            break;
    }
}

}  // namespace holdout
