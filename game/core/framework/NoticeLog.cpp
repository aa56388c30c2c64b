/*
 * Keeps the notices in one list made on first use; All hands out the live list, so later Adds show
 * through it and an engine reset empties it.
 */
#include "game/core/framework/NoticeLog.h"

#include <utility>

#include "engine/core/Application.h"

namespace holdout {

namespace {
std::vector<std::string>& Shown() {
    static std::vector<std::string> shown;
    static const bool hooked = [] {
        engine::Application::AddHook(engine::FramePhase::Reset, "NoticeLog", [] { shown.clear(); });
        return true;
    }();
    (void)hooked;
    return shown;
}
}  // namespace

void NoticeLog::Add(std::string english) { Shown().push_back(std::move(english)); }

const std::vector<std::string>& NoticeLog::All() { return Shown(); }

}  // namespace holdout
