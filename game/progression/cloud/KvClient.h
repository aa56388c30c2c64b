#pragma once
// The cloud copy client of the player's record.

#include <functional>

#include "engine/core/GameObject.h"

namespace holdout {

class KvClient : public engine::Behaviour {
public:
    // The result codes of the callbacks.
    static constexpr int resultSuccess = 1;
    static constexpr int resultFailed = -3;

    // Uploads the record to the player's cloud slot. Until the cloud copy is built nobody is
    // signed in to the game services, so every upload answers resultFailed.
    void SaveUserData(const std::function<void(int)>& callback) { callback(resultFailed); }
};

}  // namespace holdout
