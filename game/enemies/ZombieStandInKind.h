#pragma once
// The least of a zombie kind, for the kinds whose own class is still to come: its model from
// its template or its table row, no state machine, the base's set-up steps a physics step each
// and one step of its own that shows the full body, a start asked too early repeated every
// physics step until it takes, and a burst body leaving at once. Without death clips, a dead
// one leaves the scene kStandInDeathSeconds after its death.

#include "game/enemies/ZombieBase.h"

namespace holdout {

class ZombieStandInKind : public ZombieBase {
public:
    ZombieStandInKind();
    void CacheStateManager() override {}
    ZombieModel ZOMBIE_TYPE() const override { return model != ZombieModel::None ? model : zombieModel(); }
    // The base's steps, then the kind's one: nothing to build but the life state.
    void UpdateInit() override;
    bool StartAction(AppearanceType appType, const engine::Vector3& pos) override;

    void FixedUpdate() override;
    void Update() override;

    // The kind a template gives; None takes the table row's.
    ZombieModel model = ZombieModel::None;

private:
    bool Resting() const;
    void OnDied();
};

}  // namespace holdout
