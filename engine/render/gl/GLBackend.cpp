/*
 * Draws frames with OpenGL 3.3 into an off-screen target and copies the result to the window.
 * BeginFrame clears that target, DrawCamera and DrawOverlays send items through Impl::DrawItem,
 * and Present and ReadPixels take the finished picture from it. GPU copies of meshes and textures
 * hang on those objects and are refilled when the version differs, while shader programs are
 * linked on first use. A camera with effects draws into a side target, and its last effect writes
 * to the frame target. The backend's context must be current throughout.
 */
#include "engine/render/gl/GLBackend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GLShaders.h"

namespace engine {

namespace {

// Buffers made under a context die with it: each backend is a new generation, and
// resources of another generation are neither used nor deleted.
uint64_t& CurrentGeneration() {
    static uint64_t generation = 0;
    return generation;
}
// True while a backend exists. Meshes and textures freed at other times make no OpenGL calls.
bool& ContextAlive() {
    static bool alive = false;
    return alive;
}

struct GLMesh final : GpuResource {
    uint64_t generation = CurrentGeneration();
    uint64_t version = ~0ull;
    GLuint vao = 0;
    // Indexed by Attribute. A buffer for an attribute the mesh lacks is created but not read.
    std::array<GLuint, 6> vbos{};
    GLuint ebo = 0;
    std::vector<std::pair<size_t, GLsizei>> ranges;  // per submesh: byte offset, index count
    bool hasBones = false;

    ~GLMesh() override {
        // A new context can hand out the same numbers again, so deleting names of an older
        // generation could destroy buffers now used by something else.
        if (ContextAlive() && generation == CurrentGeneration()) {
            glDeleteBuffers(static_cast<GLsizei>(vbos.size()), vbos.data());
            glDeleteBuffers(1, &ebo);
            glDeleteVertexArrays(1, &vao);
        }
    }
};

struct GLTexture final : GpuResource {
    uint64_t generation = CurrentGeneration();
    // Texture versions count up from 0, so this highest value does not match and a new GLTexture
    // is filled on first use.
    uint64_t version = ~0ull;
    GLuint id = 0;

    ~GLTexture() override {
        if (ContextAlive() && generation == CurrentGeneration()) {
            glDeleteTextures(1, &id);
        }
    }
};

// These values index GLMesh::vbos and are also the attribute numbers given to OpenGL. Link assigns
// no locations, so the vertex shader has to use the same numbers.
enum Attribute : GLuint { kPosition, kNormal, kUV, kColor, kBones, kWeights };

// Fills one buffer and ties it to the vertex array bound at that moment, so the caller binds the
// array first. A stride of 0 means tightly packed values: T must consist of exactly the given
// number of floats.
template <class T>
void Upload(GLuint buffer, GLuint attribute, const std::vector<T>& values, GLint components) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), GL_DYNAMIC_DRAW);
    glVertexAttribPointer(attribute, components, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(attribute);
}

// An attribute the mesh lacks reads one constant value for every vertex.
void Constant(GLuint attribute, float x, float y, float z, float w) {
    glDisableVertexAttribArray(attribute);
    // This value belongs to the context and not to the vertex array, so each attribute needs the
    // same constant for all meshes; a different one set for one mesh would show in others.
    glVertexAttrib4f(attribute, x, y, z, w);
}

