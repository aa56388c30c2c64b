#pragma once
// Which of the six sub-meshes of a zombie model one variant keeps: the body-part sets that
// the part table lists and the mesh cutter applies.

namespace holdout {

struct charactorPart {
    bool Head = true;
    bool Body = true;
    bool RightHand = true;
    bool LeftHand = true;
    bool RightFoot = true;
    bool LeftFoot = true;
    // Built in advance rather than on the first cut.
    bool cache = false;

    constexpr charactorPart() = default;
    constexpr charactorPart(bool head, bool body, bool rightHand, bool leftHand, bool rightFoot, bool leftFoot,
                            bool cached)
        : Head(head), Body(body), RightHand(rightHand), LeftHand(leftHand), RightFoot(rightFoot), LeftFoot(leftFoot),
          cache(cached) {}
};

}  // namespace holdout
