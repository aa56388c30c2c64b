#pragma once
// The animation clips of one animation set.

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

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

// The table reader is compiled once, in AnimationData.cpp, not in every user.
extern template class GConfigDataTable<AnimationDataRecord>;

class AnimationData : public GConfigDataTable<AnimationDataRecord> {
public:
    AnimationData() : GConfigDataTable("AnimationData") {}

    // The first row of that id, or none.
    AnimationDataRecord* GetConfigGunByID(int32_t ID) const;
    // The first row of that name, or none.
    AnimationDataRecord* GetConfigGunByName(std::string_view name) const;
    // A new list of all rows in file order.
    std::vector<AnimationDataRecord*> GetListRecord() const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
