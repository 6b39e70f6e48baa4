#include "backends/gles/Shaders.h"

namespace hm::shaders {

const char* const kVertexCommon = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 normalAndSway;

uniform mat4 toWorld, toClip;
uniform vec3 eye;
uniform vec4 sway;  // The wind's push on the loosest vertex, and its phase.

vec3 WorldPosition() {
    vec3 world = (toWorld * vec4(position, 1.0)).xyz;
    // A rounded triangle wave: much cheaper than a sine where vertices are shaded in software.
    float wave = abs(fract((sway.w + 0.21 * world.x + 0.17 * world.z) * 0.15915) * 2.0 - 1.0);
    return world + sway.xyz * (normalAndSway.w * (0.25 + wave * wave * (3.0 - 2.0 * wave)));
}
)";

const char* const kFragmentCommon = R"(
precision highp float;
out vec4 pixel;

uniform vec3 airColor;
uniform vec4 moon;  // Its direction, and the haze around it.
uniform vec4 fog;   // Where it starts, 1 / its depth, how well the surface pierces it, and the zenith's shade.

// Sky and fog share one gradient, so that what the fog has swallowed can be culled unnoticed.
vec3 Air(vec3 direction) {
    float haze = max(dot(direction, moon.xyz), 0.0);
    haze *= haze;
    haze *= haze;
    return airColor * (mix(1.0, fog.w, clamp(direction.y * 1.5, 0.0, 1.0)) + moon.w * haze * haze);
}

float FogShare(float range) {
    float depth = clamp((range - fog.x) * fog.y, 0.0, 1.0);
    return mix(depth * (2.0 - depth), depth * depth * depth, fog.z);
}

// Breaks up the bands that eight bits leave in dark gradients.
float Dither() {
    return (fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5) / 255.0;
}
)";

const char* const kSurfaceVertex = R"(
uniform mat3 normalToWorld;
uniform mat4 toShadow;
uniform vec4 tint, tiling;
uniform vec3 emission, skyLight, equatorLight, groundLight, sunLight, toSun;
uniform float softEdges;

out vec3 fromEye;
out vec4 shaded;
#if LIGHTS > 0
out vec3 albedo, facing;
#endif
#if TEXTURED
out vec2 texturePoint;
#endif
#if SHADOWED
out vec3 sunShare, shadowPoint;
#endif

void main() {
    vec3 world = WorldPosition();
    gl_Position = toClip * vec4(world, 1.0);
    fromEye = world - eye;

    vec3 normal = normalize(normalToWorld * normalAndSway.xyz);
    vec4 paint = color * tint;
    vec3 ambient = mix(equatorLight, normal.y > 0.0 ? skyLight : groundLight, abs(normal.y));
    vec3 sun = paint.rgb * sunLight * max(dot(normal, toSun), 0.0);
    shaded = vec4(paint.rgb * ambient + color.rgb * emission, paint.a);
#if BLENDED
    float towardsEye = dot(normal, normalize(fromEye));
    shaded.a *= mix(1.0, towardsEye * towardsEye, softEdges);
#endif
#if SHADOWED
    sunShare = sun;
    shadowPoint = (toShadow * vec4(world + normal * 0.07, 1.0)).xyz * 0.5 + 0.5;
#else
    shaded.rgb += sun;
#endif
#if LIGHTS > 0
    albedo = paint.rgb;
    facing = normal;
#endif
#if TEXTURED
    texturePoint = uv * tiling.xy + tiling.zw;
#endif
}
)";

const char* const kSurfaceFragment = R"(
in vec3 fromEye;
in vec4 shaded;
uniform float coverage;  // 0 adds the surface to what is behind it; 1 lays it over.
#if LIGHTS > 0
in vec3 albedo, facing;
uniform vec4 lightPlaces[LIGHTS];  // From the eye, and 1 / range squared.
uniform vec3 lightColors[LIGHTS];
#endif
#if TEXTURED
in vec2 texturePoint;
uniform sampler2D picture;
#endif
#if SHADOWED
in vec3 sunShare, shadowPoint;
uniform highp sampler2DShadow shadowMap;
#endif

void main() {
    vec3 surface = shaded.rgb;
#if SHADOWED
    vec2 fromMiddle = abs(shadowPoint.xy * 2.0 - 1.0);
    float pastEdge = clamp(max(fromMiddle.x, fromMiddle.y) * 5.0 - 4.0, 0.0, 1.0);
    surface += sunShare * max(texture(shadowMap, shadowPoint), pastEdge);
#endif
#if LIGHTS > 0
    vec3 lamps = vec3(0.0);
    for (int i = 0; i < LIGHTS; ++i) {
        vec3 toLight = lightPlaces[i].xyz - fromEye;
        float squared = dot(toLight, toLight) + 0.01;
        float share = squared * lightPlaces[i].w;
        float reach = max(1.0 - share, 0.0);
        // Light wraps a little way round, in place of what would bounce.
        float slant = max(dot(toLight, facing) * inversesqrt(squared) * 0.7 + 0.3, 0.0);
        lamps += lightColors[i] * (reach * reach * reach * slant);
    }
    // Lamplight displaces the night's blue rather than bleaching with it, and levels off before it clips.
    float strength = 1.0 / (1.0 + 0.75 * max(lamps.r, max(lamps.g, lamps.b)));
    surface = (surface + albedo * lamps) * strength;
#endif

    float inverseRange = inversesqrt(dot(fromEye, fromEye));
    float fogShare = FogShare(dot(fromEye, fromEye) * inverseRange);
    vec3 air = Air(fromEye * inverseRange);
    float alpha = 1.0;
#if TEXTURED
    vec4 texel = texture(picture, texturePoint);
    surface *= texel.rgb;
    alpha = texel.a;
#endif
#if BLENDED
    pixel = vec4(mix(surface, air * (alpha * coverage), fogShare), alpha * coverage) * shaded.a;
#else
    pixel = vec4(mix(surface, air, fogShare) + Dither(), 1.0);
#endif
}
)";

const char* const kShadowVertex = R"(
void main() { gl_Position = toClip * vec4(WorldPosition(), 1.0); }
)";

const char* const kShadowFragment = R"(
void main() {}
)";

const char* const kSkyVertex = R"(
out vec3 fromEye;
void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 1.0, 1.0);
    vec4 world = toWorld * vec4(gl_Position.xy, 0.9, 1.0);
    fromEye = world.xyz / world.w - eye;
}
)";

const char* const kSkyFragment = R"(
in vec3 fromEye;
void main() { pixel = vec4(Air(normalize(fromEye)) + Dither(), 1.0); }
)";

const char* const kSpriteVertex = R"(
out vec4 paint;
out vec2 texturePoint;
out vec3 fromEye;
void main() {
    gl_Position = toClip * vec4(position, 1.0);
    paint = color;
    texturePoint = uv;
    fromEye = position - eye;
}
)";

const char* const kSpriteFragment = R"(
in vec4 paint;
in vec2 texturePoint;
in vec3 fromEye;
uniform sampler2D picture;
void main() {
    pixel = vec4(paint.rgb * paint.a, paint.a);
#if TEXTURED
    vec4 texel = texture(picture, texturePoint);
    pixel *= texturePoint.x < -4.0 ? vec4(1.0) : texel;
#endif
#if IN_WORLD
    pixel *= 1.0 - FogShare(length(fromEye));
#endif
}
)";

}  // namespace hm::shaders
