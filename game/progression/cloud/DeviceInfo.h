#pragma once
// What the game knows of the device: its performance level above all.

namespace holdout {

enum class PerformanceLevel { Low = 0, Medium = 1, High = 2 };

class DeviceInfo {
public:
    static DeviceInfo& instance();
    // The platform's judgement: High unless the device is low-performance (HOLDOUT_PERFORMANCE forces it).
    PerformanceLevel performanceLevel() const;
    void SetPerformanceLevel(PerformanceLevel value);
};

}  // namespace holdout
