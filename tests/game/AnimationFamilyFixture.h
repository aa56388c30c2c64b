/*
 * Registers small animation families with engine::Resources, which is the state these helpers
 * share with the code under test. ProvideTestWalkFamily builds each file's text with Table and
 * passes it to ProvideText, then registers the clips through ProvideClip, which gets its curves
 * from MovingClip. The rows are linked by number: transitions name states, states name clip
 * positions, and clip rows name the provided files, so a renumbering in one list must be carried
 * through the others. Call it before the loader reads the family.
 */
#pragma once
// Animation families written in the test: the family files and clips are provided in
// memory under the shipped paths, so the loader and the machines read them as they read
// the game's own.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../engine/EngineFixture.h"
#include "engine/anim/AnimationClip.h"
#include "engine/resources/Resources.h"

namespace holdout::testing {

// The asset is named after the last part of its path: "Config/Animation/Walk_States" gives
// "Walk_States". A path without a slash is kept whole, because npos + 1 wraps to 0.
inline void ProvideText(const std::string& path, std::string text) {
    auto asset = std::make_shared<engine::TextAsset>();
    asset->name = path.substr(path.rfind('/') + 1);
    asset->text = std::move(text);
    engine::Resources::Provide<engine::TextAsset>(path, asset);
}

// A clip of that length that moves its object's x from 0 to 1.
inline std::shared_ptr<engine::AnimationClip> MovingClip(const std::string& name, float seconds) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    engine::AnimationCurve curve;
    curve.AddKey(0.0f, 0.0f);
    // The length must be above 0, or both keys would fall on the same time.
    curve.AddKey(seconds, 1.0f);
    // The empty path addresses the animated object itself and not a child of it.
    clip->SetCurve("", engine::AnimatedProperty::LocalPositionX, curve);
    return clip;
}

// The file is given as a clip row's fileName column writes it: "T/Idle" is registered as
// "Zombies/Animation/T/Idle".
inline void ProvideClip(const std::string& file, float seconds) {
    engine::Resources::Provide<engine::AnimationClip>("Zombies/Animation/" + file, MovingClip(file, seconds));
}

// Speed has to stay, since the loader warns when that float is not declared. ActionSkill is not
// among these, so conditions written against this list cannot use it.
inline const char* kTestVariables =
    "name\ttype\n"
    "Speed\tfloat\n"
    "ActionStrength\tfloat\n"
    "CurrentStatus\tint\n"
    "AttackType\tint\n"
    "Ready\tbool\n";

// One row a line: the header, then the rows joined by newlines.
inline std::string Table(const std::string& header, const std::vector<std::string>& rows) {
    // The last row gets its newline too, and an empty row list gives the header alone, which loads
    // as a family without entries.
    std::string text = header + "\n";
    for (const std::string& row : rows) {
        text += row + "\n";
    }
    return text;
}

// The rows below are plain text in this column order, so a change to a header has to be made in
// its rows as well.
inline const std::string kClipHeader = "id\tname\tfileName\twrapMode\tlayer";
inline const std::string kStateHeader = "id\tname\tanimID\ttype";
inline const std::string kTransitionHeader = "id\tsourceStateID\tdestStateID\tcondition\tplayMode\tfadeLength";

// The Walk family of the machine tests. Clip positions 7 to 17 fill the gap up to the
// guarded position 18.
inline void ProvideTestWalkFamily() {
    ProvideText("Config/Animation/Variables", kTestVariables);
    std::vector<std::string> clips = {
        "0\tIdle\tT/Idle\tLoop\t0",     "1\tWalk\tT/Walk\tLoop\t0",     "2\tAttack\tT/Attack\tOnce\t0",
        "3\tHit\tT/Hit\tOnce\t0",       "4\tDead\tT/Dead\tOnce\t0",     "5\tChange\tT/Change\tOnce\t0",
        "6\tAppear\tT/Appear\tOnce\t0",
    };
    // States find clips by position, so the eleven fillers make row 18 land at index 18. They
    // share the Idle file and need no clips of their own.
    for (int position = 7; position < 18; ++position) {
        clips.push_back(std::to_string(position) + "\tFill" + std::to_string(position) + "\tT/Idle\tLoop\t0");
    }
    clips.push_back("18\tGuarded\tT/Guarded\tOnce\t0");
    ProvideText("Config/Animation/Walk_Animations", Table(kClipHeader, clips));
    // State ids and clip positions are separate numbers: state 7 plays clip 18, while states 8 and
    // 9 play clips 0 and 4 again under ids of their own.
    ProvideText("Config/Animation/Walk_States",
                Table(kStateHeader, {"0\tIdle\t0\tNone", "1\tWalk\t1\tMove|3", "2\tAttack.LeftHandDown\t2\tAttack|0.5",
                                     "3\tHit\t3\tBeHit", "4\tDead\t4\tDead", "5\tChange\t5\tChangeState",
                                     "6\tJumpLeft\t6\tAppearJumpLeft", "7\tGuarded\t18\tNone", "8\tIdleAgain\t0\tNone",
                                     "9\tDeadToo\t4\tDead"}));
    // Ids must follow the rows' places, since the loader refuses a transition that stands
    // elsewhere. Rows 0 and 1 start from any state. With CurrentStatus 4 in state 0 both row 1 (to
    // state 3) and row 11 (to state 2) are met, so that pair depends on which transition is tried
    // first.
    ProvideText("Config/Animation/Walk_Transitions",
                Table(kTransitionHeader, {
                                             "0\t-1\t4\t<int><CurrentStatus><=><5>\tCrossFade\t0.1",
                                             "1\t-1\t3\t<int><CurrentStatus><=><4>\tCrossFade\t0.1",
                                             "2\t0\t1\t<int><CurrentStatus><=><2>\tCrossFade\t0.2",
                                             "3\t0\t2\t<int><CurrentStatus><=><3>\tCrossFade\t0.2",
                                             "4\t2\t0\tExitTime<2>\tCrossFade\t0.2",
                                             "5\t3\t0\tExitTime<3>\tCrossFade\t0.2",
                                             "6\t0\t7\t<int><CurrentStatus><=><7>\tPlay\t0",
                                             "7\t7\t0\t<int><CurrentStatus><=><1>\tCrossFade\t0.1",
                                             "8\t0\t8\t<int><CurrentStatus><=><8>\tCrossFade\t0.1",
                                             "9\t1\t0\t<int><CurrentStatus><=><1>\tBlend\t0.2",
                                             "10\t0\t5\t<int><CurrentStatus><=><6>\tCrossFade\t0.1",
                                             "11\t0\t2\t<int><CurrentStatus><=><4>\tCrossFade\t0.1",
                                         }));
    // These eight clips serve all nineteen clip rows. A file named in a row but left out here
    // would be logged and its row kept without a clip.
    ProvideClip("T/Idle", 1.0f);
    ProvideClip("T/Walk", 1.0f);
    ProvideClip("T/Attack", 2.0f);
    ProvideClip("T/Hit", 1.0f);
    ProvideClip("T/Dead", 3.0f);
    ProvideClip("T/Change", 1.5f);
    ProvideClip("T/Appear", 0.8f);
    ProvideClip("T/Guarded", 1.0f);
}

}  // namespace holdout::testing
