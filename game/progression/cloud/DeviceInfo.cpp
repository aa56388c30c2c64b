#include "game/progression/cloud/DeviceInfo.h"

#include "engine/platform/Platform.h"

namespace holdout {

DeviceInfo& DeviceInfo::instance() {
    static DeviceInfo info;
    return info;
}

PerformanceLevel DeviceInfo::performanceLevel() const {
    switch (engine::Platform::device().info().performanceLevel) {
        case engine::PerformanceLevel::Low: return PerformanceLevel::Low;
        case engine::PerformanceLevel::Medium: return PerformanceLevel::Medium;
        case engine::PerformanceLevel::High: break;
    }
    return PerformanceLevel::High;
}

void DeviceInfo::SetPerformanceLevel(PerformanceLevel value) {
    const engine::PerformanceLevel level = value == PerformanceLevel::Low      ? engine::PerformanceLevel::Low
                                           : value == PerformanceLevel::Medium ? engine::PerformanceLevel::Medium
                                                                               : engine::PerformanceLevel::High;
    engine::Platform::device().SetPerformanceLevel(level);
}

}  // namespace holdout
