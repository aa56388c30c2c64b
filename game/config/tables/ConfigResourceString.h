#pragma once
// The texts found by id or by their English wording.

#include "game/config/framework/GConfigDataTable.h"
#include "game/config/tables/ResourceStringConfig.h"

namespace holdout {

class ConfigResourceString : public GConfigDataTable<ResourceStringConfig> {
public:
    ConfigResourceString() : GConfigDataTable("ConfigResourceString") {}
};

}  // namespace holdout
