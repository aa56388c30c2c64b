#pragma once
// One machine's variable values and its place in the family's states: the current and the
// previous state, the current clip's length and the time spent in the state.

#include <map>
#include <string>
#include <string_view>

namespace holdout {

class AnimationManager;
class AnimationVarsLoader;

class AnimationVars {
public:
    // Starts from the declared variables' first values, with no state.
    AnimationVars(AnimationManager* owner, const AnimationVarsLoader& declared);

    // Throws std::out_of_range for a name neither declared nor set.
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    // Adds the name when it is new.
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    bool ContainsVariable(std::string_view name) const;
    int count() const;

    // Clip positions of the current and the previous state; -1 when that is no valid state.
    int curAnimID() const { return AnimIDOf(curStateID); }
    int prevAnimID() const { return AnimIDOf(prevStateID); }

    // Rebinds to the owner with no state and both timers at 0; the values stay.
    void Reset(AnimationManager* newOwner);

    std::map<std::string, bool, std::less<>> boolVar;
    std::map<std::string, int, std::less<>> intVar;
    std::map<std::string, float, std::less<>> floatVar;
    AnimationManager* owner;
    int prevStateID = -1;
    int curStateID = -1;
    // Length of the current state's clip, seconds (0 without a clip).
    float curStateTime = 0.0f;
    // Time in the current state, seconds, scaled by the machine's speed factor.
    float curDeltaTime = 0.0f;

private:
    int AnimIDOf(int stateID) const;
};

}  // namespace holdout
