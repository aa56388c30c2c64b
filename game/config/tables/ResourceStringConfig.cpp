/*
 * Picks the column of a text row that matches a language code.
 */
#include "game/config/tables/ResourceStringConfig.h"

namespace holdout {

template class GConfigDataTable<ResourceStringConfig>;

// The pointer refers to the row's own string, so it must not outlive the row. A translation left
// blank gives a pointer to an empty string, not null, so callers have two cases to check.
const std::string* ResourceStringConfig::InLanguage(Country_Use_Lang lang) const {
    switch (lang) {
        case Country_Use_Lang::DE: return &German;
        case Country_Use_Lang::FR: return &French;
        case Country_Use_Lang::IT: return &Italian;
        case Country_Use_Lang::ES: return &Spanish;
        case Country_Use_Lang::RU: return &Russian;
        case Country_Use_Lang::KR: return &Korean;
        case Country_Use_Lang::JP: return &Japanese;
        case Country_Use_Lang::TH: return &Thai;
        case Country_Use_Lang::VN: return &Vietnamese;
        case Country_Use_Lang::CNS: return &SChinese;
        case Country_Use_Lang::CNT: return &TChinese;
        case Country_Use_Lang::BRA_POR: return &Portuguese;
        case Country_Use_Lang::TUR: return &Turkish;
        default: return nullptr;
    }
}

}  // namespace holdout
