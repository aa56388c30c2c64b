#include "game/config/tables/ConfigSceneRotate.h"

namespace holdout {

template class GConfigDataTable<ConfigSceneRotateRecord>;

void ConfigSceneRotate::OnDataLoaded() { RebuildIndexField<uint16_t>("IDScene"); }

const ConfigSceneRotateRecord* ConfigSceneRotate::GetConfigSceneRotateRecordByIDScene(uint16_t IDScene) const {
    return IsFieldIndexed("IDScene") ? FindRecordByIndex("IDScene", IDScene) : nullptr;
}

}  // namespace holdout
