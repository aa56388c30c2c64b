#pragma once
// Releases the map's large textures while a battle runs, and can put listed ones back.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {
class Material;
class Texture2D;
}  // namespace engine

namespace holdout {

class BoTextureDu : public engine::Behaviour {
public:
    struct reloadTexture {
        std::shared_ptr<engine::Material> fromMaterial;
        // The texture itself, despite its name.
        std::shared_ptr<engine::Texture2D> texturePath;
    };

    // The boss picture the tutorial shows on the map stays while the tutorial runs.
    static constexpr const char* kTutorialTexture = "Ui_PicBoss";

    std::vector<std::shared_ptr<engine::Material>> mapsMaterial;
    std::vector<reloadTexture> mapNeedReload;
    bool enableUnload = true;

    // Releases the textures a second from now, when releasing is allowed.
    void boTexture1();
    // Puts the listed textures back on their materials.
    void reloadTextureWhenNeed();
    // The release itself.
    void botTextCommand();

private:
    engine::Routine ReleaseLater();
};

}  // namespace holdout
