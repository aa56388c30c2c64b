/*
 * Holds only the reader's instantiation; this table adds no field index.
 */
#include "game/config/tables/ConfigPayment.h"

namespace holdout {

template class GConfigDataTable<PaymentConfig>;

}  // namespace holdout
