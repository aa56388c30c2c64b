#pragma once
// The currency of a price column: 2 is the earned currency (gameMoney, cash); the tables'
// other value, 1, is the second currency (payMoney, gold).

#include <cstdint>

namespace holdout {

enum class PriceType : int32_t {
    Unknown = -1,
    PriceTypePay = 1,
    PriceTypeGame = 2,
};

}  // namespace holdout
