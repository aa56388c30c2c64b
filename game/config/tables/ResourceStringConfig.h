#pragma once
// One translated text: its id and its wording in each language.

#include <array>
#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"
#include "game/core/framework/ChosenLanguage.h"

namespace holdout {

// Read by ConfigResourceString and ConfigLocalizeStatic.
struct ResourceStringConfig {
    int32_t id = 0;
    std::string English;
    std::string German;
    std::string Russian;
    std::string French;
    std::string Italian;
    std::string Japanese;
    std::string TChinese;
    std::string SChinese;
    std::string Spanish;
    std::string Thai;
    std::string Korean;
    std::string Vietnamese;
    std::string Portuguese;
    std::string Turkish;
    std::string strKey;  // English in lower case, set after loading

    // The translation into that language; none for None, US and values outside the languages,
    // which the callers show in English or as given.
    const std::string* InLanguage(Country_Use_Lang lang) const;
    // English first, then the other columns in file order.
    std::array<std::string*, 14> Languages() {
        return {&English,  &German,  &Russian, &French, &Italian,    &Japanese,   &TChinese,
                &SChinese, &Spanish, &Thai,    &Korean, &Vietnamese, &Portuguese, &Turkish};
    }

    static constexpr auto Columns() {
        using R = ResourceStringConfig;
        return std::tuple{
            Column("id", &R::id),
            Column("English", &R::English),
            Column("German", &R::German),
            Column("Russian", &R::Russian),
            Column("French", &R::French),
            Column("Italian", &R::Italian),
            Column("Japanese", &R::Japanese),
            Column("TChinese", &R::TChinese),
            Column("SChinese", &R::SChinese),
            Column("Spanish", &R::Spanish),
            Column("Thai", &R::Thai),
            Column("Korean", &R::Korean),
            Column("Vietnamese", &R::Vietnamese),
            Column("Portuguese", &R::Portuguese),
            Column("Turkish", &R::Turkish),
            NotRead("strKey", &R::strKey),
        };
    }
};

// The table reader is compiled once, in ResourceStringConfig.cpp, not in every user.
extern template class GConfigDataTable<ResourceStringConfig>;

}  // namespace holdout
