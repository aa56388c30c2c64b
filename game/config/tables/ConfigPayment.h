#pragma once
// The shop offers, with their amounts and prices per store.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct PaymentConfig {
    uint8_t index = 0;  // row number, from 1
    int32_t value = 0;
    int32_t oldValue = 0;  // former amount; 0 for none
    uint8_t typeA = 0;  // item id
    float Price = 0.0f;
    uint8_t priceType = 0;  // 0 real money, 1 payMoney, 2 gameMoney
    int16_t paymentIdx = 0;  // the real-money product
    int16_t bonus = 0;  // percent
    std::string icon;
    uint8_t tagIndex = 0;  // shop tab
    uint8_t idText = 0;  // text id of the name
    int32_t iOSValue = 0;
    float iOSPrice = 0.0f;
    int16_t iOSBonus = 0;
    int32_t wp8Value = 0;
    float wp8Price = 0.0f;
    int16_t wp8Bonus = 0;
    std::string nIAID;
    int32_t nIAValue = 0;
    int32_t nIAPrice = 0;
    int16_t nIABonus = 0;

    static constexpr auto Columns() {
        using R = PaymentConfig;
        return std::tuple{
            Column("index", &R::index),
            Column("value", &R::value),
            Column("oldValue", &R::oldValue),
            Column("typeA", &R::typeA),
            Column("Price", &R::Price),
            Column("priceType", &R::priceType),
            Column("paymentIdx", &R::paymentIdx),
            Column("bonus", &R::bonus),
            Column("icon", &R::icon),
            Column("tagIndex", &R::tagIndex),
            Column("idText", &R::idText),
            Column("iOSValue", &R::iOSValue),
            Column("iOSPrice", &R::iOSPrice),
            Column("iOSBonus", &R::iOSBonus),
            Column("wp8Value", &R::wp8Value),
            Column("wp8Price", &R::wp8Price),
            Column("wp8Bonus", &R::wp8Bonus),
            Column("nIAID", &R::nIAID),
            Column("nIAValue", &R::nIAValue),
            Column("nIAPrice", &R::nIAPrice),
            Column("nIABonus", &R::nIABonus),
        };
    }
};

// The table reader is compiled once, in ConfigPayment.cpp, not in every user.
extern template class GConfigDataTable<PaymentConfig>;

class ConfigPayment : public GConfigDataTable<PaymentConfig> {
public:
    ConfigPayment() : GConfigDataTable("ConfigPayment") {}
};

}  // namespace holdout
