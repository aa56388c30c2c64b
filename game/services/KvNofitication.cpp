/*
 * Shows queued notices one at a time on a banner. ShowAchi and ShowQuest only store a message
 * under a colour and title key; Update, run each frame, takes the first entry when the banner is
 * free, hands it to ShowAuto and later hides it with MoveOut. The flag isShow and the countdown
 * timeToHide together decide when the next notice may come, and shownNotices keeps the record of
 * what was shown and for how long.
 */
#include "game/services/KvNofitication.h"

#include "engine/core/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "game/core/framework/NoticeLog.h"

namespace holdout {

namespace {

// A nonzero pair of hexadecimal digits gives the full channel, "00" none.
float Channel(const std::string& colour, size_t at) { return colour.compare(at, 2, "00") == 0 ? 0.0f : 1.0f; }

}  // namespace

void KvNofitication::Queue(const char* colour, const std::string& title, const std::string& message) {
    dicMessage.Set(std::string(colour) + "|" + title, message);
}

void KvNofitication::ShowAchi(const std::string& title, const std::string& message) {
    Queue(achievementColour, title, message);
}

void KvNofitication::ShowQuest(const std::string& title, const std::string& message) {
    Queue(questColour, title, message);
}

void KvNofitication::ShowAuto(const std::string& key, const std::string& message) {
    const size_t bar = key.find('|');
    if (bar != std::string::npos && txtTitle) {
        const std::string colour = key.substr(0, bar);
        // Fewer than six digits leave the label's colour alone, since three pairs are read at
        // positions 0, 2 and 4. "FFFF00" gives red 1, green 1, blue 0.
        if (colour.size() >= 6) {
            txtTitle->SetColor({Channel(colour, 0), Channel(colour, 2), Channel(colour, 4), 1.0f});
        }
        // A second bar ends the title: "FF0000|Daily|2" shows "Daily".
        const size_t next = key.find('|', bar + 1);
        txtTitle->SetText(key.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1));
    }
    if (txtCaption) {
        txtCaption->SetText(message);
    }
    const std::string text = (txtTitle ? txtTitle->text() + ": " : std::string()) + message;
    NoticeLog::Add(text);
    // The previous notice must be closed before the new one is added, because EndShown looks only
    // at the last entry.
    EndShown();
    shownNotices.push_back({text, engine::Time::time()});
    MoveIn();
}

void KvNofitication::MoveIn() {
    if (thisPanel) {
        thisPanel->SetEnabled(true);
    }
    isShow = true;
    timeToHide = secondsOnShow;
    if (group) {
        if (positionIn) {
            group->transform().SetLocalPosition(positionIn->transform().localPosition());
        }
        group->SetActiveRecursively(true);
    }
}

// The showing flag makes a second call harmless: a notice already closed keeps its first measured
// time.
void KvNofitication::EndShown() {
    if (!shownNotices.empty() && shownNotices.back().showing) {
        shownNotices.back().seconds = engine::Time::time() - shownNotices.back().shownAt;
        shownNotices.back().showing = false;
    }
}

float KvNofitication::SecondsOnShow(const ShownNotice& notice) {
    return notice.showing ? engine::Time::time() - notice.shownAt : notice.seconds;
}

// The countdown is left as it is, so after an early hide the next queued notice still waits for
// the rest of it.
void KvNofitication::MoveOut() {
    EndShown();
    if (thisPanel) {
        thisPanel->SetEnabled(false);
    }
    isShow = false;
    if (group) {
        if (positionOut) {
            group->transform().SetLocalPosition(positionOut->transform().localPosition());
        }
        group->SetActiveRecursively(false);
    }
}

void KvNofitication::Init() {
    if (group) {
        group->SetActiveRecursively(true);
    }
}

void KvNofitication::Start() {
    if (group) {
        group->SetActiveRecursively(false);
    }
}

void KvNofitication::Update() {
    if (timeToHide > 0.0f) {
        timeToHide -= engine::Time::deltaTime();
    }
    // A notice is shown only while the banner is hidden, so the frame that hides one never shows
    // the next; that happens in a later frame.
    if (!dicMessage.empty() && !isShow && timeToHide <= 0.0f) {
        const auto first = dicMessage.begin();
        // Key and message are copied out of the map, so they do not depend on the entry that
        // Remove deletes.
        const std::string key = first->first;
        const std::string message = first->second;
        ShowAuto(key, message);
        dicMessage.Remove(key);
        return;
    }
    if (timeToHide <= 0.0f && isShow) {
        MoveOut();
    }
}

}  // namespace holdout
