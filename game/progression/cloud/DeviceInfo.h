#pragma once
// What the game knows of the device: its performance level above all.

namespace holdout {

enum class PerformanceLevel { Low = 0, Medium = 1, High = 2 };

class DeviceInfo {
public:
    static DeviceInfo& instance();
    PerformanceLevel performanceLevel() const { return level; }
    // Tests and the HOLDOUT_PERFORMANCE setting force a level.
    void SetPerformanceLevel(PerformanceLevel value) { level = value; }

private:
    DeviceInfo();
    PerformanceLevel level = PerformanceLevel::High;
};

}  // namespace holdout
