#include "game/config/tables/ConfigResourceString.h"

#include "engine/core/Text.h"

namespace holdout {

void SetTextKeys(GConfigDataTable<ResourceStringConfig>& table) {
    for (ResourceStringConfig& row : table) {
        row.strKey = engine::text::ToLower(row.English);
    }
}

void ConfigResourceString::OnDataLoaded() {
    SetTextKeys(*this);
    RebuildIndexField<std::string>("strKey");
    RebuildIndexField<int32_t>("id");
}

const ResourceStringConfig* ConfigResourceString::GetConfigByTextE(std::string_view text) const {
    if (isEmpty()) {
        return nullptr;
    }
    return FindRecordByIndex("strKey", engine::text::ToLower(text));
}

const ResourceStringConfig* ConfigResourceString::GetConfigByID(int32_t id) const {
    if (isEmpty()) {
        return nullptr;
    }
    return FindRecordByIndex("id", id);
}

}  // namespace holdout
