/*
 * Holds the table of shaders and the named properties of materials. Shader::Find looks a name up
 * in one growing table, and a material points into that table for its kind, default queue and
 * declared properties. Values set on a material sit in one list per type, which Lookup searches
 * and Store changes; the public getters and setters go through those two.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <array>
#include <deque>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
struct KnownShader {
    std::string_view name;
    ShaderKind kind;
};

constexpr std::array<KnownShader, 5> kKnownShaders{{
    {"Lit", ShaderKind::Lit},
    {"Unlit", ShaderKind::Unlit},
    {"Transparent", ShaderKind::Transparent},
    {"Additive", ShaderKind::Additive},
    {"Dissolve", ShaderKind::Dissolve},
}};

// Shaders live for the whole run: materials keep plain pointers to them.
std::deque<Shader>& Shaders() {
    // A deque, because appending to it leaves the existing elements where they are; a vector could
    // move them and break the pointers Find has handed out.
    static std::deque<Shader> shaders = [] {
        std::deque<Shader> made;
        for (const KnownShader& known : kKnownShaders) {
            made.emplace_back(std::string(known.name), known.kind);
        }
        return made;
    }();
    return shaders;
}
}  // namespace

const Shader* Shader::Find(std::string_view name) {
    auto& shaders = Shaders();
    for (const Shader& shader : shaders) {
        if (shader.name() == name) {
            return &shader;
        }
    }
    Log::Info("Shader '" + std::string(name) + "' draws as Lit");
    // The new entry keeps the requested name, so the next Find of it succeeds in the loop above
    // and logs nothing.
    shaders.emplace_back(std::string(name), ShaderKind::Lit);
    return &shaders.back();
}

int Shader::renderQueue() const {
    switch (shaderKind) {
        case ShaderKind::Transparent:
        case ShaderKind::Additive: return RenderQueue::Transparent;
        // AlphaTest is 2450, below GeometryLast at 2500, so dissolving items stay out of the
        // back-to-front range that Transparent, at 3000, falls in.
        case ShaderKind::Dissolve: return RenderQueue::AlphaTest;
        case ShaderKind::Lit:
        case ShaderKind::Unlit: break;
    }
    return RenderQueue::Geometry;
}

bool Shader::Declares(std::string_view property) const {
    if (property == Material::kColor || property == Material::kMainTex) {
        return true;
    }
    switch (shaderKind) {
        case ShaderKind::Lit: return property == "_EmisColor";
        case ShaderKind::Dissolve: return property == "_Amount" || property == "_EdgeColor" || property == "_EmisColor";
        case ShaderKind::Unlit:
        case ShaderKind::Transparent:
        case ShaderKind::Additive: break;
    }
    return false;
}

// The shader must not be null: its name is read at once and becomes the material's first name.
Material::Material(const Shader* shader) : materialName(shader->name()), shaderPtr(shader) {
    SetColor(kColor, Color::white());
}

void Material::SetShader(const Shader* value) {
    // Null is ignored, which keeps shaderPtr valid for shader() and renderQueue(), as they
    // dereference it unchecked. Stored properties survive a change of shader.
    if (value) {
        shaderPtr = value;
    }
}

template <class T>
const T* Material::Lookup(const Properties<T>& list, std::string_view property) {
    for (const auto& [name, value] : list) {
        if (name == property) {
            return &value;
        }
    }
    return nullptr;
}

template <class T>
void Material::Store(Properties<T>& list, std::string_view property, T value) {
    // Overwriting in place keeps each name at most once per list, so Lookup can stop at its first
    // match.
    for (auto& [name, stored] : list) {
        if (name == property) {
            stored = std::move(value);
            return;
        }
    }
    list.emplace_back(std::string(property), std::move(value));
}

bool Material::HasProperty(std::string_view property) const {
    // Lookup gives the address of the stored value, so a float set to 0 or a texture set to null
    // still counts as present.
    return shaderPtr->Declares(property) || Lookup(floats, property) || Lookup(colors, property) ||
           Lookup(textures, property);
}

float Material::GetFloat(std::string_view property) const {
    const float* value = Lookup(floats, property);
    return value ? *value : 0.0f;
}

void Material::SetFloat(std::string_view property, float value) { Store(floats, property, value); }

Color Material::GetColor(std::string_view property) const {
    const Color* value = Lookup(colors, property);
    return value ? *value : Color::clear();
}

void Material::SetColor(std::string_view property, const Color& value) { Store(colors, property, value); }

const std::shared_ptr<Texture2D>& Material::GetTexture(std::string_view property) const {
    // Gives the returned reference something lasting to refer to when nothing is set. A reference
    // to a stored texture can be invalidated by a SetTexture that adds a new name.
    static const std::shared_ptr<Texture2D> none;
    const std::shared_ptr<Texture2D>* value = Lookup(textures, property);
    return value ? *value : none;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture) {
    Store(textures, property, std::move(texture));
}

std::shared_ptr<Material> Material::MakeInstance() const {
    // The lists are copied but the textures are shared, since only their shared_ptr is duplicated.
    auto instance = std::make_shared<Material>(*this);
    instance->SetName(materialName + " (Instance)");
    return instance;
}

}  // namespace engine
