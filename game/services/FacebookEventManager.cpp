/*
 * Keeps the logged events in one function-local list, which a hook in the Reset phase empties; the
 * first call to logged registers that hook, and the static flag prevents a second registration.
 */
#include "game/services/FacebookEventManager.h"

#include "engine/core/Application.h"

namespace holdout {

std::vector<FacebookEventManager::LoggedEvent>& FacebookEventManager::logged() {
    static std::vector<LoggedEvent> events;
    static const bool hooked = [] {
        engine::Application::AddHook(engine::FramePhase::Reset, "FacebookEventManager", [] { events.clear(); });
        return true;
    }();
    (void)hooked;
    return events;
}

void FacebookEventManager::LogEvent(const std::string& name, double valueToSum, nlohmann::ordered_json parameters) {
    logged().push_back({name, valueToSum, std::move(parameters)});
}

}  // namespace holdout
