#include "game/config/tables/ConfigResourceString.h"

#include "engine/core/Text.h"

namespace holdout {

void PrepareTexts(GConfigDataTable<ResourceStringConfig>& table) {
    for (ResourceStringConfig& row : table) {
        for (std::string* text : row.Languages()) {
            if (text->find("\\n") != std::string::npos) {
                *text = engine::text::Replace(*text, "\\n", "\n");
            }
        }
        row.strKey = engine::text::ToLower(row.English);
    }
}

void ConfigResourceString::OnDataLoaded() {
    PrepareTexts(*this);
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
