#include "game/config/framework/GConfigDataTable.h"

namespace holdout::configindex {

void ThrowIndexNotFound(std::string_view prefix, std::string_view indexName) {
    throw engine::InvalidOperationError(std::string(prefix) + std::string(indexName));
}

}  // namespace holdout::configindex
