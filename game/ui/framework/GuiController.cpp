/*
 * Carries a screen through its life: CreateScreen makes it, Init subscribes to the scene-load
 * events its flags ask for, and those handlers end it through DestroyThisUI. The controller itself
 * outlives its screen, so a later Init can build and subscribe it again.
 */
#include "game/ui/framework/GuiController.h"

#include "engine/resources/Templates.h"
#include "game/core/hub/KvSystem.h"
#include "game/ui/framework/GuiManager.h"
#include "game/ui/loading/LoadingManager.h"

namespace holdout {

void GuiController::Hide(const GuiParams&) {}

void GuiController::Show(const GuiParams&) {}

engine::GameObject* GuiController::Init() {
    // A derived Init has to set guiObject and the flags before it calls this one, because both are
    // read here.
    Subscribe();
    return guiObject.Get();
}

engine::GameObject* GuiController::CreateScreen() {
    const std::string path = PrefabPath + PrefabName;
    engine::GameObject* screen = engine::Templates::Instantiate(path);
    if (!screen) {
        throw NullReferenceError("no screen template at " + path);
    }
    guiObject = screen;
    return screen;
}

void GuiController::PlaceAt(const engine::Vector3& world) {
    if (guiObject) {
        guiObject->transform().SetPosition(world);
    }
}

void GuiController::DestroyThisUI() {
    // Hide runs while the screen still exists. The manager then forgets the controller, so that
    // its next Show calls Init again instead of rescaling a destroyed screen.
    Hide({});
    if (GuiManager* manager = GuiManager::FindInstance()) {
        manager->RemoveGuiObject(this);
    }
    if (guiObject) {
        engine::Object::DestroyImmediate(guiObject.Get());
    }
    guiObject.Reset();
    Unsubscribe();
}

void GuiController::LoadingSceneStart() {
    const KvSystem* hub = KvSystem::FindInstance();
    const bool toMap = hub && hub->curSceneID == SceneID::Map;
    // Either flag destroys the screen here, whatever its name says. With the default flags a
    // screen goes when the map is loaded but stays when another scene is.
    if (autoDestroyOnLoad || (toMap && autoDeactiveOnLoadMap)) {
        DestroyThisUI();
    }
}

void GuiController::LoadingSceneEnd() {
    const KvSystem* hub = KvSystem::FindInstance();
    if (hub && hub->curSceneID == SceneID::Map && autoDeactiveOnLoadMapEnd) {
        DestroyThisUI();
    }
}

// A second Init after DestroyThisUI subscribes again; one that is still subscribed does not twice.
void GuiController::Subscribe() {
    LoadingManager* loading = LoadingManager::instance();
    // The handler is added when at least one of the two flags is set; LoadingSceneStart tells them
    // apart later.
    if ((autoDeactiveOnLoadMap || autoDestroyOnLoad) && !subscribedStart) {
        loading->LoadingSceneStart.Add(this, &GuiController::LoadingSceneStart);
        subscribedStart = true;
    }
    if (autoDeactiveOnLoadMapEnd && !subscribedEnd) {
        loading->LoadingSceneEnd.Add(this, &GuiController::LoadingSceneEnd);
        subscribedEnd = true;
    }
}

void GuiController::Unsubscribe() {
    LoadingManager* loading = LoadingManager::FindInstance();
    if (loading && subscribedStart) {
        loading->LoadingSceneStart.Remove(this, &GuiController::LoadingSceneStart);
    }
    if (loading && subscribedEnd) {
        loading->LoadingSceneEnd.Remove(this, &GuiController::LoadingSceneEnd);
    }
    // Cleared even when no loading manager was found, so that a later Init can subscribe again.
    subscribedStart = false;
    subscribedEnd = false;
}

}  // namespace holdout
