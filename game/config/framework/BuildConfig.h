#pragma once
// Facts about the build per app store, read from the XML resource "Version/Build": package
// identifier, versions, build number and time stamp, and a few feature flags. Each user makes
// its own BuildConfig and loads it; without the resource the defaults stand.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

namespace engine {
struct TextAsset;
}

namespace holdout {

enum class Store : int32_t {
    GOOGLE = 0,
    CHINA_ANYSDK = 1,
    KOREA_NIA = 2,
    KOREA_TSTORE = 3,
    Count = 4,
};

// "GOOGLE"; the name under which a store's settings are kept.
std::string_view StoreName(Store store);

// The settings of one store, in the order the XML gives their elements.
struct ConfigStore {
    std::string bundleIdentifier;
    std::string bundleVersion;
    std::string bundleVersionCode;
    std::string buildName;
    std::string buildVersion;  // the build number
    bool isDebug = false;
    std::string timeStamp;
    bool isGoldSpin = false;
    bool isRateInStore = false;
    std::string linkRateInStore;
    std::string idFanpapeFacebook;
    bool isTapjoy = false;
    int32_t defaultLanguage = 0;
    bool isChoiseLanguage = false;
};

class BuildConfig {
public:
    static constexpr std::string_view DEFAULT_BUNDLE_IDENTIFER = "com.holdout.zombieshooter";
    static constexpr std::string_view DEFAULT_BUNDLE_VERSION = "1.0.0";
    static constexpr std::string_view DEFAULT_BUNDLE_VERSION_CODE = "1";
    static constexpr std::string_view DEFAULT_BUILD_NAME = "Grimfall";
    static constexpr std::string_view DEFAULT_VERSION = "000";
    static constexpr bool DEFAULT_DEBUG = false;
    static constexpr std::string_view DEFAULT_TIME_STAMP = "0.0";

    BuildConfig() { InitData(); }
    // currentConfigStore points into this object's own map.
    BuildConfig(const BuildConfig&) = delete;
    BuildConfig& operator=(const BuildConfig&) = delete;

    // The four stores with the defaults, GOOGLE selected.
    void InitData();
    // InitData, then the resource's XML when there is a resource. A parse error is logged and
    // keeps what was read before it.
    void LoadConfig(const engine::TextAsset* xmlFile);
    // The same from a file on disk, when it exists.
    void LoadConfig(std::string_view filePath);

    std::map<std::string, ConfigStore, std::less<>> dicConfigStore;
    ConfigStore* currentConfigStore = nullptr;

private:
    // Applies the "store" elements in document order; throws at the first element that is
    // missing or does not convert, after setting the fields before it.
    void ParseXMLContent(const pugi::xml_document& xmlDoc);
    // Parses and applies the text; the error text when it failed.
    std::optional<std::string> ParseText(std::string_view xmlText);
};

}  // namespace holdout
