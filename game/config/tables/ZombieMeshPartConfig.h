/*
 * Holds a fixed table of 26 part combinations, each a row of flags telling which parts are present
 * and whether the variant is cached. The body is present in every row. The cache flag is set for
 * the whole figure and for the five rows that lose exactly one part, entries 1, 2, 4, 11 and 14.
 */
#pragma once
// The body-part combinations into which one zombie model can be cut; an entry's position is
// the model variant's number.

#include <vector>

#include "engine/core/GameObject.h"
#include "game/config/tables/CharactorPart.h"

namespace holdout {

// The data is static, so it can be read without an instance. Because a row's position is its
// number, rows may be appended, but inserting or moving one renumbers those after it. For example,
// entry 5 lacks the right hand and the right foot.
class ZombieMeshPartConfig : public engine::Behaviour {
public:
    // Every _Y name is plain true. The part in the name only labels the column for the reader, so
    // a row with two names in swapped places still compiles and silently describes other parts.
    static constexpr bool Body_Y = true;
    static constexpr bool Head_Y = true;
    static constexpr bool LeftFoot_Y = true;
    static constexpr bool LeftHand_Y = true;
    static constexpr bool RightFoot_Y = true;
    static constexpr bool RightHand_Y = true;
    // Every _N name is plain false and marks a part that the variant has lost.
    static constexpr bool Body_N = false;
    static constexpr bool Head_N = false;
    static constexpr bool LeftFoot_N = false;
    static constexpr bool LeftHand_N = false;
    static constexpr bool RightFoot_N = false;
    static constexpr bool RightHand_N = false;

    // In the order head, body, right hand, left hand, right foot, left foot, cache. Entries 22
    // and 23 repeat the parts of 15 and 16.
    static inline const std::vector<charactorPart> MechanicMeshPart{
        {Head_Y, Body_Y, RightHand_Y, LeftHand_Y, RightFoot_Y, LeftFoot_Y, true},
        {Head_Y, Body_Y, RightHand_Y, LeftHand_Y, RightFoot_N, LeftFoot_Y, true},
        {Head_Y, Body_Y, RightHand_Y, LeftHand_Y, RightFoot_Y, LeftFoot_N, true},
        {Head_Y, Body_Y, RightHand_Y, LeftHand_Y, RightFoot_N, LeftFoot_N, false},
        {Head_Y, Body_Y, RightHand_N, LeftHand_Y, RightFoot_Y, LeftFoot_Y, true},
        {Head_Y, Body_Y, RightHand_N, LeftHand_Y, RightFoot_N, LeftFoot_Y, false},
        {Head_Y, Body_Y, RightHand_N, LeftHand_Y, RightFoot_Y, LeftFoot_N, false},
        {Head_Y, Body_Y, RightHand_N, LeftHand_Y, RightFoot_N, LeftFoot_N, false},
        {Head_Y, Body_Y, RightHand_Y, LeftHand_N, RightFoot_N, LeftFoot_Y, false},
        {Head_Y, Body_Y, RightHand_Y, LeftHand_N, RightFoot_Y, LeftFoot_N, false},
        {Head_Y, Body_Y, RightHand_Y, LeftHand_N, RightFoot_N, LeftFoot_N, false},
        {Head_Y, Body_Y, RightHand_Y, LeftHand_N, RightFoot_Y, LeftFoot_Y, true},
        {Head_Y, Body_Y, RightHand_N, LeftHand_N, RightFoot_N, LeftFoot_Y, false},
        {Head_Y, Body_Y, RightHand_N, LeftHand_N, RightFoot_Y, LeftFoot_N, false},
        {Head_N, Body_Y, RightHand_Y, LeftHand_Y, RightFoot_Y, LeftFoot_Y, true},
        {Head_N, Body_Y, RightHand_Y, LeftHand_Y, RightFoot_N, LeftFoot_Y, false},
        {Head_N, Body_Y, RightHand_Y, LeftHand_Y, RightFoot_Y, LeftFoot_N, false},
        {Head_N, Body_Y, RightHand_Y, LeftHand_Y, RightFoot_N, LeftFoot_N, false},
        {Head_N, Body_Y, RightHand_N, LeftHand_Y, RightFoot_Y, LeftFoot_Y, false},
        {Head_N, Body_Y, RightHand_N, LeftHand_Y, RightFoot_N, LeftFoot_Y, false},
        {Head_N, Body_Y, RightHand_N, LeftHand_Y, RightFoot_Y, LeftFoot_N, false},
        {Head_N, Body_Y, RightHand_Y, LeftHand_N, RightFoot_Y, LeftFoot_Y, false},
        {Head_N, Body_Y, RightHand_Y, LeftHand_Y, RightFoot_N, LeftFoot_Y, false},
        {Head_N, Body_Y, RightHand_Y, LeftHand_Y, RightFoot_Y, LeftFoot_N, false},
        {Head_N, Body_Y, RightHand_N, LeftHand_N, RightFoot_Y, LeftFoot_Y, false},
        {Head_Y, Body_Y, RightHand_N, LeftHand_N, RightFoot_Y, LeftFoot_Y, false},
    };
};

}  // namespace holdout
