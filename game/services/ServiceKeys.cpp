/*
 * Looks up the key for a numbered row in two places. Get asks the environment first and opens the
 * JSON file in the data folder only when no variable gives a value. Nothing is cached, so each
 * call sees the sources as they are then.
 */
#include "game/services/ServiceKeys.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace holdout {

namespace {

std::optional<std::string> FromEnvironment(int row) {
    const std::string name = "HOLDOUT_KEY_" + std::to_string(row);
    const char* value = std::getenv(name.c_str());
    // A variable that is set but empty counts as missing, so the file still gets its turn. Row 3
    // is looked up as HOLDOUT_KEY_3.
    if (!value || !*value) {
        return std::nullopt;
    }
    return std::string(value);
}

std::optional<std::string> FromFile(int row) {
    const std::optional<std::filesystem::path> dir = engine::Platform::dataDir();
    if (!dir) {
        return std::nullopt;
    }
    const std::filesystem::path file = *dir / "keys.json";
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    std::ifstream in(file);
    // Exceptions are turned off, so broken JSON comes back as a non-object.
    const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    if (!settings.is_object()) {
        // Only the file is named: its content may be a secret.
        engine::Log::Warning("The key settings " + file.string() + " are not a JSON object; they are ignored");
        return std::nullopt;
    }
    // JSON member names are texts, so row 3 is found under "3"; a bare number as its value counts
    // as no setting.
    const auto member = settings.find(std::to_string(row));
    if (member == settings.end() || !member->is_string()) {
        return std::nullopt;
    }
    return member->get<std::string>();
}

}  // namespace

std::optional<std::string> ServiceKeys::Get(int row) {
    if (std::optional<std::string> value = FromEnvironment(row)) {
        return value;
    }
    return FromFile(row);
}

}  // namespace holdout
