/*
 * Hands non-empty text to one drawer shared by all text meshes, held as a plain pointer that is
 * not owned here.
 */
#include "engine/render/TextMesh.h"

namespace engine {

namespace {
// The pointer lives inside a function so that it is initialised on first use, whatever the order
// of static initialisation.
SceneTextDrawer*& Drawer() {
    static SceneTextDrawer* drawer = nullptr;
    return drawer;
}
}  // namespace

TextMesh::TextMesh() { SetSharedMaterial(DefaultMaterial()); }

void TextMesh::SetTextDrawer(SceneTextDrawer* drawer) { Drawer() = drawer; }

SceneTextDrawer* TextMesh::textDrawer() { return Drawer(); }

const std::shared_ptr<Material>& TextMesh::DefaultMaterial() {
    static const std::shared_ptr<Material> material = [] {
        auto made = Material::Create("Transparent");
        made->SetName("Font Material");
        return made;
    }();
    return material;
}

void TextMesh::AppendDrawItems(DrawList& list) {
    if (Drawer() && !content.empty()) {
        Drawer()->AppendTextMesh(*this, list);
    }
}

}  // namespace engine
