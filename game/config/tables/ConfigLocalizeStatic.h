#pragma once
// The fixed interface texts found by their English wording.

#include <string>
#include <string_view>

#include "game/config/framework/GConfigDataTable.h"
#include "game/config/tables/ResourceStringConfig.h"

namespace holdout {

class ConfigLocalizeStatic : public GConfigDataTable<ResourceStringConfig> {
public:
    ConfigLocalizeStatic() : GConfigDataTable("ConfigLocalizeStatic") {}

    // By wording, in any letter case; none when no row has it.
    const ResourceStringConfig* GetConfigByTextE(std::string_view text) const;
    // The player's language's wording of an English text, once the player has left the start
    // menu; the text as given before that, in English and when no text table has it.
    std::string GetCurLocalizeText(const std::string& curE) const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
