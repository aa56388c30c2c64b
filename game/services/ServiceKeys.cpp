#include "game/services/ServiceKeys.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

namespace holdout {

namespace {

std::optional<std::filesystem::path>& DataDir() {
    static std::optional<std::filesystem::path> dir;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        engine::Application::AddHook(engine::FramePhase::Reset, "ServiceKeys", [] { dir.reset(); });
    }
    return dir;
}

std::optional<std::string> FromEnvironment(int row) {
    const std::string name = "HOLDOUT_KEY_" + std::to_string(row);
    const char* value = std::getenv(name.c_str());
    if (!value || !*value) {
        return std::nullopt;
    }
    return std::string(value);
}

std::optional<std::string> FromFile(int row) {
    const std::filesystem::path dir = DataDir() ? *DataDir() : engine::PlayerPrefs::DefaultDataDir();
    const std::filesystem::path file = dir / "keys.json";
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    std::ifstream in(file);
    const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    if (!settings.is_object()) {
        // Only the file is named: its content may be a secret.
        engine::Log::Warning("The key settings " + file.string() + " are not a JSON object; they are ignored");
        return std::nullopt;
    }
    const auto member = settings.find(std::to_string(row));
    if (member == settings.end() || !member->is_string()) {
        return std::nullopt;
    }
    return member->get<std::string>();
}

}  // namespace

void ServiceKeys::SetDataDir(std::filesystem::path dir) { DataDir() = std::move(dir); }

std::optional<std::string> ServiceKeys::Get(int row) {
    if (std::optional<std::string> value = FromEnvironment(row)) {
        return value;
    }
    return FromFile(row);
}

}  // namespace holdout
