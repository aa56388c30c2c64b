#pragma once
// The hit points of fences.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct FenceConfig {
    int32_t idFence = 0;
    int32_t HP = 0;

    static constexpr auto Columns() {
        using R = FenceConfig;
        return std::tuple{
            Column("idFence", &R::idFence),
            Column("HP", &R::HP),
        };
    }
};

// The table reader is compiled once, in ConfigFence.cpp, not in every user.
extern template class GConfigDataTable<FenceConfig>;

// Declared for completeness: the registry has no slot for it and nothing reads it.
class ConfigFence : public GConfigDataTable<FenceConfig> {
public:
    ConfigFence() : GConfigDataTable("ConfigFence") {}

    // Null for a fence without a row.
    const FenceConfig* GetFenceBygId(int32_t idFence) const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
