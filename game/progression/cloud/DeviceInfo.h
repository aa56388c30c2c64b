#pragma once
// The device's class, judged once a run from the platform's device facts: how strong it is,
// how large its screen is and how dense. A level forced through the platform
// (HOLDOUT_PERFORMANCE, or SetPerformanceLevel in tests) wins over the judgement, so
// headless runs stay alike everywhere.

#include <string>
#include <vector>

#include "engine/platform/Device.h"

namespace holdout {

enum class PerformanceLevel { Low = 0, Medium = 1, High = 2 };
enum class FormFactor { tablet = 0, small = 1, medium = 2, large = 3 };

// The facts the judgement reads.
struct DeviceFacts {
    std::string model;
    int processorCount = 0;
    std::string processorType;
    int systemMemoryMegabytes = 0;
    int graphicsMemoryMegabytes = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    // 0 when the platform reports none.
    float density = 0.0f;
};

class DeviceInfo {
public:
    static constexpr float tabletDiagonalInches = 6.0f;
    static constexpr int highresMinHeight = 500;
    static constexpr int highresMinWidth = 320;
    static constexpr int mediumMinHeight = 500;
    static constexpr int largeMinHeight = 900;
    static constexpr float fallbackDpi = 300.0f;

    static DeviceInfo& instance();

    explicit DeviceInfo(const DeviceFacts& facts);

    PerformanceLevel performanceLevel() const;
    // Forces the level for the rest of the run.
    void SetPerformanceLevel(PerformanceLevel value);

    bool isTablet() const;
    bool isDeviceLowPerformance() const;

    std::string deviceModel;
    float dpi = fallbackDpi;
    FormFactor formFactor = FormFactor::medium;
    bool isHighres = false;
    std::vector<std::string> lowDeviceList{"asus ASUS_T00I"};

private:
    // The platform's forced level, when it forces one.
    static bool PlatformForcesLevel();

    DeviceFacts facts;
    PerformanceLevel judged = PerformanceLevel::High;
};

}  // namespace holdout
