#pragma once
// The gifts a wave may drop.

namespace holdout {

enum class eGift { GiftPrefab = 0 };

class Gift {
public:
    // Gifts are dropped by the zombies themselves: a wave's own gifts make nothing.
    static void CreateGift(eGift /*kind*/) {}
};

}  // namespace holdout
