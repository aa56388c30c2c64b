#pragma once
// The parsed condition of one transition: terms that must all hold for it to be taken.
//
// The text is split at ","; an "ExitTime<STATE>" term holds while the machine is in that
// state, a typed term "<type><variable><operator><value>" compares a variable with a
// constant. "<" and ">" are separators, so an operator cannot contain them: ">=" reads as "=".

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace holdout {

class AnimationVars;
class AnimationVarsLoader;
class AnimationTransitionsLoader;

// The kinds of condition term.
struct AnimationConditionData {
    virtual ~AnimationConditionData() = default;
};

// "Variable varName compared by operation with value", the variable on the left.
template <class T>
struct AnimationConditionDataType : AnimationConditionData {
    std::string varName;
    T value{};
    std::string operation;
};

struct AnimationConditionDataExitTime : AnimationConditionData {
    int stateID = 0;
    // Minus the transition's fade, so with a fade of 0 or more it holds whenever the state is current.
    float exitTime = 0.0f;
};

class AnimationConditions {
public:
    // Throws engine::FormatError "Format exception. Wrong condition !!!" for a typed term
    // without exactly four pieces; a term of another type word is left out.
    AnimationConditions(std::string_view condition, float fadeLength, const AnimationTransitionsLoader* owner);

    // All terms hold, in text order; no terms is always eligible. Throws for an undeclared
    // variable and, with "Invalid supported type !!!", for an operator outside the seven.
    bool isEligible(const AnimationVars& vars) const;
    int count() const { return static_cast<int>(animConditions.size()); }
    // Why a machine could not weigh the terms, or empty: an operator outside the seven, a
    // variable not declared with the term's type, an exit state the family does not hold.
    std::string Refusal(const AnimationVarsLoader& declared, const std::function<bool(int)>& isHeldState) const;
    void UnLoad() { animConditions.clear(); }

    // "=" and "==" equal, "!=", ">", ">=", "<", "<=" by the value's natural order (false
    // before true).
    static bool Compare(std::string_view operation, bool left, bool right);
    static bool Compare(std::string_view operation, int left, int right);
    static bool Compare(std::string_view operation, float left, float right);
    static bool Compare(std::string_view operation, std::string_view left, std::string_view right);

    std::vector<std::unique_ptr<AnimationConditionData>> animConditions;
    bool hasExitConditions = false;
    const AnimationTransitionsLoader* owner = nullptr;

private:
    void AddTerm(std::string_view piece, float fadeLength);
};

}  // namespace holdout