// Uploads the whole mesh again, reusing the buffer names once they exist.
void Fill(GLMesh& gpu, const Mesh& mesh) {
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(static_cast<GLsizei>(gpu.vbos.size()), gpu.vbos.data());
        glGenBuffers(1, &gpu.ebo);
    }
    glBindVertexArray(gpu.vao);
    Upload(gpu.vbos[kPosition], kPosition, mesh.vertices(), 3);
    // An array whose length differs from the vertex count is treated as missing, since the GPU
    // would otherwise read past its end or leave values unmatched. The same test guards the arrays
    // below.
    if (mesh.normals().size() == mesh.vertices().size() && !mesh.normals().empty()) {
        Upload(gpu.vbos[kNormal], kNormal, mesh.normals(), 3);
    } else {
        Constant(kNormal, 0.0f, 0.0f, -1.0f, 0.0f);
    }
    if (mesh.uv().size() == mesh.vertices().size() && !mesh.uv().empty()) {
        Upload(gpu.vbos[kUV], kUV, mesh.uv(), 2);
    } else {
        Constant(kUV, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    if (mesh.colors().size() == mesh.vertices().size() && !mesh.colors().empty()) {
        Upload(gpu.vbos[kColor], kColor, mesh.colors(), 4);
    } else {
        Constant(kColor, 1.0f, 1.0f, 1.0f, 1.0f);
    }
    gpu.hasBones = mesh.boneWeights().size() == mesh.vertices().size() && !mesh.boneWeights().empty();
    if (gpu.hasBones) {
        // Bone indices are turned into floats because Upload describes its data as floats.
        std::vector<Vector4> bones;
        std::vector<Vector4> weights;
        bones.reserve(mesh.boneWeights().size());
        weights.reserve(mesh.boneWeights().size());
        for (const BoneWeight& w : mesh.boneWeights()) {
            bones.push_back({static_cast<float>(w.boneIndex0), static_cast<float>(w.boneIndex1),
                             static_cast<float>(w.boneIndex2), static_cast<float>(w.boneIndex3)});
            weights.push_back({w.weight0, w.weight1, w.weight2, w.weight3});
        }
        Upload(gpu.vbos[kBones], kBones, bones, 4);
        Upload(gpu.vbos[kWeights], kWeights, weights, 4);
    } else {
        Constant(kBones, 0.0f, 0.0f, 0.0f, 0.0f);
        Constant(kWeights, 1.0f, 0.0f, 0.0f, 0.0f);
    }
    std::vector<GLuint> indices;
    gpu.ranges.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& list = mesh.GetTriangles(s);
        // The submeshes share one index buffer. With 6 indices in the first and 3 in the second,
        // the ranges are (0, 6) and (24, 3), as an index takes 4 bytes.
        gpu.ranges.emplace_back(indices.size() * sizeof(GLuint), static_cast<GLsizei>(list.size()));
        indices.insert(indices.end(), list.begin(), list.end());
    }
    // The index buffer binding is stored in the vertex array bound above, so binding that array
    // for a draw brings the indices along.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_DYNAMIC_DRAW);
    gpu.version = mesh.version();
}

// Returns buffers that match the mesh's current version. Data left from an earlier backend is
// replaced, and its destructor, seeing the old generation, deletes nothing.
GLMesh& MeshFor(const Mesh& mesh) {
    auto* gpu = dynamic_cast<GLMesh*>(mesh.gpu());
    if (!gpu || gpu->generation != CurrentGeneration()) {
        auto made = std::make_unique<GLMesh>();
        // The plain pointer is taken first because the mesh owns the object after the move.
        gpu = made.get();
        mesh.SetGpu(std::move(made));
    }
    if (gpu->version != mesh.version()) {
        Fill(*gpu, mesh);
    }
    return *gpu;
}

// Besides returning the name it leaves the texture bound to the active unit, which DrawItem relies
// on.
GLuint TextureFor(const Texture2D& texture) {
    auto* gpu = dynamic_cast<GLTexture*>(texture.gpu());
    if (!gpu || gpu->generation != CurrentGeneration()) {
        auto made = std::make_unique<GLTexture>();
        gpu = made.get();
        texture.SetGpu(std::move(made));
        glGenTextures(1, &gpu->id);
    }
    glBindTexture(GL_TEXTURE_2D, gpu->id);
    if (gpu->version != texture.version()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // OpenGL takes the first row as the bottom one, which is how the pixels are stored, so
        // nothing is flipped. GetPixels32 is also where a picture from LoadPNG is decoded, if that
        // has not happened yet.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.GetPixels32().data());
        // There are no smaller mip levels, so the minifying filter must be one that does without
        // them; with OpenGL's default the texture would count as incomplete.
        const GLint filter = texture.filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        const GLint wrap = texture.wrapMode() == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        gpu->version = texture.version();
    }
    return gpu->id;
}

