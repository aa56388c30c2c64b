/*
 * Holds the single explicit instantiation of the gift position table's reader.
 */
#include "game/config/tables/ConfigGiftPosition.h"

namespace holdout {

template class GConfigDataTable<ConfigGiftPositionRecord>;

}  // namespace holdout
