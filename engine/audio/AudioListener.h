#pragma once
// The ears of the scene. Sounds play whether or not one exists; its volume scales them all.

#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    static float volume();
    static void SetVolume(float value);  // 0 to 1, heard at once
};

}  // namespace engine