// A failed compile is logged and the shader returned all the same; linking with it then fails and
// is logged too.
GLuint Compile(GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        Log::Error(std::string("OpenGL shader failed to compile: ") + log);
    }
    return shader;
}

GLuint Link(const std::string& defines, const char* vertex, const char* fragment) {
    // The version line has to come first in the source, so the defines go between it and the
    // shader's body.
    const std::string header = "#version 330 core\n" + defines;
    const GLuint vs = Compile(GL_VERTEX_SHADER, header + vertex);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, header + fragment);
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // A shader still attached is only marked here; OpenGL removes it together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    // A program that failed to link keeps its nonzero id, so callers store it and do not link
    // again on each draw.
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof(log), nullptr, log);
        Log::Error(std::string("OpenGL program failed to link: ") + log);
    }
    return program;
}

struct SceneProgram {
    GLuint id = 0;
    uint64_t stamp = 0;  // the camera whose uniforms it holds
    GLint model, normalMatrix, view, projection, texST, mainTex, color, tint, emission, ambient, lightCount,
        lightPosition, lightColor, fogMode, fogColor, fogParams, fogToBlack, amount, edgeColor, bones;

    void Locate() {
        // A uniform that this variant lacks gets location -1, and OpenGL ignores writes to -1. One
        // set of setters can therefore serve all variants.
        const auto at = [this](const char* name) { return glGetUniformLocation(id, name); };
        model = at("uModel");
        normalMatrix = at("uNormalMatrix");
        view = at("uView");
        projection = at("uProjection");
        texST = at("uTexST");
        mainTex = at("uMainTex");
        color = at("uColor");
        tint = at("uTint");
        emission = at("uEmission");
        ambient = at("uAmbient");
        lightCount = at("uLightCount");
        lightPosition = at("uLightPosition");
        lightColor = at("uLightColor");
        fogMode = at("uFogMode");
        fogColor = at("uFogColor");
        fogParams = at("uFogParams");
        fogToBlack = at("uFogToBlack");
        amount = at("uAmount");
        edgeColor = at("uEdgeColor");
        bones = at("uBones");
    }
};

struct PassProgram {
    GLuint id = 0;
    GLint source, sourceRect, amount, strength, strengthXY, center, flash;

    void Locate() {
        const auto at = [this](const char* name) { return glGetUniformLocation(id, name); };
        source = at("uSource");
        sourceRect = at("uSourceRect");
        amount = at("uAmount");
        strength = at("uStrength");
        strengthXY = at("uStrengthXY");
        center = at("uCenter");
        flash = at("uFlash");
    }
};

// A colour and depth target of the screen's size.
struct Target {
    GLuint fbo = 0;
    GLuint color = 0;
    GLuint depth = 0;
    int width = 0;
    int height = 0;
    // A target the driver could not make whole holds no picture worth reading.
    bool complete = false;

