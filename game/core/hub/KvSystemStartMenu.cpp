// The start menu's marker move, the detected country's language and the game-services
// sign-in button.

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/core/framework/KvUtil.h"
#include "game/core/framework/NoticeLog.h"
#include "game/core/hub/KvSystem.h"
#include "game/services/GPGSManager.h"
#include "game/ui/framework/KvMessageBox.h"

namespace holdout {

namespace {

// The start menu's boxes read in the language chosen there, as the menu itself does.
std::string MenuText(KvSystem& hub, const std::string& english) {
    // The flag is borrowed for this one lookup. The earlier value is put back instead of plain
    // false, so a hub that already had it set keeps it set.
    const bool old = hub.isClickPlay;
    hub.isClickPlay = true;
    std::string text = KvUtil::GetString(english);
    hub.isClickPlay = old;
    return text;
}

// The log keeps the English wording while the box shows the translated one. Without an action, ok
// stays empty.
void ShowMenuBox(KvSystem& hub, KvMessageType type, const std::string& english, KvMessageBox::Action ok = {}) {
    NoticeLog::Add(english);
    KvMessageBox::instance()->Show(type, MenuText(hub, "Notice"), MenuText(hub, english), std::move(ok));
}

}  // namespace

void KvSystem::MoveOverSelect(float x, float y, float z) {
    // A move still running is brought to its end first, so two tweens never pull the marker
    // towards different places.
    if (tweenerMoveOver.IsActive()) {
        tweenerMoveOver.Complete();
    }
    if (!goOver) {
        return;
    }
    tweenerMoveOver = engine::Tweens::Move(&goOver->transform(), {x, y, z}, 0.1f);
    tweenerMoveOver.SetEase(engine::Ease::Linear);
}

void KvSystem::ResetLang(int64_t) {
    if (!isLoadedCountry || !isAutoCountry) {
        return;
    }
    // While the language chooser is open the player is deciding, so the detected country must not
    // change the choice underneath.
    if (goLangChoose && goLangChoose->activeInHierarchy()) {
        return;
    }
    // A country code already stored wins over the detected one, so detection fills the code only
    // once.
    if (!userData.countryCode.empty()) {
        return;
    }
    userData.countryCode = countryAutoDetect;
    // If nothing was detected the code is still empty, the language stays as it was, and a later
    // call can try again.
    if (userData.countryCode.empty()) {
        return;
    }
    userData.langUse = static_cast<int>(KvUtil::GetLangCountryByCode(userData.countryCode));
    RefreshSuperMenuLang(KvUtil::GetNameCountryByCode(userData.countryCode));
}

void KvSystem::GPlusClick() {
    engine::Log::Info("GPlusClick");
    if (!gPGSManager) {
        return;
    }
    ShowMenuBox(*this, KvMessageType::Blank, "Please wait");
    // The answer may come after the hub is gone, so the callback holds a Ref and tests it before
    // use. The waiting box remains until one of the two result boxes is shown through the same
    // message box instance.
    gPGSManager->SignIn([hub = engine::Ref<KvSystem>(this)](GPGSResult result) {
        if (!hub) {
            return;
        }
        KvMessageBox* box = KvMessageBox::instance();
        if (result == GPGSResult::SUCCESS) {
            ShowMenuBox(*hub, KvMessageType::OKBtnOnly, "Login google successful.", [hub, box] {
                // The button is looked at when OK is pressed, not at sign-in, so the hub and the
                // button are both tested again.
                if (hub && hub->btnPlus) {
                    hub->btnPlus->SetActive(false);
                }
                box->Hide();
            });
        } else {
            ShowMenuBox(*hub, KvMessageType::OKBtnOnly, "Failed to login google.", [box] { box->Hide(); });
        }
    });
}

}  // namespace holdout
