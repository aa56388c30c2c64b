/*
 * Keeps a process-wide table of object names, filled as each object wakes: the first of a name is
 * registered and survives scene loads, a later one is destroyed at once. Names stay taken until
 * Clear or an engine reset empties the table.
 */
#include "game/core/framework/GlobalData.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace holdout {

std::map<std::string, engine::Ref<engine::GameObject>>& GlobalData::cache() {
    static std::map<std::string, engine::Ref<engine::GameObject>> registered;
    static bool hooked = false;
    if (!hooked) {
        // The flag outlives resets, so the hook is added just once.
        hooked = true;
        engine::Application::AddHook(engine::FramePhase::Reset, "GlobalData", [] { registered.clear(); });
    }
    return registered;
}

void GlobalData::Awake() {
    engine::DontDestroyOnLoad(&gameObject());
    const std::string& objectName = gameObject().name();
    // An entry whose object died by other means still holds its name, until Clear.
    if (cache().contains(objectName)) {
        engine::Log::Warning("Object [" + objectName + "] exists. Destroy new one");
        engine::Object::DestroyImmediate(&gameObject());
        // This component went with its object, so nothing of it may be used after the destruction.
        return;
    }
    cache()[objectName] = &gameObject();
}

void GlobalData::Clear() { cache().clear(); }

bool GlobalData::IsRegistered(const std::string& name) { return cache().contains(name); }

}  // namespace holdout
