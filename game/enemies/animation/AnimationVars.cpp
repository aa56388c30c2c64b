/*
 * Keeps one machine's named variables in three separate maps, for bool, int and float, along with
 * its current and previous state. The constructor copies the declared starting values, so later
 * writes touch this machine alone. Reads and writes go through two shared templates that differ on
 * an unknown name: Read throws, Write adds it. Clip positions are looked up through the owner's
 * state list.
 */
#include "game/enemies/animation/AnimationVars.h"

#include <stdexcept>

#include "game/enemies/animation/AnimationLoader.h"
#include "game/enemies/animation/AnimationManager.h"

namespace holdout {

namespace {

template <class Map>
const typename Map::mapped_type& Read(const Map& map, std::string_view name) {
    // The maps compare with std::less<>, so the lookup takes the string_view as it is and builds
    // no std::string.
    const auto found = map.find(name);
    if (found == map.end()) {
        throw std::out_of_range("animation variable \"" + std::string(name) + "\" is neither declared nor set");
    }
    return found->second;
}

template <class Map>
void Write(Map& map, std::string_view name, const typename Map::mapped_type& value) {
    const auto found = map.find(name);
    if (found == map.end()) {
        // A key string is built only here, for a new name; later writes to it just replace the
        // value.
        map.emplace(std::string(name), value);
    } else {
        found->second = value;
    }
}

}  // namespace

AnimationVars::AnimationVars(AnimationManager* owner, const AnimationVarsLoader& declared) : owner(owner) {
    if (declared.boolVar) {
        boolVar = *declared.boolVar;
    }
    if (declared.intVar) {
        intVar = *declared.intVar;
    }
    if (declared.floatVar) {
        floatVar = *declared.floatVar;
    }
}

bool AnimationVars::GetBool(std::string_view name) const { return Read(boolVar, name); }
int AnimationVars::GetInteger(std::string_view name) const { return Read(intVar, name); }
float AnimationVars::GetFloat(std::string_view name) const { return Read(floatVar, name); }
void AnimationVars::SetBool(std::string_view name, bool value) { Write(boolVar, name, value); }
void AnimationVars::SetInteger(std::string_view name, int value) { Write(intVar, name, value); }
void AnimationVars::SetFloat(std::string_view name, float value) { Write(floatVar, name, value); }

bool AnimationVars::ContainsVariable(std::string_view name) const {
    return boolVar.contains(name) || intVar.contains(name) || floatVar.contains(name);
}

// A name held in two of the maps counts twice, since each type has its own names.
int AnimationVars::count() const { return static_cast<int>(boolVar.size() + intVar.size() + floatVar.size()); }

void AnimationVars::Reset(AnimationManager* newOwner) {
    owner = newOwner;
    prevStateID = -1;
    curStateID = -1;
    curStateTime = 0.0f;
    curDeltaTime = 0.0f;
}

int AnimationVars::AnimIDOf(int stateID) const {
    const std::vector<AnimationStateData>* states = owner ? owner->stateData() : nullptr;
    // Covers a missing owner, a family without states, and the -1 that stands for no state, before
    // the id is used as an index.
    if (!states || stateID < 0 || stateID >= static_cast<int>(states->size())) {
        return -1;
    }
    return (*states)[static_cast<size_t>(stateID)].animID;
}

}  // namespace holdout
