#include "game/services/GameSettings.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Platform.h"

namespace holdout {

namespace {

std::optional<GameSettings>& Slot() {
    static std::optional<GameSettings> current;
    static const bool hooked = [] {
        engine::Application::AddHook(engine::FramePhase::Reset, "GameSettings", [] { current.reset(); });
        return true;
    }();
    (void)hooked;
    return current;
}

template <class T>
void ReadMember(const nlohmann::json& file, const char* name, T& field) {
    const auto member = file.find(name);
    if (member == file.end()) {
        return;
    }
    const bool fits = std::is_same_v<T, std::string> ? member->is_string() : member->is_number();
    if (!fits) {
        engine::Log::Warning(std::string("The setting \"") + name + "\" in " + GameSettings::fileName +
                             " has the wrong kind of value; the default stays");
        return;
    }
    field = member->get<T>();
}

}  // namespace

bool GameSettings::useHttp() const { return engine::text::EqualsIgnoreCase(serverScheme, "http"); }

GameSettings GameSettings::Read() {
    GameSettings settings;
    const std::optional<std::filesystem::path> dir = engine::Platform::dataDir();
    if (!dir) {
        return settings;
    }
    const std::filesystem::path path = *dir / fileName;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return settings;
    }
    std::ifstream in(path);
    const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    if (!file.is_object()) {
        engine::Log::Warning("The settings " + path.string() + " are not a JSON object; the defaults hold");
        return settings;
    }
    ReadMember(file, "serverHost", settings.serverHost);
    ReadMember(file, "serverPort", settings.serverPort);
    ReadMember(file, "serverScheme", settings.serverScheme);
    ReadMember(file, "developmentHost", settings.developmentHost);
    ReadMember(file, "developmentPort", settings.developmentPort);
    ReadMember(file, "eventServerHost", settings.eventServerHost);
    ReadMember(file, "eventServerPort", settings.eventServerPort);
    ReadMember(file, "fanPageUrl", settings.fanPageUrl);
    ReadMember(file, "storeUrl", settings.storeUrl);
    ReadMember(file, "giftCodeMaxLength", settings.giftCodeMaxLength);
    ReadMember(file, "requestTimeoutSeconds", settings.requestTimeoutSeconds);
    ReadMember(file, "leaderboardId", settings.leaderboardId);
    return settings;
}

GameSettings& GameSettings::Current() {
    std::optional<GameSettings>& slot = Slot();
    if (!slot) {
        slot = Read();
    }
    return *slot;
}

void GameSettings::Reload() { Slot() = Read(); }

}  // namespace holdout
