/*
 * Collects named values from callbacks and assembles them into one JSON object. Callbacks are held
 * in the order they were added and run only when Read or Build asks, so each report shows the
 * state at that moment. Both go through Evaluate, which turns a thrown standard exception into a
 * logged error and an absent value. The list is emptied by a hook on the application's Reset
 * phase.
 */
#include "engine/core/Report.h"

#include <algorithm>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

struct NamedMember {
    std::string name;
    Report::Member value;
};

std::vector<NamedMember>& Members() {
    static std::vector<NamedMember> members;
    // A static initialiser runs once, so the hook is added on the first use of the list and not
    // again, even after Reset has emptied it.
    static const bool hooked = [] {
        Application::AddHook(FramePhase::Reset, "Report", [] { Report::Reset(); });
        return true;
    }();
    (void)hooked;
    return members;
}

// The members the engine itself keeps: the first two and the last two of every report.
std::optional<nlohmann::ordered_json> EngineMember(std::string_view name) {
    if (name == "frames") {
        return Time::frameCount();
    }
    if (name == "scene") {
        return SceneLoader::activeSceneIndex();
    }
    if (name == "errors") {
        return Log::ErrorCount();
    }
    if (name == "warnings") {
        return Log::WarningCount();
    }
    return std::nullopt;
}

std::optional<nlohmann::ordered_json> Evaluate(std::string_view name, const Report::Member& value) {
    try {
        return value();
    } catch (const std::exception& error) {
        // This raises the log's error count, which the report itself contains.
        Log::Error("Report member " + std::string(name) + " failed: " + error.what());
        return std::nullopt;
    }
}

}  // namespace

void Report::AddMember(std::string name, Member member) {
    auto& members = Members();
    auto it = std::find_if(members.begin(), members.end(), [&](const NamedMember& m) { return m.name == name; });
    if (it != members.end()) {
        it->value = std::move(member);
    } else {
        members.push_back({std::move(name), std::move(member)});
    }
}

void Report::RemoveMember(std::string_view name) {
    std::erase_if(Members(), [&](const NamedMember& m) { return m.name == name; });
}

std::optional<nlohmann::ordered_json> Report::Read(std::string_view name) {
    // The engine's names are tried first, so an added member called "frames" is not reached
    // through Read.
    if (auto value = EngineMember(name)) {
        return value;
    }
    const auto& members = Members();
    const auto it = std::find_if(members.begin(), members.end(), [&](const NamedMember& m) { return m.name == name; });
    if (it == members.end()) {
        return std::nullopt;
    }
    // A copy: a member may add or remove members.
    const Report::Member value = it->value;
    return Evaluate(name, value);
}

nlohmann::ordered_json Report::Build() {
    nlohmann::ordered_json report = nlohmann::ordered_json::object();
    report["frames"] = *EngineMember("frames");
    report["scene"] = *EngineMember("scene");
    // A copy: a member may add or remove members.
    const std::vector<NamedMember> members = Members();
    for (const NamedMember& member : members) {
        if (auto value = Evaluate(member.name, member.value)) {
            report[member.name] = std::move(*value);
        }
    }
    // Read after the members have run, so errors and warnings they logged while being evaluated
    // are counted in this same report.
    report["errors"] = *EngineMember("errors");
    report["warnings"] = *EngineMember("warnings");
    return report;
}

void Report::Reset() { Members().clear(); }

}  // namespace engine
