#include "engine/core/Report.h"

#include <algorithm>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

struct NamedProvider {
    std::string name;
    Report::Provider fill;
};

std::vector<NamedProvider>& Providers() {
    static std::vector<NamedProvider> providers;
    static const bool hooked = [] {
        Application::AddHook(FramePhase::Reset, "Report", [] { Report::Reset(); });
        return true;
    }();
    (void)hooked;
    return providers;
}

}  // namespace

void Report::AddProvider(std::string name, Provider provider) {
    auto& providers = Providers();
    auto it = std::find_if(providers.begin(), providers.end(), [&](const NamedProvider& p) { return p.name == name; });
    if (it != providers.end()) {
        it->fill = std::move(provider);
    } else {
        providers.push_back({std::move(name), std::move(provider)});
    }
}

void Report::RemoveProvider(const std::string& name) {
    std::erase_if(Providers(), [&](const NamedProvider& p) { return p.name == name; });
}

nlohmann::ordered_json Report::Build() {
    nlohmann::ordered_json report = nlohmann::ordered_json::object();
    report["frames"] = Time::frameCount();
    report["scene"] = SceneLoader::activeSceneIndex();
    // A copy: a provider may add or remove providers.
    const std::vector<NamedProvider> providers = Providers();
    for (const NamedProvider& provider : providers) {
        try {
            provider.fill(report);
        } catch (const std::exception& error) {
            Log::Error("Report provider " + provider.name + " failed: " + error.what());
        }
    }
    report["errors"] = Log::ErrorCount();
    report["warnings"] = Log::WarningCount();
    return report;
}

void Report::Reset() { Providers().clear(); }

}  // namespace engine
