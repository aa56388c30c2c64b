#pragma once
// Shaders by name and materials: a shader with named colour, float and texture properties.
// The shaders are a small set of our own; a name we do not have draws as "Lit".

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Texture2D;

// How a shader draws; the backends switch on it.
enum class ShaderKind {
    Lit,          // vertex colour × _Color × _MainTex, lit by the scene's lights, fogged
    Unlit,        // the same colours, unlit
    Transparent,  // unlit, blended by alpha, no depth writes
    Additive,     // unlit, added to what is behind
    Dissolve,     // lit; fragments whose noise falls below _Amount are cut away
};

namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
// Above this, items draw back to front.
inline constexpr int GeometryLast = 2500;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
}  // namespace RenderQueue

class Shader {
public:
    // The shader of that name; an unknown name gives a shader of that name that draws as Lit,
    // with an info line the first time.
    static const Shader* Find(std::string_view name);

    const std::string& name() const { return shaderName; }
    ShaderKind kind() const { return shaderKind; }
    int renderQueue() const;
    // The properties the shader reads.
    bool Declares(std::string_view property) const;

    Shader(std::string name, ShaderKind kind) : shaderName(std::move(name)), shaderKind(kind) {}

private:
    std::string shaderName;
    ShaderKind shaderKind;
};

class Material {
public:
    static constexpr const char* kColor = "_Color";
    static constexpr const char* kMainTex = "_MainTex";

    explicit Material(const Shader* shader);
    explicit Material(std::string_view shaderName) : Material(Shader::Find(shaderName)) {}
    static std::shared_ptr<Material> Create(std::string_view shaderName) { return std::make_shared<Material>(shaderName); }
    // A copy of every property, shader and queue.
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    const std::string& name() const { return materialName; }
    void SetName(std::string value) { materialName = std::move(value); }
    const Shader& shader() const { return *shaderPtr; }
    void SetShader(const Shader* value);
    void SetShader(std::string_view shaderName) { SetShader(Shader::Find(shaderName)); }

    // The shader's queue unless set; -1 goes back to the shader's.
    int renderQueue() const { return queue >= 0 ? queue : shaderPtr->renderQueue(); }
    void SetRenderQueue(int value) { queue = value; }

    Color color() const { return GetColor(kColor); }
    void SetColor(const Color& value) { SetColor(kColor, value); }
    const std::shared_ptr<Texture2D>& mainTexture() const { return GetTexture(kMainTex); }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { SetTexture(kMainTex, std::move(texture)); }
    const Vector2& mainTextureOffset() const { return textureOffset; }
    void SetMainTextureOffset(const Vector2& value) { textureOffset = value; }
    const Vector2& mainTextureScale() const { return textureScale; }
    void SetMainTextureScale(const Vector2& value) { textureScale = value; }

    // Properties by name. A property never set reads 0, clear or none; HasProperty is true
    // for those the shader reads and those set on the material.
    bool HasProperty(std::string_view property) const;
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value);
    const std::shared_ptr<Texture2D>& GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture);

    // The per-renderer copy of a shared material: same properties, named "<name> (Instance)".
    std::shared_ptr<Material> MakeInstance() const;

private:
    template <class T>
    using Properties = std::vector<std::pair<std::string, T>>;
    template <class T>
    static const T* Lookup(const Properties<T>& list, std::string_view property);
    template <class T>
    static void Store(Properties<T>& list, std::string_view property, T value);

    std::string materialName;
    const Shader* shaderPtr;
    int queue = -1;
    Properties<float> floats;
    Properties<Color> colors;
    Properties<std::shared_ptr<Texture2D>> textures;
    Vector2 textureOffset = Vector2::zero();
    Vector2 textureScale = Vector2::one();
};

}  // namespace engine