    // Does nothing while the size is unchanged; otherwise all three objects are made anew and the
    // old contents are lost. Making them changes the framebuffer binding, so callers bind their
    // target afterwards.
    void Ensure(int w, int h) {
        if (fbo && w == width && h == height) {
            return;
        }
        Release();
        width = w;
        height = h;
        glGenFramebuffers(1, &fbo);
        glGenTextures(1, &color);
        glBindTexture(GL_TEXTURE_2D, color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // An effect that samples beyond the edge gets the edge's colour instead of the opposite
        // side.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
        complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        if (!complete) {
            Log::Error("OpenGL: the frame target is incomplete");
        }
    }
    void Release() {
        if (fbo) {
            glDeleteFramebuffers(1, &fbo);
            glDeleteTextures(1, &color);
            glDeleteRenderbuffers(1, &depth);
        }
        // Zeroed names make the next Ensure build again and a second Release do nothing.
        fbo = color = depth = 0;
        complete = false;
    }
};

// Must cover each ShaderKind value, because Scene uses the kind as an index.
constexpr int kShaderKinds = 5;

const char* PassDefine(EffectKind kind) {
    switch (kind) {
        case EffectKind::Grayscale: return "#define GRAYSCALE\n";
        case EffectKind::RadialBlur: return "#define RADIAL_BLUR\n";
        case EffectKind::Fisheye: return "#define FISHEYE\n";
        case EffectKind::ColorFlash: return "#define COLOR_FLASH\n";
    }
    return "";
}

struct Viewport {
    GLint x, y;
    GLsizei width, height;
};

// Rounds both edges and subtracts, instead of rounding the width, so that neighbouring rects meet
// exactly. Rects from 0 to 100.5 and from 100.5 to 201 share the edge 101 and get widths of 101
// and 100; rounding each width would give 101 twice and an overlap.
Viewport ToViewport(const Rect& pixels) {
    const auto x = static_cast<GLint>(std::lround(pixels.x));
    const auto y = static_cast<GLint>(std::lround(pixels.y));
    return {x, y, static_cast<GLsizei>(std::lround(pixels.xMax())) - x, static_cast<GLsizei>(std::lround(pixels.yMax())) - y};
}

}  // namespace

struct GLBackend::Impl {
    // Two programs for each kind, plain then skinned: the kind numbered 2 has slots 4 and 5.
    std::array<SceneProgram, kShaderKinds * 2> scene{};
    // The slot is the effect kind's number and the last one belongs to Copy, so effect kinds must
    // number from 0 to 3.
    std::array<PassProgram, 5> passes{};
    GLuint emptyVao = 0;
    Target frameTarget;
    std::array<Target, 2> effectTargets;
    // Raised before each camera and before the overlays. A program whose stamp differs still holds
    // an earlier view and gets its shared uniforms again.
    uint64_t cameraStamp = 0;
    std::unique_ptr<Mesh> overlayQuad;

    // Links a variant the first time it is asked for. Dissolve is built with the lighting code as
    // well as its own. Unlit, Transparent and Additive get the same defines and differ through
    // ApplyState and the uniforms.
    SceneProgram& Scene(ShaderKind kind, bool skinned) {
        SceneProgram& program = scene[static_cast<size_t>(kind) * 2 + (skinned ? 1 : 0)];
        if (!program.id) {
            std::string defines;
            if (kind == ShaderKind::Lit || kind == ShaderKind::Dissolve) {
                defines += "#define LIT\n";
            }
            if (kind == ShaderKind::Dissolve) {
                defines += "#define DISSOLVE\n";
            }
            if (skinned) {
                defines += "#define SKINNED\n";
            }
            program.id = Link(defines, gl::kSceneVertex, gl::kSceneFragment);
            program.Locate();
        }
        return program;
    }

    PassProgram& Pass(int index, const char* define) {
        PassProgram& program = passes[static_cast<size_t>(index)];
        if (!program.id) {
            program.id = Link(define, gl::kPassVertex, gl::kPassFragment);
            program.Locate();
        }
        return program;
    }
    PassProgram& Copy() { return Pass(4, "#define COPY\n"); }
    PassProgram& Effect(EffectKind kind) { return Pass(static_cast<int>(kind), PassDefine(kind)); }

