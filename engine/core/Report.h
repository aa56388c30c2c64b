#pragma once
// The run report: a JSON summary of the run that `--report` prints and the headless script's
// `until` steps wait on. Members: "frames", "scene", then every provider's members in the
// order the providers were added, then "errors" and "warnings" (the log's counts) last.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class Report {
public:
    using Provider = std::function<void(nlohmann::ordered_json&)>;

    // A provider writes its members into the report object. Adding a name again replaces
    // that provider in its place.
    static void AddProvider(std::string name, Provider provider);
    static void RemoveProvider(const std::string& name);

    // A provider that throws is logged and leaves out what it had not written.
    static nlohmann::ordered_json Build();

    static void Reset();
};

}  // namespace engine
