#pragma once
// The fixed interface texts found by their English wording.

#include "game/config/framework/GConfigDataTable.h"
#include "game/config/tables/ResourceStringConfig.h"

namespace holdout {

class ConfigLocalizeStatic : public GConfigDataTable<ResourceStringConfig> {
public:
    ConfigLocalizeStatic() : GConfigDataTable("ConfigLocalizeStatic") {}
};

}  // namespace holdout
