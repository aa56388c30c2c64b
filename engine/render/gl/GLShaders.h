#pragma once
// GLSL 3.30 sources of the scene shaders and the full-screen passes.

namespace engine::gl {

// The scene shader; variants come from defines put before it: LIT, DISSOLVE, SKINNED.
extern const char* const kSceneVertex;
extern const char* const kSceneFragment;

// A triangle over the viewport, from gl_VertexID; passes vUV (0..1 over the viewport).
extern const char* const kPassVertex;
// Full-screen passes: defines COPY, GRAYSCALE, RADIAL_BLUR, FISHEYE or COLOR_FLASH pick one.
extern const char* const kPassFragment;

}  // namespace engine::gl
