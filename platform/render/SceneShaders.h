/*
 * Holds the GLSL for two programs that share one fragment shader, so both vertex shaders must
 * write the same four varyings. Attribute locations must agree with the pointers set by the
 * renderer; the model matrix fills 4 to 7, which puts the instance tint at 8. The light direction
 * points the way the light travels and is negated for the diffuse term. Fog keeps a falling share
 * of the surface colour: with a range of 10 to 30, a point 25 away keeps (30 - 25) / 20 = 0.25.
 */
#pragma once
#include <string_view>

namespace Platform::SceneShaders {

// Solid meshes, drawn instanced: a model matrix, a tint and a texture offset per instance.
inline constexpr std::string_view kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
layout(location = 8) in vec4 aInstanceColor;
layout(location = 9) in vec2 aInstanceTextureOffset;
uniform mat4 uViewProjection;
uniform vec4 uTextureTransform;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    // Scales are near uniform on our props; normalising the model's 3x3 keeps faces lit right.
    vNormal = mat3(aModel) * aNormal;
    vUv = aUv * uTextureTransform.xy + uTextureTransform.zw + aInstanceTextureOffset;
    vColor = aColor * aInstanceColor;
    vWorld = world.xyz;
    gl_Position = uViewProjection * world;
}
)";

// Shared by meshes and camera-facing geometry: texture x colour, diffuse + ambient, emission, linear fog.
inline constexpr std::string_view kSurfaceFragment = R"(#version 300 es
precision mediump float;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in highp vec3 vWorld;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform highp vec3 uCameraPosition;
uniform float uAlphaCutoff;
out vec4 fragColor;
void main() {
    vec4 base = texture(uTexture, vUv) * uColor * vColor;
    if (base.a < uAlphaCutoff) discard;
    vec3 rgb = base.rgb;
    if (uLit == 1) {
        float diffuse = max(dot(normalize(vNormal), -uLightDirection), 0.0);
        rgb = base.rgb * (uAmbient + uLightColor * diffuse);
    }
    rgb += uEmission;
    if (uFog == 1) {
        // Per pixel: large floor quads would smear a per-vertex distance.
        float keep = clamp((uFogRange.y - distance(vWorld, uCameraPosition)) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
        rgb = mix(uFogColor, rgb, keep);
    }
    fragColor = vec4(rgb, base.a);
}
)";

// There is no model matrix, so positions must arrive in world space. The normal is fixed pointing
// up, so a lit material shades this geometry like a floor. With a texture scale of 2 and an offset
// of 0.5, a coordinate of 0.25 becomes 1.0.
inline constexpr std::string_view kGeometryVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec4 uTextureTransform;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vNormal = vec3(0.0, 1.0, 0.0);
    vUv = aUv * uTextureTransform.xy + uTextureTransform.zw;
    vColor = aColor;
    vWorld = aPosition;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

}  // namespace Platform::SceneShaders
