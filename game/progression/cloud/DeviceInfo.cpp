#include "game/progression/cloud/DeviceInfo.h"

#include <cstdlib>
#include <string>
#include <thread>

namespace holdout {

namespace {
// Fewer processors than this mark a low-performance machine.
constexpr unsigned kLowPerformanceProcessors = 4;

PerformanceLevel FromProcessors(unsigned processors) {
    if (processors >= kLowPerformanceProcessors) {
        return PerformanceLevel::High;
    }
    return processors > 1 ? PerformanceLevel::Medium : PerformanceLevel::Low;
}
}  // namespace

DeviceInfo& DeviceInfo::instance() {
    static DeviceInfo info;
    return info;
}

DeviceInfo::DeviceInfo() {
    level = FromProcessors(std::thread::hardware_concurrency());
    if (const char* forced = std::getenv("HOLDOUT_PERFORMANCE")) {
        const std::string value = forced;
        if (value == "Low" || value == "0") {
            level = PerformanceLevel::Low;
        } else if (value == "Medium" || value == "1") {
            level = PerformanceLevel::Medium;
        } else if (value == "High" || value == "2") {
            level = PerformanceLevel::High;
        }
    }
}

}  // namespace holdout
