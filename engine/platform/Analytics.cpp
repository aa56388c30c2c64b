/*
 * Writes an event as one JSON line to a file, or keeps it in a list for tests to inspect. The file
 * is opened, appended to and closed within the call, so no stream is held between events.
 */
#include "engine/platform/Analytics.h"

#include <fstream>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"

namespace engine {

void DesktopAnalytics::LogEvent(std::string name, nlohmann::ordered_json values) {
    const auto dir = Platform::dataDir();
    if (!dir) {
        return;
    }
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["time"] = Clock::UnixSeconds();
    line["frame"] = Time::frameCount();
    line["event"] = std::move(name);
    line["values"] = values.is_null() ? nlohmann::ordered_json::object() : std::move(values);
    std::error_code error;
    // The error is not looked at here: without the folder the stream fails to open, and the check
    // after the flush reports it.
    std::filesystem::create_directories(*dir, error);
    std::ofstream out(*dir / fileName, std::ios::binary | std::ios::app);
    // Texts that are not UTF-8 are written with replacement marks rather than refused.
    out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    out.flush();
    // One warning for the object's life, not one per lost event.
    if (!out && !warned) {
        warned = true;
        Log::Warning("Could not write analytics events to " + (*dir / fileName).string());
    }
}

void RecordingAnalytics::LogEvent(std::string name, nlohmann::ordered_json values) {
    events.emplace_back(std::move(name), std::move(values));
}

}  // namespace engine
