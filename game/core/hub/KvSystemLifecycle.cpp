// The hub's part in the application's life: going to the background and coming back, the
// quit after a delay, the fading notice, the remote popup, the social reward offers and the
// advertising hooks of the map panels.

#include <array>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UITweener.h"
#include "game/config/framework/BuildConfig.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigResourceString.h"
#include "game/core/framework/KvUtil.h"
#include "game/core/framework/NoticeLog.h"
#include "game/core/hub/KvSystem.h"
#include "game/ui/framework/GuiManager.h"
#include "game/ui/screens/GuiFreeGoldFB.h"

namespace holdout {

using engine::Log;
using engine::Time;

namespace {

constexpr const char* kDelayShowPopup = "DelayShowPopup";

// The text table's English wording of a text, for the run report; empty without its row.
std::string EnglishText(int idString) {
    const ConfigResourceString* texts = ConfigManager::instance().configResourceString.get();
    const ResourceStringConfig* row = texts ? texts->GetConfigByID(idString) : nullptr;
    return row ? row->English : std::string();
}

// Shared by both ShowNotify overloads. The object is switched on before its label is filled and
// its tween started, because NotifyEnd leaves it inactive after the previous notice. Without a
// tween or a label the text is still kept in notifyText.
void PlayNotice(KvSystem& hub, const std::string& shown) {
    hub.notifyText = shown;
    if (hub.tweenAlpha) {
        hub.tweenAlpha->gameObject().SetActive(true);
    }
    if (hub.lbNotify) {
        if (auto* label = hub.lbNotify->GetComponent<engine::UILabel>()) {
            label->SetText(shown);
        }
    }
    if (hub.tweenAlpha) {
        hub.tweenAlpha->isEffectAll = true;
        // Rewinding first lets a notice that arrives during the fade of another one start its own
        // fade from the beginning, instead of carrying on from the half-faded state.
        hub.tweenAlpha->ResetToBeginning();
        hub.tweenAlpha->PlayForward();
    }
}

// The common configuration's arrays are indexed by the phone platform: Android (which the
// desktop plays), iPhone, Windows Phone.
std::optional<size_t> PlatformIndex() {
    // A platform number outside 0 to 2 has no place in the arrays, so the caller gets no index
    // rather than a wrong entry.
    const int platform = engine::Application::platform();
    if (platform < 0 || platform > 2) {
        return std::nullopt;
    }
    return static_cast<size_t>(platform);
}

// The build configuration is loaded afresh on each call. The result stays 0 when it has no current
// store entry, and text that is not a whole number is logged without stopping the caller.
int BuildNumber() {
    BuildConfig build;
    const std::shared_ptr<engine::TextAsset> xml = engine::Resources::Load<engine::TextAsset>("Version/Build");
    build.LoadConfig(xml.get());
    int32_t number = 0;
    if (build.currentConfigStore && !engine::text::TryParseInt32(build.currentConfigStore->buildVersion, number)) {
        Log::Warning("The build number '" + build.currentConfigStore->buildVersion + "' is not a whole number");
    }
    return number;
}

}  // namespace

// ---- background and quit -----------------------------------------------------------------

void KvSystem::OnApplicationPause(bool pause) {
    // The flag follows the application's state even on the paths below that leave the time scale
    // alone.
    isGamePaused = pause;
    if (!pause) {
        Log::Info("Call game resume !!!");
        // The pause screen and a loaded battle waiting for the player's touch keep time held.
        const bool held = gameCurState == GameState::GAME_STATE_NONE || gameCurState == GameState::GAME_STATE_IGM ||
                          (gameCurState == GameState::GAME_STATE_ACTION_PHRASE && !isGameStarted);
        // Only an unheld state gets its speed back here. Restarting time behind the pause menu
        // would let the battle run on while the player still looks at the menu.
        if (!held) {
            Time::SetTimeScale(1.0f);
        }
        return;
    }
    Log::Info("Call game pause !!!");
    // A running battle is handled completely by PauseIntoMenu, which has already stopped time when
    // it returns true. The steps below serve the other states and the battles it declines.
    if (PauseIntoMenu()) {
        return;
    }
    // Progress is saved on the map only; a battle put in the background is not written by this
    // path.
    if (gameCurState == GameState::GAME_STATE_MAP) {
        SaveGame();
    }
    // In GAME_STATE_NONE time is not stopped, which matches the resume branch: that state counts
    // as held there, so nothing would set the scale back to 1.
    if (gameCurState != GameState::GAME_STATE_NONE) {
        Time::SetTimeScale(0.0f);
    }
}

// Returns true only if the pause menu was opened. The battle must have started and be neither
// ended nor waiting for the revive answer, so the menu does not cover those moments.
bool KvSystem::PauseIntoMenu() {
    if (gameCurState != GameState::GAME_STATE_ACTION_PHRASE || !isGameStarted || isGameEnded || isGameAskRevive) {
        return false;
    }
    // During the first play of an unfinished tutorial the menu stays closed; OnApplicationPause
    // then just stops time, and resuming a started battle restarts it.
    if (!IsTutorialFinished() && isShowFirstPlay) {
        return false;
    }
    GuiManager::instance()->ShowPauseGame();
    // Current and next state both become the menu, so no change of state is left pending, while
    // the old state records that the menu was entered from a battle.
    gameNextState = GameState::GAME_STATE_IGM;
    gameOldState = GameState::GAME_STATE_ACTION_PHRASE;
    gameCurState = GameState::GAME_STATE_IGM;
    Time::SetTimeScale(0.0f);
    return true;
}

engine::Routine KvSystem::WaitForApplicationQuit(float delay) {
    co_await engine::WaitSeconds(delay);
    engine::Application::Quit();
}

// ---- the notice --------------------------------------------------------------------------

void KvSystem::ShowNotify(int idString) {
    // The log receives the English wording whatever language the player sees, so its entries do
    // not vary with the language setting. An id without a row is logged as empty text.
    NoticeLog::Add(EnglishText(idString));
    PlayNotice(*this, KvUtil::GetString(idString));
}

void KvSystem::ShowNotify(const std::string& strText) {
    NoticeLog::Add(strText);
    PlayNotice(*this, KvUtil::GetString(strText));
}

// Counterpart of PlayNotice: it switches off the object that the next notice switches on again.
void KvSystem::NotifyEnd() {
    if (tweenAlpha) {
        tweenAlpha->gameObject().SetActive(false);
    }
}

// ---- the remote popup --------------------------------------------------------------------

void KvSystem::SetCommonConfig(const std::string& strData) {
    if (strData.empty()) {
        return;
    }
    // Read whole before anything changes: a document that does not read leaves the last one.
    bool popup = false;
    int version = 0;
    std::string image;
    std::string link;
    try {
        const nlohmann::json document = nlohmann::json::parse(engine::text::Trim(strData));
        // For a platform without an index the document must still parse, but no entry is read. The
        // assignments below then store version 0, no popup and empty addresses.
        if (const std::optional<size_t> index = PlatformIndex()) {
            // A missing key, an array that is too short or a value of the wrong type throws here
            // and lands in the catch below. The results go to locals so that a failure at the
            // fourth entry cannot leave the first three stored.
            version = document.at("version").at(*index).get<int>();
            popup = document.at("popup").at(*index).get<bool>();
            image = document.at("imageurl").at(*index).get<std::string>();
            link = document.at("desturl").at(*index).get<std::string>();
        }
    } catch (const nlohmann::json::exception& error) {
        Log::Warning(std::string("The common configuration cannot be read: ") + error.what());
        return;
    }
    serverVersion = version;
    isHasPopup = popup;
    imageURL = std::move(image);
    destURL = std::move(link);
    buildVersion = BuildNumber();
}

void KvSystem::DownloadConfig(const std::string& serverLink) { StartRoutine(DownloadText(serverLink), "DownloadText"); }

engine::Routine KvSystem::DownloadPopup(std::string popupImageURL) { co_await engine::NextFrame(); }

engine::Routine KvSystem::DownloadSprite(std::string strEventIconMap, std::string strEventIcon) {
    co_await engine::NextFrame();
}

void KvSystem::DownloadResourceForEvent(const std::string& mapIcon, const std::string& eventItemIcon) {
    StartRoutine(DownloadSprite(mapIcon, eventItemIcon), "DownloadSprite");
}

void KvSystem::DelayShowPopup(float delayTime) {
    // The waiting routine runs under one fixed name, and stopping it first means a second call
    // restarts the delay instead of leaving two loops that both show the popup.
    StopRoutine(kDelayShowPopup);
    StartRoutine(ShowPopupWhenAllowed(delayTime), kDelayShowPopup);
}

engine::Routine KvSystem::ShowPopupWhenAllowed(float delayTime) {
    co_await engine::WaitSeconds(delayTime);
    // The tutorial is first checked when the delay is up. If it is unfinished at that moment the
    // loop ends at once, and only another DelayShowPopup call brings the popup back.
    while (goPopup && IsTutorialFinished()) {
        // Before the map has loaded, or on the map; never in a battle or its loading.
        const bool allowed = gameCurState != GameState::GAME_STATE_LOADING_MAP &&
                             static_cast<int>(gameCurState) <= static_cast<int>(GameState::GAME_STATE_MAP);
        if (allowed) {
            goPopup->SetActive(true);
        }
        // The state is polled once a second, so a popup held back by a battle appears within about
        // a second of the map's return. The loop also goes on after showing it, which is why both
        // ways of closing the popup must stop this routine: hiding the object alone would last a
        // second at most.
        co_await engine::WaitSeconds(1.0f);
    }
}

void KvSystem::GoToPopup() {
    // Followed or closed, the popup does not come back this run.
    StopRoutine(kDelayShowPopup);
    if (goPopup) {
        goPopup->SetActive(false);
    }
    // Without a link, a tap on the popup only closes it.
    if (destURL.empty()) {
        return;
    }
    // The address comes from the downloaded configuration, so its kind is checked before it is
    // handed to the device.
    if (!engine::IsOpenableUrl(destURL)) {
        Log::Warning("The popup's link is not opened: only http and https links open");
        return;
    }
    engine::Platform::device().OpenUrl(destURL);
}

void KvSystem::ClosePopupClick() {
    StopRoutine(kDelayShowPopup);
    // Letting go of the texture here means the closed popup no longer holds on to its picture.
    if (popupTex && popupTex->texture()) {
        popupTex->SetTexture(nullptr);
    }
    if (goPopup) {
        goPopup->SetActive(false);
    }
}

// ---- social reward offers ----------------------------------------------------------------

void KvSystem::FBLikeClick() {
    if (!sr_GuiFreeGoldFB) {
        return;
    }
    sr_GuiFreeGoldFB->Show(true, true, KvUtil::GetString(5077), KvUtil::GetString(5076),
                           std::to_string(receiveGoldLiked));
}

void KvSystem::FBAddFriendClick() {
    Log::Info("FBAddFriendClick");
    // The two counts fill the places of text 5075 in this order: people invited so far, then the
    // maximum. They are widened to 64 bits because the format arguments are given as int64_t.
    const std::array<engine::text::FormatArg, 2> counts{int64_t{userData.numPeopleInvited},
                                                        int64_t{numPeopleInvitedMax}};
    const std::string description = engine::text::FormatArgs(KvUtil::GetString(5075), counts);
    const std::string title = KvUtil::GetString(5078);
    if (!sr_GuiFreeGoldFB) {
        return;
    }
    // The second flag and the amount change together: the first invitation goes with false and
    // receivCashInvited, later ones with true and receiveGoldLiked.
    if (userData.isFirstInvited) {
        sr_GuiFreeGoldFB->Show(false, false, title, description, std::to_string(receivCashInvited));
    } else {
        sr_GuiFreeGoldFB->Show(false, true, title, description, std::to_string(receiveGoldLiked));
    }
}

// ---- advertising -------------------------------------------------------------------------

void KvSystem::CheckForShowingAd() {
    // The map already counts while it is only the next state, so the check also holds during the
    // change to it. An open map panel, meaning any subMapState other than MAP_STATE_NONE, rules it
    // out.
    const bool onMap =
        gameCurState == GameState::GAME_STATE_MAP || gameNextState == GameState::GAME_STATE_MAP;
    if (userData.userType == 1 && onMap && subMapState == SubMapState::MAP_STATE_NONE) {
        Log::Info("<color=yellow>Check for showing ad !!!</color>");
    }
}

}  // namespace holdout
