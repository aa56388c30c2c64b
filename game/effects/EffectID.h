#pragma once
// Sounds and visual effects by number: the ids of the effect table's rows. The effects and
// audio module owns the whole list; the configuration tables name the announcer sounds.

#include <cstdint>

namespace holdout {

enum class EffectID : int32_t {
    MultiKill = 87,
    MegaKill = 88,
    KillingSpree = 89,
    Unstoppable = 90,
    Rampape = 91,
    Dominating = 92,
    Massacre = 93,
    Godlike = 94,
};

}  // namespace holdout
