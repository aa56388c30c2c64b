#pragma once
// The run report: a JSON summary of the run that `--report` prints and the headless script's
// `until` steps wait on. Members: "frames", "scene", then every added member in the order
// the members were added, then "errors" and "warnings" (the log's counts) last.

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Report {
public:
    // A member's value now; none leaves the member out of the report at this moment.
    using Member = std::function<std::optional<nlohmann::ordered_json>()>;

    // Adding a name again replaces that member in its place.
    static void AddMember(std::string name, Member member);
    static void RemoveMember(std::string_view name);

    // One member's value, from that member alone: none when there is no such member or it
    // has no value now. A member that throws is logged and has none.
    static std::optional<nlohmann::ordered_json> Read(std::string_view name);
    // Every member's value; one that throws is logged and left out.
    static nlohmann::ordered_json Build();

    static void Reset();
};

}  // namespace engine
