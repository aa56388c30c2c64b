#pragma once
// The battle screen's shot pop-ups until they are built: they count their preparations and shows
// and keep the popups asked for.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace holdout {

enum class ePopup {
    HeadShort10 = 0,
    HeadShort20 = 1,
    Fatal = 2,
    MultiKill = 3,
    MegaKill = 4,
    SubMoney = 5,
    ShotOffHat = 6,
    ShotOffShield = 7,
    Count = 8,
};

class ShotPopup : public engine::Behaviour {
public:
    void Init() { ++inits; }
    void ShowMe() {
        transform().SetLocalPosition(engine::Vector3::zero());
        ++shows;
    }

    // Queues a popup; until they are drawn, it is kept.
    void CreateShotEffect(ePopup value, const engine::Vector3& pos, int number) { created.push_back({value, pos, number}); }

    struct ShotPopupInfo {
        ePopup value;
        engine::Vector3 pos;
        int number;
    };
    std::vector<ShotPopupInfo> created;
    int inits = 0;
    int shows = 0;
};

}  // namespace holdout
