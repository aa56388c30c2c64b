#pragma once
// Finds the player's country once, when the record has none.

#include "game/core/framework/SingletonMono.h"

namespace holdout {

class AutoDetectCountry : public SingletonMono<AutoDetectCountry> {
public:
    // The desktop has no country lookup: the country stays as the record has it.
    void StartGetCountryCode() { started = true; }
    bool started = false;
};

}  // namespace holdout
