#pragma once
// The comparison of the local and the cloud progress until it is built: it counts its shows.

#include "engine/core/GameObject.h"

namespace holdout {

class CompareDataEvent : public engine::Behaviour {
public:
    void ShowMe() { ++shows; }

    int shows = 0;
};

}  // namespace holdout