    // Sets what stays the same for all items of a camera. The program must already be in use,
    // since glUniform calls act on the current one.
    void SetCameraUniforms(SceneProgram& p, const FrameDraw& frame, const CameraDraw& camera, bool fogged) {
        glUniformMatrix4fv(p.view, 1, GL_FALSE, camera.view.data());
        glUniformMatrix4fv(p.projection, 1, GL_FALSE, camera.projection.data());
        glUniform3f(p.ambient, frame.ambient.r, frame.ambient.g, frame.ambient.b);
        std::array<float, 32> positions{};
        std::array<float, 32> colors{};
        // The arrays hold eight lights of four floats each; lights after the eighth are left out.
        const size_t count = std::min<size_t>(frame.lights.size(), 8);
        for (size_t i = 0; i < count; ++i) {
            const LightDraw& light = frame.lights[i];
            const bool point = light.type == LightType::Point;
            const Vector3 where = point ? light.position : light.direction;
            positions[i * 4 + 0] = where.x;
            positions[i * 4 + 1] = where.y;
            positions[i * 4 + 2] = where.z;
            // The fourth number tells the two sorts apart: 1 marks a position, 0 a direction.
            positions[i * 4 + 3] = point ? 1.0f : 0.0f;
            colors[i * 4 + 0] = light.color.r;
            colors[i * 4 + 1] = light.color.g;
            colors[i * 4 + 2] = light.color.b;
            // The range travels in the colour's fourth place and is kept above zero.
            colors[i * 4 + 3] = std::max(light.range, 1e-3f);
        }
        glUniform1i(p.lightCount, static_cast<GLint>(count));
        glUniform4fv(p.lightPosition, 8, positions.data());
        glUniform4fv(p.lightColor, 8, colors.data());
        int fogMode = 0;
        if (fogged && frame.fog.enabled) {
            // 0 means no fog, 1 linear, 2 exponential, and 3 stands for the remaining mode.
            fogMode = frame.fog.mode == FogMode::Linear ? 1 : frame.fog.mode == FogMode::Exponential ? 2 : 3;
        }
        glUniform1i(p.fogMode, fogMode);
        glUniform4f(p.fogColor, frame.fog.color.r, frame.fog.color.g, frame.fog.color.b, frame.fog.color.a);
        glUniform3f(p.fogParams, frame.fog.density, frame.fog.startDistance, frame.fog.endDistance);
        // Unit 0 is the one DrawItem makes active before it binds the texture.
        glUniform1i(p.mainTex, 0);
    }

    void ApplyState(ShaderKind kind) {
        switch (kind) {
            case ShaderKind::Transparent:
                glEnable(GL_BLEND);
                // Alpha has its own factors so that the target stays opaque: half-transparent over
                // opaque gives 0.5 + 1 × 0.5 = 1, while the colour factors would give 0.25 + 0.5 =
                // 0.75.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                // Blended surfaces are still tested against depth but do not write it, so they do
                // not hide what is drawn later behind them.
                glDepthMask(GL_FALSE);
                glDisable(GL_CULL_FACE);
                break;
            case ShaderKind::Additive:
                glEnable(GL_BLEND);
                // Adds the colour scaled by its alpha and leaves the target's alpha untouched.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
                glDepthMask(GL_FALSE);
                glDisable(GL_CULL_FACE);
                break;
            case ShaderKind::Lit:
            case ShaderKind::Unlit:
            case ShaderKind::Dissolve:
                glDisable(GL_BLEND);
                glDepthMask(GL_TRUE);
                glEnable(GL_CULL_FACE);
                break;
        }
    }

