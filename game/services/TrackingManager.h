#pragma once
// Usage tracking: records scene loads and missions for reports. Nothing leaves the device.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace holdout {

class TrackingManager : public engine::Behaviour {
public:
    void StartSceneLoading();
    void EndSceneLoading();

    // What was recorded, oldest first.
    std::vector<std::string> records;

private:
    float loadStartedAt = 0.0f;
};

}  // namespace holdout
