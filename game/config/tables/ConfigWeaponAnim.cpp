/*
 * Loads the model and animation rows, indexes them by id and turns their plain number columns into
 * the vectors and quaternions that users read. Lookups return null while no index exists.
 */
#include "game/config/tables/ConfigWeaponAnim.h"

#include <memory>

namespace holdout {

template class GConfigDataTable<GunConfigRecord>;

namespace {

// Must run again whenever the number columns change, since the pose members are not linked to
// them.
void FillPoses(GunConfigRecord& row) {
    row.hlocalPosition = engine::Vector3(row.hpX, row.hpY, row.hpZ);
    row.hlocalRotation = engine::Quaternion::Euler(row.hrX, row.hrY, row.hrZ);
    row.hlocalScale = engine::Vector3(row.hsX, row.hsY, row.hsZ);
    row.glocalPosition = engine::Vector3(row.gpX, row.gpY, row.gpZ);
    row.glocalRotation = engine::Quaternion::Euler(row.grX, row.grY, row.grZ);
    row.glocalScale = engine::Vector3(row.gsX, row.gsY, row.gsZ);
}

}  // namespace

void ConfigWeaponAnim::OnDataLoaded() {
    RebuildIndexField<int32_t>("id");
    // Needs the editable list because the poses are written into the table's own rows.
    for (std::unique_ptr<GunConfigRecord>& row : editableRecords()) {
        FillPoses(*row);
    }
}

const GunConfigRecord* ConfigWeaponAnim::GetConfigGunByID(int32_t ID) const {
    return IsFieldIndexed("id") ? FindRecordByIndex("id", ID) : nullptr;
}

// The caller owns the list but not the rows it points to.
std::vector<const GunConfigRecord*> ConfigWeaponAnim::GetListRecord() const {
    std::vector<const GunConfigRecord*> list;
    list.reserve(records().size());
    for (const std::unique_ptr<GunConfigRecord>& row : records()) {
        list.push_back(row.get());
    }
    return list;
}

}  // namespace holdout
