#pragma once
// The social network's event log. Until the social network is connected it records each event.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace holdout {

class FacebookEventManager {
public:
    struct LoggedEvent {
        std::string name;
        double valueToSum = 0.0;
        nlohmann::ordered_json parameters;
    };

    static void LogEvent(const std::string& name, double valueToSum, nlohmann::ordered_json parameters);
    // What was logged this run, oldest first.
    static std::vector<LoggedEvent>& logged();
};

}  // namespace holdout
