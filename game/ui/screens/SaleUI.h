#pragma once
// The sale dialog until it is built: it keeps the weapon it was shown for.

#include "engine/core/GameObject.h"

namespace holdout {

class SaleUI : public engine::Behaviour {
public:
    void ShowSale(int idGun) {
        lastGun = idGun;
        ++shows;
    }

    int lastGun = 0;
    int shows = 0;
};

}  // namespace holdout
