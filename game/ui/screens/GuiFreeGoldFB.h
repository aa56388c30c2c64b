#pragma once
// The social reward dialog until it is built: it shows nothing and keeps what it was asked
// to show.

#include <string>

#include "engine/core/GameObject.h"

namespace holdout {

class GuiFreeGoldFB : public engine::Behaviour {
public:
    // isGetGold chooses the gold icon over the cash icon.
    void Show(bool isLikeFB, bool isGetGold, const std::string& s_Title, const std::string& s_Desc,
              const std::string& s_NumGold) {
        ++shows;
        shownLikeFB = isLikeFB;
        shownGetGold = isGetGold;
        shownTitle = s_Title;
        shownDesc = s_Desc;
        shownNumGold = s_NumGold;
    }

    bool isChecking = false;
    int shows = 0;
    bool shownLikeFB = false;
    bool shownGetGold = false;
    std::string shownTitle;
    std::string shownDesc;
    std::string shownNumGold;
};

}  // namespace holdout
