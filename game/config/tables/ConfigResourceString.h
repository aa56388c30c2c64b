#pragma once
// The texts found by id or by their English wording.

#include <string_view>

#include "game/config/framework/GConfigDataTable.h"
#include "game/config/tables/ResourceStringConfig.h"

namespace holdout {

class ConfigResourceString : public GConfigDataTable<ResourceStringConfig> {
public:
    ConfigResourceString() : GConfigDataTable("ConfigResourceString") {}

    // By wording, in any letter case; none when no row has it.
    const ResourceStringConfig* GetConfigByTextE(std::string_view text) const;
    const ResourceStringConfig* GetConfigByID(int32_t id) const;

protected:
    void OnDataLoaded() override;
};

// Turns the two characters "\n" of every cell into a line break, since a cell cannot hold
// one, then sets every row's search key: its English wording in lower case.
void PrepareTexts(GConfigDataTable<ResourceStringConfig>& table);

}  // namespace holdout