    // Draws one submesh; items lacking a mesh, a material or indices are skipped. The fogged flag
    // is read only when the program's shared uniforms are renewed, so it has to be the same for
    // all items drawn under one camera stamp.
    void DrawItem(const FrameDraw& frame, const CameraDraw& camera, const engine::DrawItem& item, bool fogged = true) {
        if (!item.mesh || !item.material || item.mesh->vertexCount() == 0) {
            return;
        }
        const Material& material = *item.material;
        const ShaderKind kind = material.shader().kind();
        GLMesh& gpu = MeshFor(*item.mesh);
        // The ranges are filled by MeshFor, so the submesh can be checked only after that call.
        if (item.submesh < 0 || static_cast<size_t>(item.submesh) >= gpu.ranges.size() || gpu.ranges[item.submesh].second == 0) {
            return;
        }
        // Without matrices, or without a bone weight for each vertex, the mesh is drawn rigidly by
        // its model matrix.
        const bool skinned = item.skinMatrices && item.skinMatrixCount > 0 && gpu.hasBones;
        SceneProgram& p = Scene(kind, skinned);
        glUseProgram(p.id);
        if (p.stamp != cameraStamp) {
            SetCameraUniforms(p, frame, camera, fogged);
            p.stamp = cameraStamp;
        }
        glUniform1i(p.fogToBlack, kind == ShaderKind::Additive ? 1 : 0);
        ApplyState(kind);
        if (skinned) {
            // At most 64 matrices are sent. The item's model matrix is not sent on this path, so
            // the skin matrices have to include the object's placement.
            glUniformMatrix4fv(p.bones, std::min(item.skinMatrixCount, 64), GL_FALSE, item.skinMatrices[0].data());
            glFrontFace(GL_CW);
        } else {
            glUniformMatrix4fv(p.model, 1, GL_FALSE, item.model.data());
            // The inverse transpose keeps normals at right angles to the surface under uneven
            // scale: stretching x by 2 scales a normal's x by 0.5. The shader normalises nothing
            // on this side, so the lengths may change.
            const Matrix4x4 normal = item.model.inverse().transpose();
            // Takes the upper-left 3 by 3 part, column by column, which skips elements 3, 7 and
            // 11.
            const float n3[9] = {normal.m[0], normal.m[1], normal.m[2], normal.m[4], normal.m[5],
                                 normal.m[6], normal.m[8], normal.m[9], normal.m[10]};
            glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, n3);
            // A mirroring matrix turns clockwise faces anticlockwise on screen.
            glFrontFace(item.model.determinant() < 0.0f ? GL_CCW : GL_CW);
        }
        const Color base = material.color();
        glUniform4f(p.color, base.r, base.g, base.b, base.a);
        glUniform4f(p.tint, item.tint.r, item.tint.g, item.tint.b, item.tint.a);
        const Color emission = material.GetColor("_EmisColor");
        glUniform4f(p.emission, emission.r, emission.g, emission.b, emission.a);
        glUniform1f(p.amount, material.GetFloat("_Amount"));
        const Color edge = material.GetColor("_EdgeColor");
        glUniform4f(p.edgeColor, edge.r, edge.g, edge.b, edge.a);
        const Vector2 scale = material.mainTextureScale();
        const Vector2 offset = material.mainTextureOffset();
        glUniform4f(p.texST, scale.x, scale.y, offset.x, offset.y);
        // The item's own texture comes before the material's, so sprites can share one material
        // and still show different pictures.
        const Texture2D* texture = item.mainTexture ? item.mainTexture : material.mainTexture().get();
        glActiveTexture(GL_TEXTURE0);
        TextureFor(texture ? *texture : *Texture2D::white());
        glBindVertexArray(gpu.vao);
        const auto& [offsetBytes, count] = gpu.ranges[static_cast<size_t>(item.submesh)];
        // With an index buffer bound, the last argument is a byte offset into it and not an
        // address.
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(offsetBytes));
    }

    void Clear(const CameraDraw& camera) {
        switch (camera.clearFlags) {
            case CameraClearFlags::Skybox:
            case CameraClearFlags::SolidColor:
                glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, 1.0f);
                // glClear obeys the depth mask, so depth would keep its old values if writing were
                // off.
                glDepthMask(GL_TRUE);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                break;
            case CameraClearFlags::Depth:
                glDepthMask(GL_TRUE);
                glClear(GL_DEPTH_BUFFER_BIT);
                break;
            case CameraClearFlags::Nothing: break;
        }
    }

    void RunPass(PassProgram& p, const EffectPass* effect, const Target& source, const Rect& pixels) {
        glUseProgram(p.id);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, source.color);
        glUniform1i(p.source, 0);
        // The shader gets the camera's part of the source as fractions: a rect starting at 400 and
        // 400 wide in a target of 800 gives 0.5 and 0.5.
        glUniform4f(p.sourceRect, pixels.x / static_cast<float>(source.width), pixels.y / static_cast<float>(source.height),
                    pixels.width / static_cast<float>(source.width), pixels.height / static_cast<float>(source.height));
        if (effect) {
            glUniform1f(p.amount, effect->amount);
            glUniform1f(p.strength, effect->strength);
            glUniform2f(p.strengthXY, effect->strengthXY.x, effect->strengthXY.y);
            glUniform2f(p.center, effect->center.x, effect->center.y);
            glUniform4f(p.flash, effect->color.r, effect->color.g, effect->color.b, effect->color.a);
        }
        // The pass has no vertex data, so the vertex shader must produce the triangle itself, but
        // a core context still demands a bound vertex array.
        glBindVertexArray(emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
};

