/*
 * Holds the GLSL text for two kinds of drawing: lit or unlit scene meshes, and passes that redraw
 * a finished image through one effect. Each vertex source pairs with the fragment source after it,
 * and the out and in names must match for the program to link. Variants are chosen by #ifdef while
 * compiling, so each set of defines makes its own program. The strings have no #version line; GLSL
 * wants that first, so it has to be put in front, followed by the defines.
 */
#include "engine/render/gl/GLShaders.h"

namespace engine::gl {

// With SKINNED the blended bone matrices replace both uModel and uNormalMatrix, so each bone must
// lead straight to world space. Weights should sum to 1, since world.xyz is used without dividing
// by w. A slot of weight 0 still indexes uBones, so its index must also be 0 to 63. vLocal stays
// the unposed position, which keeps the dissolve pattern fixed to a moving mesh. vDepth is
// positive in front of a camera that looks down -z.
const char* const kSceneVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec4 uTexST;
#ifdef SKINNED
uniform mat4 uBones[64];
#endif

out vec3 vWorld;
out vec3 vNormal;
out vec2 vUV;
out vec4 vColor;
out vec3 vLocal;
out float vDepth;

void main() {
#ifdef SKINNED
    mat4 model = uBones[int(aBones.x)] * aWeights.x + uBones[int(aBones.y)] * aWeights.y +
                 uBones[int(aBones.z)] * aWeights.z + uBones[int(aBones.w)] * aWeights.w;
    vNormal = mat3(model) * aNormal;
#else
    mat4 model = uModel;
    vNormal = uNormalMatrix * aNormal;
#endif
    vec4 world = model * vec4(aPosition, 1.0);
    vec4 view = uView * world;
    vWorld = world.xyz;
    vLocal = aPosition;
    vDepth = -view.z;
    vUV = aUV * uTexST.xy + uTexST.zw;
    vColor = aColor;
    gl_Position = uProjection * view;
}
)";

const char* const kSceneFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUV;
in vec4 vColor;
in vec3 vLocal;
in float vDepth;

uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform vec4 uTint;
uniform vec4 uEmission;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec4 uLightPosition[8];  // w = 0: a direction the light travels; w = 1: a point
uniform vec4 uLightColor[8];     // a: range
uniform int uFogMode;            // 0 none, 1 linear, 2 exponential, 3 exponential squared
uniform vec4 uFogColor;
uniform vec3 uFogParams;         // density, start, end
uniform int uFogToBlack;
uniform float uAmount;
uniform vec4 uEdgeColor;

out vec4 fragColor;

float Hash(vec3 p) {
    p = fract(p * 0.3183099 + vec3(0.1, 0.2, 0.3));
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

// Blocky value noise: dissolving faces break up in low-poly chunks.
float Noise(vec3 p) {
    vec3 i = floor(p);
    vec3 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x), mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
               mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x), mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y),
               f.z);
}

float FogFactor() {
    if (uFogMode == 1) {
        return clamp((uFogParams.z - vDepth) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0);
    }
    if (uFogMode == 2) {
        return exp(-uFogParams.x * vDepth);
    }
    if (uFogMode == 3) {
        float d = uFogParams.x * vDepth;
        return exp(-d * d);
    }
    return 1.0;
}

void main() {
    vec4 albedo = texture(uMainTex, vUV) * uColor * uTint * vColor;
    vec3 rgb = albedo.rgb;
    vec3 glow = uEmission.rgb;
#ifdef DISSOLVE
    float n = Noise(vLocal * 6.0);
    if (n < uAmount) {
        discard;
    }
    if (uAmount > 0.0 && n < uAmount + 0.06) {
        glow += uEdgeColor.rgb;
    }
#endif
#ifdef LIT
    vec3 normal = normalize(vNormal);
    if (!gl_FrontFacing) {
        normal = -normal;
    }
    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i) {
        vec4 where = uLightPosition[i];
        if (where.w == 0.0) {
            light += uLightColor[i].rgb * max(dot(normal, -where.xyz), 0.0);
        } else {
            vec3 toLight = where.xyz - vWorld;
            float dist = length(toLight);
            float fade = clamp(1.0 - (dist * dist) / (uLightColor[i].a * uLightColor[i].a), 0.0, 1.0);
            light += uLightColor[i].rgb * fade * fade * max(dot(normal, toLight / max(dist, 1e-4)), 0.0);
        }
    }
    rgb = rgb * light;
#endif
    rgb += glow;
    vec3 fogColor = uFogToBlack == 1 ? vec3(0.0) : uFogColor.rgb;
    rgb = mix(fogColor, rgb, FogFactor());
    fragColor = vec4(rgb, albedo.a);
}
)";

// Vertex ids 0, 1 and 2 give corners (0,0), (2,0) and (0,2), so positions (-1,-1), (3,-1) and
// (-1,3). Clipping cuts this to the viewport, where vUV runs from 0 to 1. Draw exactly three
// vertices; no attributes are read.
const char* const kPassVertex = R"(
out vec2 vUV;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUV = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Sample clamps before mapping into uSourceRect, so shifted lookups stay inside this viewport's
// part of the texture: with rect (0.5, 0, 0.5, 1), a u of 1.2 reads 1.0 and 0.5 reads 0.75. The
// blur averages the pixel with ten taps along the line to uCenter, and the centre itself gets a
// zero direction to avoid dividing by 0. In the fisheye r2 is 0.5 at a corner, which makes the
// factor exactly 1; at the middle, strength 0.2 gives 0.8.
const char* const kPassFragment = R"(
in vec2 vUV;
uniform sampler2D uSource;
uniform vec4 uSourceRect;  // the viewport's place in the source texture, 0..1
uniform float uAmount;
uniform float uStrength;
uniform vec2 uStrengthXY;
uniform vec2 uCenter;
uniform vec4 uFlash;
out vec4 fragColor;

vec4 Sample(vec2 uv) {
    return texture(uSource, uSourceRect.xy + clamp(uv, 0.0, 1.0) * uSourceRect.zw);
}

void main() {
#if defined(GRAYSCALE)
    vec4 c = Sample(vUV);
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(mix(c.rgb, vec3(grey), uAmount), c.a);
#elif defined(RADIAL_BLUR)
    const float offsets[10] = float[](-0.08, -0.05, -0.03, -0.02, -0.01, 0.01, 0.02, 0.03, 0.05, 0.08);
    vec2 toCenter = uCenter - vUV;
    float dist = length(toCenter);
    vec2 dir = dist > 0.0 ? toCenter / dist : vec2(0.0);
    vec4 c = Sample(vUV);
    vec4 sum = c;
    for (int i = 0; i < 10; ++i) {
        sum += Sample(vUV + dir * offsets[i] * uAmount);
    }
    sum /= 11.0;
    fragColor = mix(c, sum, clamp(dist * uStrength, 0.0, 1.0));
#elif defined(FISHEYE)
    vec2 d = vUV - 0.5;
    float r2 = dot(d, d);
    // The centre swells by the strength on each axis; the corners stay put.
    vec2 bulged = 0.5 + d * (1.0 - uStrengthXY + 2.0 * uStrengthXY * r2);
    fragColor = Sample(bulged);
#elif defined(COLOR_FLASH)
    vec4 c = Sample(vUV);
    fragColor = vec4(mix(c.rgb, uFlash.rgb, clamp(uFlash.a, 0.0, 1.0)), c.a);
#else
    fragColor = Sample(vUV);
#endif
}
)";

}  // namespace engine::gl
