/*
 * Carries a table load from path to asset to text to records, throwing on missing input at each
 * stage. A plain load replaces the records and calls OnDataLoaded at once. After BeginLoadAppend,
 * texts add up and that call waits for EndLoadAppend.
 */
#include "game/config/framework/GConfigDataTable.h"

#include <stdexcept>

namespace holdout::configindex {

void ThrowIndexNotFound(std::string_view prefix, std::string_view indexName) {
    throw engine::InvalidOperationError(std::string(prefix) + std::string(indexName));
}

}  // namespace holdout::configindex

namespace holdout {

void ConfigDataTableBase::LoadFromAssetPath(std::string_view path) {
    if (path.empty()) {
        throw std::invalid_argument("Asset path is null or empty");
    }
    // This shared pointer keeps the asset alive past the Unload below, until its text is read.
    const std::shared_ptr<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(path);
    // A table reads its text once: the resource cache need not keep it.
    engine::Resources::Unload(path);
    LoadFromAsset(asset.get());
}

void ConfigDataTableBase::LoadFromAsset(const engine::TextAsset* asset) {
    if (!asset) {
        throw std::invalid_argument("Asset data is invalid");
    }
    LoadFromString(asset->text);
}

void ConfigDataTableBase::LoadFromString(std::string_view content) {
    if (content.empty()) {
        throw std::invalid_argument("Content is null or empty");
    }
    // Clearing comes before reading, so a reload that throws leaves the table empty and not
    // loaded.
    if (!appendLoading && loaded) {
        Clear();
    }
    AppendRecords(content);
    if (!appendLoading) {
        loaded = true;
        OnDataLoaded();
    }
}

void ConfigDataTableBase::EndLoadAppend() {
    if (!appendLoading) {
        return;
    }
    loaded = true;
    OnDataLoaded();
    appendLoading = false;
}

}  // namespace holdout