GLBackend::GLBackend() : impl(std::make_unique<Impl>()) {
    // Comes before any mesh or texture is uploaded, so data from an earlier backend is recognised
    // as old.
    ++CurrentGeneration();
    ContextAlive() = true;
    glGenVertexArrays(1, &impl->emptyVao);
    impl->overlayQuad = std::make_unique<Mesh>("Overlay");
    // A unit square, which DrawOverlays stretches to each overlay's rect.
    impl->overlayQuad->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    impl->overlayQuad->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    impl->overlayQuad->SetTriangles({0, 1, 2, 0, 2, 3});
}

GLBackend::~GLBackend() {
    // The quad goes while ContextAlive is still true, so that its buffers are really deleted.
    impl->overlayQuad.reset();
    impl->frameTarget.Release();
    for (Target& target : impl->effectTargets) {
        target.Release();
    }
    for (const SceneProgram& program : impl->scene) {
        if (program.id) {
            glDeleteProgram(program.id);
        }
    }
    for (const PassProgram& program : impl->passes) {
        if (program.id) {
            glDeleteProgram(program.id);
        }
    }
    glDeleteVertexArrays(1, &impl->emptyVao);
    // Meshes and textures that outlive the backend will now leave OpenGL alone when they are
    // freed.
    ContextAlive() = false;
}

const char* GLBackend::ContextVersion() { return reinterpret_cast<const char*>(glGetString(GL_VERSION)); }

// A frame needs a texture, a renderbuffer and a viewport of its size, so the smallest limit
// decides: 16384, 8192 and 16384 give 8192.
int GLBackend::MaxFrameSide() {
    GLint texture = 0;
    GLint renderbuffer = 0;
    GLint viewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    return std::min({texture, renderbuffer, viewport[0], viewport[1]});
}

