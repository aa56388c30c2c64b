#pragma once
// Gives its object back to the effect pool on a timer: `destroyTime` seconds after each
// activation, or, with `outControl`, once the clock passes the owner's `timeDestroy`.
//
// Until the timed effect scripts exist it does only the give-back.

#include <cstdint>

#include "engine/core/Component.h"

namespace holdout {

class DestroyThisTimed : public engine::Behaviour {
public:
    void OnEnable() override;
    void Update() override;

    float destroyTime = 0.0f;
    bool outControl = false;
    int64_t timeDestroy = 0;  // milliseconds since 1 January 2011, local time

private:
    void GiveBack();
};

}  // namespace holdout
