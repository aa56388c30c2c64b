#pragma once
// Usage events. Nothing leaves the device: the desktop writes them to a local file.

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void LogEvent(std::string name, nlohmann::ordered_json values) = 0;
};

// One JSON object a line, {"time":UNIX-SECONDS,"frame":N,"event":NAME,"values":{...}},
// appended to <data folder>/analytics.jsonl; dropped while the platform has no data folder.
class DesktopAnalytics : public Analytics {
public:
    static constexpr const char* fileName = "analytics.jsonl";
    void LogEvent(std::string name, nlohmann::ordered_json values) override;

private:
    bool warned = false;
};

class RecordingAnalytics : public Analytics {
public:
    void LogEvent(std::string name, nlohmann::ordered_json values) override;

    std::vector<std::pair<std::string, nlohmann::ordered_json>> events;
};

}  // namespace engine