void GLBackend::BeginFrame(const FrameDraw& frame) {
    impl->frameTarget.Ensure(frame.width, frame.height);
    glBindFramebuffer(GL_FRAMEBUFFER, impl->frameTarget.fbo);
    glViewport(0, 0, frame.width, frame.height);
    // The scissor test and the depth mask both limit glClear, so they are reset to reach the whole
    // target.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GLBackend::DrawCamera(const FrameDraw& frame, const CameraDraw& camera) {
    Impl& d = *impl;
    ++d.cameraStamp;
    const Viewport view = ToViewport(camera.pixelRect);
    // A rect that rounds to nothing is skipped before any state has been changed.
    if (view.width <= 0 || view.height <= 0) {
        return;
    }
    const bool effects = !camera.effects.empty();
    Target* target = &d.frameTarget;
    if (effects) {
        target = &d.effectTargets[0];
        target->Ensure(frame.width, frame.height);
        // A camera that keeps what is behind it needs that picture under its effects too.
        if (camera.clearFlags == CameraClearFlags::Depth || camera.clearFlags == CameraClearFlags::Nothing) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, d.frameTarget.fbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target->fbo);
            // The scissor test would also cut this copy; it is off here because BeginFrame and the
            // end of each drawn camera switch it off.
            glBlitFramebuffer(view.x, view.y, view.x + view.width, view.y + view.height, view.x, view.y,
                              view.x + view.width, view.y + view.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target->fbo);
    glViewport(view.x, view.y, view.width, view.height);
    // glClear ignores the viewport, so the scissor box is what keeps this camera's clear inside
    // its own part of the screen.
    glScissor(view.x, view.y, view.width, view.height);
    glEnable(GL_SCISSOR_TEST);
    d.Clear(camera);
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so a surface drawn again in the same place is not rejected.
    glDepthFunc(GL_LEQUAL);
    for (const engine::DrawItem& item : camera.items) {
        d.DrawItem(frame, camera, item);
    }
    // The last item's blending and culling would otherwise carry over into the effect passes.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    if (effects) {
        Target* source = &d.effectTargets[0];
        for (size_t i = 0; i < camera.effects.size(); ++i) {
            const bool last = i + 1 == camera.effects.size();
            // A pass cannot read the target it writes, so the two side targets take turns. With
            // three effects the picture goes from target 0 to 1, from 1 to 0, and from 0 to the
            // frame target.
            Target* destination = last ? &d.frameTarget : &d.effectTargets[source == &d.effectTargets[0] ? 1 : 0];
            destination->Ensure(frame.width, frame.height);
            glBindFramebuffer(GL_FRAMEBUFFER, destination->fbo);
            glViewport(view.x, view.y, view.width, view.height);
            d.RunPass(d.Effect(camera.effects[i].kind), &camera.effects[i], *source, camera.pixelRect);
            source = destination;
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

void GLBackend::DrawOverlays(const FrameDraw& frame) {
    if (frame.overlays.empty()) {
        return;
    }
    Impl& d = *impl;
    // A new stamp makes the programs take up the screen's projection and drop the last camera's
    // fog.
    ++d.cameraStamp;
    glBindFramebuffer(GL_FRAMEBUFFER, d.frameTarget.fbo);
    glViewport(0, 0, frame.width, frame.height);
    glDisable(GL_DEPTH_TEST);
    CameraDraw screen;
    screen.view = Matrix4x4::identity();
    // One unit is one pixel, with the origin at the bottom left.
    screen.projection = Matrix4x4::Ortho(0.0f, static_cast<float>(frame.width), 0.0f, static_cast<float>(frame.height), -1.0f, 1.0f);
    static const Material overlayMaterial(Shader::Find("Transparent"));
    // Overlays are drawn in list order without a depth test, so a later one covers an earlier one.
    for (const OverlayDraw& overlay : frame.overlays) {
        engine::DrawItem item;
        item.mesh = d.overlayQuad.get();
        item.material = &overlayMaterial;
        item.mainTexture = overlay.texture;
        item.tint = overlay.color;
        // For a rect at (10, 20) of 100 by 50, the square's corner (1, 1) lands on (110, 70).
        item.model = Matrix4x4::TRS({overlay.pixels.x, overlay.pixels.y, 0.0f}, Quaternion::identity(),
                                    {overlay.pixels.width, overlay.pixels.height, 1.0f});
        d.DrawItem(frame, screen, item, false);
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void GLBackend::EndFrame(const FrameDraw& frame) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Sends the queued commands on without waiting for them to finish; the window is not touched
    // until Present.
    glFlush();
}

void GLBackend::Present(int drawableWidth, int drawableHeight) {
    const Target& source = impl->frameTarget;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableWidth, drawableHeight);
    // Before the first frame there is no target to copy, so the window is cleared to black.
    if (!source.fbo) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    // The frame is stretched when the drawable size differs from it, as after a resize with no new
    // frame drawn yet.
    glBlitFramebuffer(0, 0, source.width, source.height, 0, 0, drawableWidth, drawableHeight, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool GLBackend::ReadPixels(PixelBuffer& out) {
    const Target& source = impl->frameTarget;
    // On failure out is left as it was.
    if (!source.fbo || !source.complete) {
        return false;
    }
    out.width = source.width;
    out.height = source.height;
    out.rgba.resize(static_cast<size_t>(source.width) * static_cast<size_t>(source.height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Rows arrive from the bottom up, the order that WritePNG takes.
    glReadPixels(0, 0, source.width, source.height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

}  // namespace engine
