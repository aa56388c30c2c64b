#pragma once
// The animation clips of one animation set.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct AnimationDataRecord {
    int32_t id = 0;
    std::string name;  // clip key
    std::string fileName;  // clip resource name
    std::string wrapMode;
    int32_t layer = 0;

    static constexpr bool skipsCommentLines = true;

    static constexpr auto Columns() {
        using R = AnimationDataRecord;
        return std::tuple{
            Column("id", &R::id),
            Column("name", &R::name),
            Column("fileName", &R::fileName),
            Column("wrapMode", &R::wrapMode),
            Column("layer", &R::layer),
        };
    }
};

class AnimationData : public GConfigDataTable<AnimationDataRecord> {
public:
    AnimationData() : GConfigDataTable("AnimationData") {}
};

}  // namespace holdout
