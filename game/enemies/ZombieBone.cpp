/*
 * Turns a body part value into the slash-separated path of its bone. The paths are built once, on
 * the first lookup, by extending each parent's path with one more bone name, and kept in a map
 * that later lookups only read. The trunk and head are filled in directly, while one helper fills
 * in both the left and right limbs.
 */
#include "game/enemies/ZombieBone.h"

#include <map>
#include <string_view>

namespace holdout {

namespace {

using B = BonePartName;

constexpr std::string_view kRoot = "Bip001";
constexpr std::string_view kPelvis = "Bip001/Bip001 Pelvis";
constexpr std::string_view kSpine = "Bip001/Bip001 Pelvis/Bip001 Spine";
constexpr std::string_view kNeck = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Neck";

std::string Join(std::string_view base, std::string_view rest) { return std::string(base) + "/" + std::string(rest); }

// One side's arm and leg; side is "L" or "R".
void AddSide(std::map<B, std::string>& bones, std::string_view side, B upperArm, B foreArm, B hand, B thumb,
             B thumbCenter, B thumbTop, B palm, B palmCenter, B palmTop, B thigh, B knee, B ankle, B toe, B toeTop) {
    const std::string prefix = "Bip001 " + std::string(side) + " ";
    const std::string arm = Join(Join(kNeck, prefix + "Clavicle"), prefix + "UpperArm");
    const std::string fore = Join(arm, prefix + "Forearm");
    const std::string handPath = Join(fore, prefix + "Hand");
    bones[upperArm] = arm;
    bones[foreArm] = fore;
    bones[hand] = handPath;
    // Finger0 is a link in the thumb's path but has no part of its own, so the thumb starts one
    // bone further down.
    const std::string finger0 = Join(handPath, prefix + "Finger0");
    bones[thumb] = Join(finger0, prefix + "Finger01");
    bones[thumbCenter] = Join(bones[thumb], prefix + "Finger02");
    bones[thumbTop] = Join(bones[thumbCenter], prefix + "Finger0Nub");
    bones[palm] = Join(handPath, prefix + "Finger1");
    bones[palmCenter] = Join(bones[palm], prefix + "Finger11");
    bones[palmTop] = Join(bones[palmCenter], prefix + "Finger12");
    // The legs hang from the spine bone, not the pelvis: the left knee becomes "Bip001/Bip001
    // Pelvis/Bip001 Spine/Bip001 L Thigh/Bip001 L Calf".
    bones[thigh] = Join(kSpine, prefix + "Thigh");
    bones[knee] = Join(bones[thigh], prefix + "Calf");
    bones[ankle] = Join(bones[knee], prefix + "Foot");
    bones[toe] = Join(bones[ankle], prefix + "Toe0");
    bones[toeTop] = Join(bones[toe], prefix + "Toe0Nub");
}

const std::map<B, std::string>& ListBone() {
    static const std::map<B, std::string> bones = [] {
        std::map<B, std::string> list;
        list[B::Root] = kRoot;
        list[B::Pelvis] = kPelvis;
        list[B::AbdominalLowCenter] = kSpine;
        list[B::AbdominalCenter] = Join(kSpine, "Bip001 Spine1");
        // Parents must be filled in before their children, since operator[] on a missing part
        // would insert an empty path and the child's would then start with "/".
        list[B::BackCenter] = Join(list[B::AbdominalCenter], "Bip001 Spine2");
        list[B::StockCenter] = kNeck;
        list[B::Head] = Join(kNeck, "Bip001 Head");
        list[B::HeadTop] = Join(list[B::Head], "Bip001 HeadNub");
        AddSide(list, "L", B::UpperArmLeft, B::ForeArmLeft, B::LeftHand, B::FingerthumbLeftHand,
                B::FingerthumbCenterLeftHand, B::FingerthumbTopLeftHand, B::PalmLeftHand, B::PalmCenterLeftHand,
                B::PalmTopLeftHand, B::ThighLeft, B::KneeLeft, B::AnkleLeft, B::ToeLeft, B::ToeTopLeft);
        AddSide(list, "R", B::UpperArmRight, B::ForeArmRight, B::RightHand, B::FingerthumbRightHand,
                B::FingerthumbCenterRightHand, B::FingerthumbTopRightHand, B::PalmRightHand, B::PalmCenterRightHand,
                B::PalmTopRightHand, B::ThighRight, B::KneeRight, B::AnkleRight, B::ToeRight, B::ToeTopRight);
        return list;
    }();
    return bones;
}

}  // namespace

const std::string& ZombieBone::GetNameByBonePartName(BonePartName name) {
    // Both this string and the map are static, so the returned reference stays valid after the
    // call.
    static const std::string none;
    const auto& bones = ListBone();
    const auto found = bones.find(name);
    return found == bones.end() ? none : found->second;
}

}  // namespace holdout
