#pragma once
// The damage numbers until they are built: they keep the numbers they were asked to show.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace holdout {

class ShowDamageController : public engine::Behaviour {
public:
    struct Shown {
        int damage;
        bool crit;
        engine::Vector3 pos;
    };
    void ShowDamage(int damage, bool crit, const engine::Vector3& pos) { shown.push_back({damage, crit, pos}); }

    std::vector<Shown> shown;
};

}  // namespace holdout
