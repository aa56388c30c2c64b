#include "game/enemies/animation/AnimationManager.h"

namespace holdout {

AnimationManager::AnimationManager(AnimGlobalState family, engine::GameObject* owner)
    : globalSate(family), owner(owner) {}

void AnimationManager::Reset(AnimGlobalState family, engine::GameObject* newOwner) {
    globalSate = family;
    owner = newOwner;
    isDeactivated = false;
    isSetDefaultState = false;
    curAnimSpeed = 1.0f;
}

void AnimationManager::Deactive() {
    isDeactivated = true;
    intVar.clear();
    floatVar.clear();
}

void AnimationManager::InitAppearState(AnimAppearType apType) {
    appearState = apType;
    isSetDefaultState = true;
}

int AnimationManager::GetInteger(const std::string& name) const {
    const auto found = intVar.find(name);
    return found == intVar.end() ? 0 : found->second;
}

float AnimationManager::GetFloat(const std::string& name) const {
    const auto found = floatVar.find(name);
    return found == floatVar.end() ? 0.0f : found->second;
}

}  // namespace holdout
