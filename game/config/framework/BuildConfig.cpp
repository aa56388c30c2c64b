/*
 * Keeps one settings record per app store in a map and overlays it with what an XML text gives.
 * Both LoadConfig overloads start from InitData, then hand their text to ParseText, which passes
 * the parsed document to ParseXMLContent. Reading errors travel as exceptions from
 * StoreElementReader up to ParseText and as optional strings from there, so the callers just log
 * them. Nothing is rolled back on failure.
 */
#include "game/config/framework/BuildConfig.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/net/Xml.h"
#include "engine/resources/Resources.h"

namespace holdout {

namespace {

// Indexed by the numeric value of Store, so the order must follow the enumeration: KOREA_NIA is 2
// and sits at index 2.
constexpr std::string_view kStoreNames[] = {"GOOGLE", "CHINA_ANYSDK", "KOREA_NIA", "KOREA_TSTORE"};

// Fields not set here, such as isTapjoy and defaultLanguage, keep the initialisers of ConfigStore,
// false and 0.
ConfigStore DefaultStore() {
    ConfigStore store;
    store.bundleIdentifier = BuildConfig::DEFAULT_BUNDLE_IDENTIFER;
    store.bundleVersion = BuildConfig::DEFAULT_BUNDLE_VERSION;
    store.bundleVersionCode = BuildConfig::DEFAULT_BUNDLE_VERSION_CODE;
    store.buildName = BuildConfig::DEFAULT_BUILD_NAME;
    store.buildVersion = BuildConfig::DEFAULT_VERSION;
    store.isDebug = BuildConfig::DEFAULT_DEBUG;
    store.timeStamp = BuildConfig::DEFAULT_TIME_STAMP;
    return store;
}

// Reads the child elements of one "store" element in turn; the first that is missing or
// does not convert ends the reading with an error.
class StoreElementReader {
public:
    explicit StoreElementReader(const pugi::xml_node& storeNode) : storeNode(storeNode) {}

    std::string Text(const char* elementName) const {
        const pugi::xml_node element = storeNode.child(elementName);
        if (!element) {
            throw std::runtime_error(std::string("Element ") + elementName + " not found");
        }
        // An element that is present but empty gives an empty string, not an error, so text fields
        // may be blank.
        return element.text().get();
    }

    void Read(const char* elementName, std::string& field) const { field = Text(elementName); }

    void Read(const char* elementName, bool& field) const {
        if (!engine::text::TryParseBool(Text(elementName), field)) {
            throw std::runtime_error(std::string("Element ") + elementName + " is not True or False");
        }
    }

    void Read(const char* elementName, int32_t& field) const {
        if (!engine::text::TryParseInt32(Text(elementName), field)) {
            throw std::runtime_error(std::string("Element ") + elementName + " is not a 32-bit integer");
        }
    }

private:
    pugi::xml_node storeNode;
};

}  // namespace

std::string_view StoreName(Store store) {
    // A negative value wraps to a huge index, so it gives "Count" like anything past the last
    // name.
    const auto index = static_cast<size_t>(store);
    return index < std::size(kStoreNames) ? kStoreNames[index] : std::string_view("Count");
}

void BuildConfig::InitData() {
    dicConfigStore.clear();
    for (int store = 0; store < static_cast<int>(Store::Count); ++store) {
        dicConfigStore.emplace(std::string(StoreName(static_cast<Store>(store))), DefaultStore());
    }
    // Clearing the map left this pointer dangling, so it has to be set again. The loop has just
    // added GOOGLE, so find cannot miss, and map nodes stay put when further stores are added.
    currentConfigStore = &dicConfigStore.find(StoreName(Store::GOOGLE))->second;
}

void BuildConfig::LoadConfig(const engine::TextAsset* xmlFile) {
    InitData();
    if (!xmlFile) {
        return;
    }
    if (const std::optional<std::string> error = ParseText(xmlFile->text)) {
        engine::Log::Error(*error);
    }
}

void BuildConfig::LoadConfig(std::string_view filePath) {
    InitData();
    std::error_code missing;
    // With an error_code the test does not throw; a path that is absent or not a regular file
    // leaves the defaults without a log line.
    if (!std::filesystem::is_regular_file(std::filesystem::path(filePath), missing)) {
        return;
    }
    std::ifstream file{std::filesystem::path(filePath), std::ios::binary};
    std::ostringstream text;
    text << file.rdbuf();
    if (const std::optional<std::string> error = ParseText(text.str())) {
        engine::Log::Error("Fail to read configuration file: " + std::string(filePath));
        engine::Log::Error(*error);
    }
}

std::optional<std::string> BuildConfig::ParseText(std::string_view xmlText) {
    std::string error;
    const std::optional<pugi::xml_document> document = engine::xml::LoadDocument(xmlText, error);
    if (!document) {
        return error;
    }
    try {
        // Nodes are handles into the document, which therefore has to live until this call
        // returns.
        ParseXMLContent(*document);
    } catch (const std::exception& failure) {
        return std::string(failure.what());
    }
    return std::nullopt;
}

void BuildConfig::ParseXMLContent(const pugi::xml_document& xmlDoc) {
    for (const pugi::xml_node& storeNode : xmlDoc.document_element().children("store")) {
        const StoreElementReader element(storeNode);
        // The ID is read before the map is touched, so a store without one adds no entry.
        const std::string id = element.Text("ID");
        // A store of another name starts from nothing; a known one is changed in place.
        ConfigStore& store = dicConfigStore.try_emplace(id).first->second;
        // Elements are found by name, so their order in the XML does not matter; the order here
        // decides what a failure leaves behind. If is_debug is missing, the five fields before it
        // hold the new values, timeStamp and the later ones keep theirs, and further stores are
        // not read.
        element.Read("bundle_identifier", store.bundleIdentifier);
        element.Read("bundle_version", store.bundleVersion);
        element.Read("bundle_version_code", store.bundleVersionCode);
        element.Read("apk_name", store.buildName);
        element.Read("build_version", store.buildVersion);
        element.Read("is_debug", store.isDebug);
        element.Read("time_stamp", store.timeStamp);
        element.Read("is_goldspin", store.isGoldSpin);
        element.Read("is_rateinstore", store.isRateInStore);
        element.Read("linkrateinstore", store.linkRateInStore);
        element.Read("idfanpapefacebook", store.idFanpapeFacebook);
        element.Read("is_tapjoy", store.isTapjoy);
        element.Read("defaultlanguage", store.defaultLanguage);
        element.Read("ischoiselanguage", store.isChoiseLanguage);
    }
}

}  // namespace holdout
