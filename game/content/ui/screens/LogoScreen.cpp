/*
 * Builds the logo screen from a sprite renderer and a camera of its own, not from interface
 * widgets. The root carries LogoController, which receives the renderer, the time per logo and two
 * sprites cut from one atlas.
 */
#include "game/content/ui/screens/LogoScreen.h"

#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UIAtlas.h"
#include "game/ui/screens/LogoController.h"

namespace holdout::content {

namespace {

// Far below the start scene, where its camera sees nothing else.
constexpr engine::Vector3 kLogoPlace{0.0f, -500.0f, 0.0f};
// In seconds, for each logo.
constexpr float kTimeShowPerLogo = 1.5f;

// Cuts one named picture out of the atlas. It returns null when the name or the texture is
// missing, and the controller's field is then null too.
std::shared_ptr<engine::Sprite> AtlasSprite(const engine::UIAtlas& atlas, std::string_view name) {
    const engine::UISpriteData* data = atlas.GetSprite(name);
    if (!data || !atlas.texture()) {
        return nullptr;
    }
    // The atlas counts rows from the top, a sprite's rectangle from the bottom.
    const int bottom = atlas.texture()->height() - data->y - data->height;
    // In a texture 1024 high, an entry at row 100 with height 200 starts 724 from the bottom.
    return engine::Sprite::Create(atlas.texture(), engine::Rect(static_cast<float>(data->x), static_cast<float>(bottom),
                                                                static_cast<float>(data->width),
                                                                static_cast<float>(data->height)));
}

}  // namespace

engine::GameObject* BuildLogoScreen() {
    engine::GameObject* screen = engine::GameObject::Create("LogoScreen");
    screen->transform().SetPosition(kLogoPlace);

    engine::GameObject* eye = engine::GameObject::Create("LogoCamera");
    eye->transform().SetParent(&screen->transform(), false);
    eye->transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // Half the visible height, so the camera sees 6 units from top to bottom.
    camera->SetOrthographicSize(3.0f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.02f, 0.02f, 0.03f, 1.0f});
    // Over the start scene, under the interface.
    camera->SetDepth(0.5f);
    // The mask holds only the screen's own layer, so the picture must be on that layer to be seen.
    camera->SetCullingMask(1 << screen->layer());

    engine::GameObject* picture = engine::GameObject::Create("Logo");
    picture->transform().SetParent(&screen->transform(), false);
    auto* logo = screen->AddComponent<LogoController>();
    logo->spriteRenderer = picture->AddComponent<engine::SpriteRenderer>();
    logo->timeShowPerLogo = kTimeShowPerLogo;
    // If the atlas does not load, the screen is still built, with both logos left unset.
    if (const std::shared_ptr<engine::UIAtlas> atlas = engine::UIAtlas::Load("uiAtlasLogo")) {
        logo->publisher = AtlasSprite(*atlas, "logo_publisher");
        logo->developer = AtlasSprite(*atlas, "logo_developer");
    }
    return screen;
}

}  // namespace holdout::content
