#pragma once
// The least of a zombie kind, for the kinds whose own class is still to come: its model from
// its template or its table row, no state machine, the base's set-up steps a physics step each
// and one step of its own that shows the full body, a start asked too early repeated every
// physics step until it takes, and a burst body leaving at once. Without death clips, a dead
// one leaves the scene kStandInDeathSeconds after its death. It stands where it was placed.
//
// One for the plain base and one for the walking base, so the later walking kinds already
// have the walkers' navigation members.

#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieWalkingBase.h"

namespace holdout {

template <class Base>
class ZombieStandIn : public Base {
public:
    ZombieStandIn();
    void CacheStateManager() override {}
    ZombieModel ZOMBIE_TYPE() const override { return model != ZombieModel::None ? model : this->zombieModel(); }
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

// Without an explorer: the walkers' agent values, and no destination to choose.
class ZombieWalkingStandInBase : public ZombieWalkingBase {
public:
    float AGENT_HEIGHT() const override { return 2.0f; }
    int AGENT_PRIORITY() const override { return 50; }
    float AGENT_RADIUS() const override { return 0.3f; }

protected:
    void ChooseDestination() override {}
};

using ZombieStandInKind = ZombieStandIn<ZombieBase>;
using ZombieWalkingStandIn = ZombieStandIn<ZombieWalkingStandInBase>;

extern template class ZombieStandIn<ZombieBase>;
extern template class ZombieStandIn<ZombieWalkingStandInBase>;

}  // namespace holdout
