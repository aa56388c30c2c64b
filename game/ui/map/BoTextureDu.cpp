#include "game/ui/map/BoTextureDu.h"

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/ui/screens/KvTutorialManager.h"

namespace holdout {

void BoTextureDu::boTexture1() {
    if (enableUnload) {
        StartRoutine(ReleaseLater());
    }
}

engine::Routine BoTextureDu::ReleaseLater() {
    co_await engine::WaitSeconds(1.0f);
    botTextCommand();
}

// A material lets go of its main texture; the texture's memory goes once nothing else holds
// it, and the map scene brings its own when it loads again.
void BoTextureDu::botTextCommand() {
    const bool tutorial = KvTutorialManager::isTutorialPlay;
    for (const std::shared_ptr<engine::Material>& material : mapsMaterial) {
        if (!material || !material->mainTexture()) {
            continue;
        }
        if (tutorial && material->mainTexture()->name() == kTutorialTexture) {
            continue;
        }
        material->SetMainTexture(nullptr);
    }
}

void BoTextureDu::reloadTextureWhenNeed() {
    for (const reloadTexture& entry : mapNeedReload) {
        if (entry.texturePath && entry.fromMaterial) {
            entry.fromMaterial->SetMainTexture(entry.texturePath);
        }
    }
}

}  // namespace holdout
