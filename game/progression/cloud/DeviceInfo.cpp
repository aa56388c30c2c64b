/*
 * Sorts the device into a performance level, a screen form and a density from one set of facts.
 * The constructor does the judging: it derives the form from height and diagonal, then lowers the
 * level from High if isDeviceLowPerformance finds the device weak. Reading performanceLevel later
 * weighs that judgement against the platform's own level, which wins when it is forced. The shared
 * instance takes its facts from the platform on first use, while the public constructor accepts
 * given ones.
 */
#include "game/progression/cloud/DeviceInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/core/Text.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screen.h"

namespace holdout {

namespace {

constexpr int kStrongProcessorCount = 3;
constexpr int kMinGraphicsMegabytes = 250;
constexpr int kMinSystemMegabytes = 512;
constexpr int kMinProcessorCount = 2;
constexpr int kMinRevision = 5;

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

DeviceFacts PlatformFacts() {
    const engine::DeviceInfo info = engine::Platform::device().info();
    // Filled by position, so the order here must follow the fields of DeviceFacts.
    return DeviceFacts{info.model,
                       info.processorCount,
                       info.processorType,
                       info.systemMemoryMegabytes,
                       info.graphicsMemoryMegabytes,
                       engine::Screen::width(),
                       engine::Screen::height(),
                       info.dpi};
}

PerformanceLevel FromEngine(engine::PerformanceLevel level) {
    switch (level) {
        case engine::PerformanceLevel::Low: return PerformanceLevel::Low;
        case engine::PerformanceLevel::Medium: return PerformanceLevel::Medium;
        case engine::PerformanceLevel::High: break;
    }
    return PerformanceLevel::High;
}

// The revision after the first "rev", read up to the first space; none when no space follows.
std::optional<int> Revision(const std::string& processorType) {
    // The caller must have made sure that "rev" occurs, as the offset is taken without a test.
    // "Processor rev 10 (v7l)" leaves "10 (v7l)" and gives 10. Trimming comes first, since the
    // blank after "rev" would otherwise be taken as the end of the number.
    const size_t rev = processorType.find("rev");
    const std::string after = Trim(processorType.substr(rev + 3));
    const size_t space = after.find(' ');
    if (space == std::string::npos) {
        return std::nullopt;
    }
    int32_t value = 0;
    if (!engine::text::TryParseInt32(Trim(after.substr(0, space)), value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

DeviceInfo& DeviceInfo::instance() {
    static DeviceInfo info(PlatformFacts());
    return info;
}

DeviceInfo::DeviceInfo(const DeviceFacts& given) : facts(given) {
    deviceModel = facts.model;
    formFactor = facts.screenHeight < mediumMinHeight ? FormFactor::small
                 : facts.screenHeight < largeMinHeight ? FormFactor::medium
                                                       : FormFactor::large;
    // A tablet diagonal overrides the form chosen by height: 2048 by 1536 pixels at 264 dpi is
    // about 9.7 inches, above the limit of 6.
    if (isTablet()) {
        formFactor = FormFactor::tablet;
    }
    isHighres = facts.screenHeight >= highresMinHeight && facts.screenWidth > highresMinWidth;
    dpi = facts.density > 0.0f ? facts.density : fallbackDpi;
    if (isDeviceLowPerformance()) {
        // A weak device with more than one processor is still Medium; Low is left for a single
        // one.
        judged = facts.processorCount > 1 ? PerformanceLevel::Medium : PerformanceLevel::Low;
    }
}

bool DeviceInfo::PlatformForcesLevel() {
    // The variable counts by being set at all; its value is not read here. Without it, a platform
    // level of High means that nothing is forced.
    return std::getenv("HOLDOUT_PERFORMANCE") != nullptr ||
           engine::Platform::device().info().performanceLevel != engine::PerformanceLevel::High;
}

PerformanceLevel DeviceInfo::performanceLevel() const {
    return PlatformForcesLevel() ? FromEngine(engine::Platform::device().info().performanceLevel) : judged;
}

void DeviceInfo::SetPerformanceLevel(PerformanceLevel value) {
    const engine::PerformanceLevel level = value == PerformanceLevel::Low      ? engine::PerformanceLevel::Low
                                           : value == PerformanceLevel::Medium ? engine::PerformanceLevel::Medium
                                                                               : engine::PerformanceLevel::High;
    engine::Platform::device().SetPerformanceLevel(level);
    // Needed for High: the platform's High reads as not forced, so performanceLevel falls back to
    // this value.
    judged = value;
}

bool DeviceInfo::isTablet() const {
    float width = static_cast<float>(facts.screenWidth);
    float height = static_cast<float>(facts.screenHeight);
    if (facts.density > 0.0f) {
        width /= facts.density;
        height /= facts.density;
    }
    return std::sqrt(width * width + height * height) >= tabletDiagonalInches;
}

bool DeviceInfo::isDeviceLowPerformance() const {
    if (std::find(lowDeviceList.begin(), lowDeviceList.end(), facts.model) != lowDeviceList.end()) {
        return true;
    }
    // Four processors or more are enough by themselves; memory and revision are not looked at.
    if (facts.processorCount > kStrongProcessorCount) {
        return false;
    }
    if (facts.processorType.find("rev") == std::string::npos) {
        return true;
    }
    const std::optional<int> revision = Revision(facts.processorType);
    // Every condition must hold, and an unreadable revision counts as weak. Revision 5 fails and 6
    // passes.
    const bool strong = revision && facts.graphicsMemoryMegabytes >= kMinGraphicsMegabytes &&
                        facts.systemMemoryMegabytes >= kMinSystemMegabytes &&
                        facts.processorCount >= kMinProcessorCount && *revision > kMinRevision;
    return !strong;
}

}  // namespace holdout
