#pragma once
// A loading: numbered work steps, one a frame, that a scene change runs behind the cover.

#include "game/core/hub/GameTypes.h"

namespace holdout {

class LoadingManager;

enum class ProgressableStatus { Pending = 0, Running = 1, Finished = 2 };

// Anything the progress panel can follow.
class IProgressable {
public:
    virtual ~IProgressable() = default;
    virtual float GetProgress() = 0;
    virtual ProgressableStatus GetProgressStatus() = 0;
};

class Loading {
public:
    explicit Loading(LoadingManager* owner) : manager(owner) {}
    virtual ~Loading() = default;

    int currentStep() const { return current; }
    int numberLoadingSteps() const { return steps; }
    // Does the work of a step; the base only records it.
    virtual void Update(int step) { current = step; }
    // Battle loadings hold on their last step until the player is ready.
    virtual bool IsBattleLoading() const { return false; }

protected:
    void SetNumberLoadingSteps(int value) { steps = value; }
    LoadingManager* manager;

private:
    int current = 0;
    int steps = 100;
};

}  // namespace holdout
