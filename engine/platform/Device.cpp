/*
 * Collects facts about the machine once, when the desktop device is made, and offers screen sleep,
 * toasts and links through SDL and the log. A headless run takes fixed facts and the country US
 * instead of asking the system; an environment variable can then override the performance level.
 * Both device types put links through the same check before accepting them. Display, screen saver
 * and browser calls are made only while SDL's video part is running.
 */
#include "engine/platform/Device.h"

#include <SDL.h>
#include <sys/sysinfo.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace engine {

namespace {

constexpr int kBytesPerMegabyte = 1024 * 1024;
// The desktop does not ask the driver for its memory; a mid-range figure stands in.
constexpr int kGraphicsMemoryMegabytes = 2048;

// A file that cannot be opened gives an empty string, which ThisMachine turns into a default model
// name.
std::string FirstLine(const char* file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return text::Trim(line);
}

std::string ProcessorType() {
    std::ifstream in("/proc/cpuinfo");
    for (std::string line; std::getline(in, line);) {
        // Returns at the first match, since the file repeats the line for each core.
        if (text::StartsWith(line, "model name")) {
            const size_t colon = line.find(':');
            if (colon != std::string::npos) {
                return text::Trim(std::string_view(line).substr(colon + 1));
            }
        }
    }
    return "unknown";
}

int SystemMemoryMegabytes() {
    struct sysinfo info {};
    if (sysinfo(&info) != 0) {
        return 0;
    }
    // Widened before multiplying, so large memories do not overflow: 2097152 units of 4096 bytes
    // are 8589934592 bytes, or 8192 megabytes.
    return static_cast<int>(static_cast<unsigned long long>(info.totalram) * info.mem_unit / kBytesPerMegabyte);
}

float DisplayDpi() {
    float dpi = 0.0f;
    // SDL returns 0 on success. A dpi of 0 means unknown, and effectiveDpi then uses 300.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0) {
        return 0.0f;
    }
    return dpi;
}

DeviceInfo ThisMachine() {
    DeviceInfo info;
    info.model = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (info.model.empty()) {
        info.model = "Desktop";
    }
    // hardware_concurrency may return 0 when it cannot tell.
    info.processorCount = std::max(1u, std::thread::hardware_concurrency());
    info.processorType = ProcessorType();
    info.systemMemoryMegabytes = SystemMemoryMegabytes();
    info.graphicsMemoryMegabytes = kGraphicsMemoryMegabytes;
    info.dpi = DisplayDpi();
    return info;
}

void ApplyPerformanceChoice(DeviceInfo& info) {
    const char* choice = std::getenv("HOLDOUT_PERFORMANCE");
    if (!choice) {
        return;
    }
    if (text::EqualsIgnoreCase(choice, "Low")) {
        info.performanceLevel = PerformanceLevel::Low;
    } else if (text::EqualsIgnoreCase(choice, "Medium")) {
        info.performanceLevel = PerformanceLevel::Medium;
    } else if (text::EqualsIgnoreCase(choice, "High")) {
        info.performanceLevel = PerformanceLevel::High;
    } else {
        Log::Warning(std::string("HOLDOUT_PERFORMANCE is Low, Medium or High, not ") + choice);
    }
}

std::string LocaleName() {
    // The POSIX order: LC_ALL overrides LC_MESSAGES, which overrides LANG. A variable set to
    // nothing counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            return value;
        }
    }
    return "";
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    size_t hostStart = 0;
    if (url.size() >= 7 && text::EqualsIgnoreCase(url.substr(0, 7), "http://")) {
        hostStart = 7;
    } else if (url.size() >= 8 && text::EqualsIgnoreCase(url.substr(0, 8), "https://")) {
        hostStart = 8;
    } else {
        return false;
    }
    if (hostStart >= url.size() || url[hostStart] == '/') {
        return false;
    }
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Unsigned, because UTF-8 bytes above 0x7f are negative where char is signed and would
        // fall under the 0x20 limit.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

DeviceInfo DesktopDevice::ReferenceMachine() {
    DeviceInfo info;
    info.model = "Desktop";
    info.processorCount = 4;
    info.processorType = "x86-64";
    info.systemMemoryMegabytes = 8192;
    info.graphicsMemoryMegabytes = kGraphicsMemoryMegabytes;
    info.dpi = 0.0f;
    info.performanceLevel = PerformanceLevel::High;
    return info;
}

std::string DesktopDevice::CountryFromLocale(std::string_view locale) {
    // language[_TERRITORY][.codeset][@modifier]
    const size_t underscore = locale.find('_');
    // Two characters must follow the underscore: in "en_U" it sits at 2, and 2 + 3 exceeds the
    // size of 4.
    if (underscore == std::string_view::npos || underscore + 3 > locale.size()) {
        return "US";
    }
    const std::string_view territory = locale.substr(underscore + 1, 2);
    // A third letter means this is not a two-letter code: "en_USA" falls back to US, while
    // "pt_BR.UTF-8" has a dot at index 5 and gives BR.
    const bool ends = underscore + 3 == locale.size() || !IsAsciiLetter(locale[underscore + 3]);
    if (!IsAsciiLetter(territory[0]) || !IsAsciiLetter(territory[1]) || !ends) {
        return "US";
    }
    return text::ToUpper(territory);
}

DesktopDevice::DesktopDevice() {
    const bool headless = Application::isHeadless();
    facts = headless ? ReferenceMachine() : ThisMachine();
    country = headless ? "US" : CountryFromLocale(LocaleName());
    // Comes after the facts are filled, since it overwrites their level; it applies to headless
    // runs too.
    ApplyPerformanceChoice(facts);
}

void DesktopDevice::SetKeepScreenOn(bool on) {
    // Kept even when SDL cannot be told, so keepScreenOn reports the last request.
    awake = on;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        if (on) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }
}

void DesktopDevice::ShowToast(std::string text) { Log::Info("Toast: " + text); }

bool DesktopDevice::OpenUrl(std::string url) {
    // Checked before the headless branch, so a headless run refuses the same links as a windowed
    // one.
    if (!IsOpenableUrl(url)) {
        Log::Warning("Refused to open the link '" + url + "': only http and https links open");
        return false;
    }
    if (Application::isHeadless() || SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        Log::Info("Open link " + url);
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Could not open the link " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void RecordingDevice::SetKeepScreenOn(bool on) {
    calls.push_back(on ? "SetKeepScreenOn true" : "SetKeepScreenOn false");
    awake = on;
}

void RecordingDevice::ShowToast(std::string text) { calls.push_back("ShowToast " + text); }

bool RecordingDevice::OpenUrl(std::string url) {
    // Recorded before the check, so a refused link is in calls too.
    calls.push_back("OpenUrl " + url);
    if (!IsOpenableUrl(url)) {
        Log::Warning("Refused to open the link '" + url + "': only http and https links open");
        return false;
    }
    return true;
}

bool RecordingDevice::isPackageInstalled(std::string_view package) const {
    return std::find(installedPackages.begin(), installedPackages.end(), package) != installedPackages.end();
}

}  // namespace engine
