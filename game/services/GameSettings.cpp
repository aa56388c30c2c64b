/*
 * Loads the installation's settings from a small JSON file and keeps one copy for the whole
 * program. Read builds a set of defaults, checks that the file exists, is small enough and holds a
 * JSON object, then lets one ReadMember call per setting replace a default when the value fits.
 * Current reads the file on first use and then serves the copy in Slot, which Reload replaces and
 * the Reset phase empties. No failure here stops the game: a refused file or member leaves its
 * defaults in place.
 */
#include "game/services/GameSettings.h"

#include <cmath>
#include <cstdint>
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

// The static initialiser of hooked runs once, on the first call, so the Reset hook is registered a
// single time and only if settings were ever asked for. The hook destroys the stored settings, so
// a reference from Current() must not be kept across a reset.
std::optional<GameSettings>& Slot() {
    static std::optional<GameSettings> current;
    static const bool hooked = [] {
        engine::Application::AddHook(engine::FramePhase::Reset, "GameSettings", [] { current.reset(); });
        return true;
    }();
    (void)hooked;
    return current;
}

// The file is a few lines; anything much larger is not a settings file.
constexpr std::uintmax_t kMostFileBytes = 64 * 1024;
constexpr int kMostGiftCodeCharacters = 256;
// An hour: a longer wait is no time-out, and far inside what a millisecond count holds.
constexpr double kMostRequestTimeoutSeconds = 3600.0;

void RefuseMember(const char* name, const std::string& wanted) {
    engine::Log::Warning(std::string("The setting \"") + name + "\" in " + GameSettings::fileName +
                         " has the wrong kind of value (" + wanted + "); the default stays");
}

// A member the file does not name is normal and passes silently; only one that is present with the
// wrong type is warned about. In both cases the field keeps the value it came with.
void ReadMember(const nlohmann::json& file, const char* name, std::string& field) {
    const auto member = file.find(name);
    if (member == file.end()) {
        return;
    }
    if (!member->is_string()) {
        RefuseMember(name, "a text");
        return;
    }
    field = member->get<std::string>();
}

void ReadMember(const nlohmann::json& file, const char* name, int& field, int least, int most) {
    const auto member = file.find(name);
    if (member == file.end()) {
        return;
    }
    // The range is compared as double before the value is read as int, so a number too big for an
    // int is refused and not cut down. With the bounds 1 to 256, 300 is refused, and so is 20.0,
    // because JSON stores it as a floating-point number.
    const bool whole = member->is_number_integer() && member->get<double>() >= least && member->get<double>() <= most;
    if (!whole) {
        RefuseMember(name, "a whole number from " + std::to_string(least) + " to " + std::to_string(most));
        return;
    }
    field = member->get<int>();
}

// A number above 0 and at most `most`.
void ReadMember(const nlohmann::json& file, const char* name, float& field, double most) {
    const auto member = file.find(name);
    if (member == file.end()) {
        return;
    }
    // The 0.0 stands in for a value that is not a number, because asking the library for a double
    // from a text would throw. It then fails the test below like a real 0.
    const double value = member->is_number() ? member->get<double>() : 0.0;
    if (!member->is_number() || !std::isfinite(value) || value <= 0.0 || value > most) {
        RefuseMember(name, "a number above 0 and at most " + engine::text::FormatDouble(most));
        return;
    }
    field = static_cast<float>(value);
}

// The file's text, or none (with a warning) when it is larger than a settings file can be.
std::optional<std::string> ReadBounded(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kMostFileBytes) {
        engine::Log::Warning("The settings " + path.string() + " are larger than " + std::to_string(kMostFileBytes) +
                             " bytes; the defaults hold");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    // One byte more than the limit, so a file that grew after the size check shows itself: 65536
    // bytes read are accepted, 65537 are refused.
    std::string text(kMostFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > kMostFileBytes) {
        engine::Log::Warning("The settings " + path.string() + " grew past " + std::to_string(kMostFileBytes) +
                             " bytes while read; the defaults hold");
        return std::nullopt;
    }
    return text;
}

}  // namespace

// Only "http" in any letter case turns this on; any other text, a misspelt one included, counts as
// not http.
bool GameSettings::useHttp() const { return engine::text::EqualsIgnoreCase(serverScheme, "http"); }

GameSettings GameSettings::Read() {
    GameSettings settings;
    const std::optional<std::filesystem::path> dir = engine::Platform::dataDir();
    if (!dir) {
        return settings;
    }
    const std::filesystem::path path = *dir / fileName;
    std::error_code error;
    // A missing file is the ordinary case and gives the defaults without a warning.
    if (!std::filesystem::is_regular_file(path, error)) {
        return settings;
    }
    const std::optional<std::string> text = ReadBounded(path);
    if (!text) {
        return settings;
    }
    // The last argument turns exceptions off: broken JSON gives a discarded value, which is not an
    // object and so falls into the same warning as a list or a bare number.
    const nlohmann::json file = nlohmann::json::parse(*text, nullptr, false);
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
    ReadMember(file, "giftCodeMaxLength", settings.giftCodeMaxLength, 1, kMostGiftCodeCharacters);
    ReadMember(file, "requestTimeoutSeconds", settings.requestTimeoutSeconds, kMostRequestTimeoutSeconds);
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

// The new settings start from the defaults, so a member since removed from the file goes back to
// its default and does not keep the old value.
void GameSettings::Reload() { Slot() = Read(); }

}  // namespace holdout
