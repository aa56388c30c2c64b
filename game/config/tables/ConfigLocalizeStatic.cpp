/*
 * Translates interface texts by their English wording, searching this table first and
 * configResourceString second. Where a step finds nothing, the text falls back to English.
 */
#include "game/config/tables/ConfigLocalizeStatic.h"

#include "engine/core/Text.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigResourceString.h"
#include "game/core/framework/ChosenLanguage.h"

namespace holdout {

void ConfigLocalizeStatic::OnDataLoaded() {
    PrepareTexts(*this);
    // Built last, over the rows as PrepareTexts leaves them.
    RebuildIndexField<std::string>("strKey");
}

const ResourceStringConfig* ConfigLocalizeStatic::GetConfigByTextE(std::string_view text) const {
    if (isEmpty()) {
        return nullptr;
    }
    // Only the searched text is lowered here, so a strKey must be in lower case to be found.
    return FindRecordByIndex("strKey", engine::text::ToLower(text));
}

std::string ConfigLocalizeStatic::GetCurLocalizeText(const std::string& curE) const {
    const std::optional<Country_Use_Lang> chosen = ChosenLanguage::Current();
    if (!chosen) {
        return curE;
    }
    const ResourceStringConfig* row = GetConfigByTextE(curE);
    const ConfigResourceString* texts = ConfigManager::instance().configResourceString.get();
    if (!row && texts) {
        row = texts->GetConfigByTextE(curE);
    }
    if (!row) {
        return curE;
    }
    const Country_Use_Lang lang = *chosen;
    // Returns the caller's own text, not the row's English, which may differ in letter case.
    if (lang == Country_Use_Lang::None || lang == Country_Use_Lang::US) {
        return curE;
    }
    const std::string* translated = row->InLanguage(lang);
    return translated ? *translated : row->English;
}

}  // namespace holdout
