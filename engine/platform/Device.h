#pragma once
// Facts about the device and its small services: screen sleep, toasts, links, the country.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class PerformanceLevel { Low, Medium, High };

struct DeviceInfo {
    // Used when the device does not tell its density (reported as 0).
    static constexpr float fallbackDpi = 300.0f;

    std::string model;
    int processorCount = 0;
    std::string processorType;
    int systemMemoryMegabytes = 0;
    int graphicsMemoryMegabytes = 0;
    // 0 when unknown.
    float dpi = 0.0f;
    PerformanceLevel performanceLevel = PerformanceLevel::High;

    float effectiveDpi() const { return dpi > 0.0f ? dpi : fallbackDpi; }
};

class Device {
public:
    virtual ~Device() = default;
    virtual DeviceInfo info() const = 0;
    // Injected: the game's budgets (ragdolls, effects) follow it.
    virtual void SetPerformanceLevel(PerformanceLevel level) = 0;
    // Two capital letters ("US").
    virtual std::string countryCode() const = 0;
    virtual void SetKeepScreenOn(bool on) = 0;
    virtual bool keepScreenOn() const = 0;
    virtual void ShowToast(std::string text) = 0;
    // Only http and https links open; any other is refused and logged. True when opened.
    virtual bool OpenUrl(std::string url) = 0;
    virtual bool isPackageInstalled(std::string_view package) const = 0;
};

// http:// or https:// (in any case), a host, no spaces or control characters.
bool IsOpenableUrl(std::string_view url);

// The machine it runs on. Headless runs report a fixed reference machine instead, so that a
// run replays alike everywhere. A link opens in the browser in a window, and is only logged
// headless. Toasts are logged. No phone packages are installed.
class DesktopDevice : public Device {
public:
    DesktopDevice();
    DeviceInfo info() const override { return facts; }
    void SetPerformanceLevel(PerformanceLevel level) override { facts.performanceLevel = level; }
    std::string countryCode() const override { return country; }
    void SetKeepScreenOn(bool on) override;
    bool keepScreenOn() const override { return awake; }
    void ShowToast(std::string text) override;
    bool OpenUrl(std::string url) override;
    bool isPackageInstalled(std::string_view package) const override { return false; }

    static DeviceInfo ReferenceMachine();
    // The country part of a locale name ("en_US.UTF-8" gives "US"); "US" when there is none.
    static std::string CountryFromLocale(std::string_view locale);

private:
    DeviceInfo facts;
    std::string country;
    bool awake = false;
};

// Records toasts, links and screen-sleep changes as lines ("OpenUrl https://x"). Links are
// refused as the desktop refuses them.
class RecordingDevice : public Device {
public:
    DeviceInfo info() const override { return facts; }
    void SetPerformanceLevel(PerformanceLevel level) override { facts.performanceLevel = level; }
    std::string countryCode() const override { return country; }
    void SetKeepScreenOn(bool on) override;
    bool keepScreenOn() const override { return awake; }
    void ShowToast(std::string text) override;
    bool OpenUrl(std::string url) override;
    bool isPackageInstalled(std::string_view package) const override;

    DeviceInfo facts = DesktopDevice::ReferenceMachine();
    std::string country = "US";
    bool awake = false;
    std::vector<std::string> installedPackages;
    std::vector<std::string> calls;
};

}  // namespace engine
