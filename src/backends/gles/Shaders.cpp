/*
 * Holds the GLSL ES text of the programs that draw lit surfaces, their shadows, the sky, sprites
 * and the final stretch to the screen. The bodies lean on shared text that has to stand before
 * them: `kCommon` first, then the vertex or the fragment common part, then one body. None of the
 * strings carries a #version line or sets the switches it tests, such as LIGHTS or SHADOWED, so
 * both must be put ahead of `kCommon`. The two stages of a program need the same switch values,
 * because these decide which outputs the vertex stage declares and which inputs the pixels expect.
 * Surfaces, sky and sprites take air and fog from the same helpers, so they fade alike.
 */
#include "backends/gles/Shaders.h"

// A software renderer runs the vertex shaders, and sets up every value that passes to the pixels, on the
// thread that draws; only the pixels are shared out. What is the same for a whole draw is a uniform, which
// costs nothing per triangle, and only what varies across a surface is passed on. But the pixels fetch a
// uniform again for every few of them, at the cost of several sums each time, while a value passed on flat,
// the same at every corner, costs them next to nothing: so what they need for each lamp lit there and for the
// fog comes to them flat, as far as the varyings that every device has allow. A uniform is cheap only while
// it is read at a fixed place: light loops are unrolled for each count. Where a draw's triangles are small
// next to its lamps' ranges, or to their distance from the eye, the lamps or the fog are worked out at the
// corners instead, and with both there, the whole colour.
namespace hm::shaders {

const char* const kCommon = R"(
precision highp float;
precision highp int;

#define PIXEL_LAMPS (LIGHTS > 0 && !VERTEX_LIGHTS)
// The lamps lit at every pixel, and how many of them have their places passed on flat too: as many as fit in
// the 15 rows of four values that every device passes to the pixels, beside what else the variant passes on.
#define PIXEL_LIGHTS (LIGHTS - CORNER_LIGHTS)
#if CORNER_LIGHTS > 0
#define CORNER_ROWS 1
#else
#define CORNER_ROWS 0
#endif
#define SPARE_ROWS (9 - CORNER_ROWS - TEXTURED - 2 * SHADOWED - PIXEL_LIGHTS)
#if !PIXEL_LAMPS || SPARE_ROWS <= 0
#define FLAT_PLACES 0
#elif SPARE_ROWS >= PIXEL_LIGHTS
#define FLAT_PLACES PIXEL_LIGHTS
#else
#define FLAT_PLACES SPARE_ROWS
#endif
// Whether the whole colour is worked out at the corners, and only blended across the triangle.
#define AT_CORNERS (VERTEX_FOG && !PIXEL_LAMPS && !TEXTURED && !SHADOWED && !BLENDED)

// Sky and fog share one gradient, so that what the fog has swallowed can be culled unnoticed. `air` is its
// colour at the horizon and its shade overhead; `moon` is a direction and the haze around it.
vec3 Air(vec3 fromEye, vec4 air, vec4 moon) {
    vec3 direction = normalize(fromEye);
    float haze = max(dot(direction, moon.xyz), 0.0);
    haze *= haze;
    haze *= haze;
    return air.rgb * (mix(1.0, air.w, clamp(direction.y * 1.5, 0.0, 1.0)) + moon.w * haze * haze);
}

// `fog` is where it starts, 1 / its depth, and how well the surface pierces it.
float FogShare(vec3 fromEye, vec3 fog) {
    float depth = clamp((length(fromEye) - fog.x) * fog.y, 0.0, 1.0);
    return mix(depth * (2.0 - depth), depth * depth * depth, fog.z);
}

#if LIGHTS > 0
uniform vec4 lights[LIGHTS * 2];  // Each lamp's place from the eye, then its colour and 1 / range squared.

// What a lamp of this colour and reach adds at a point this far from it, before the surface's own colour
// takes its share.
vec3 Lamp(vec3 toLight, vec3 facing, vec4 colorAndReach) {
    float squared = dot(toLight, toLight) + 0.01;
    float reach = max(1.0 - squared * colorAndReach.w, 0.0);
    // Light wraps a little way round, in place of what would bounce.
    float slant = max(dot(toLight, facing) * inversesqrt(squared) * 0.7 + 0.3, 0.0);
    return colorAndReach.rgb * (reach * reach * reach * slant);
}

// What the lamps from `first` to before `end` add at a point.
vec3 Lamplight(vec3 fromEye, vec3 facing, int first, int end) {
    vec3 sum = vec3(0.0);
    for (int i = first; i < end; ++i) sum += Lamp(lights[i * 2].xyz - fromEye, facing, lights[i * 2 + 1]);
    return sum;
}

// Lamplight displaces the night's blue rather than bleaching with it, and levels off before it clips. Gives
// the light to add to the surface, and the share of the sum to keep.
vec4 Lamplit(vec3 albedo, vec3 lamplight) {
    return vec4(albedo * lamplight, 1.0 / (1.0 + 0.68 * max(lamplight.r, max(lamplight.g, lamplight.b))));
}
#endif
)";

// The matrix for each copy fills locations 4 to 7, one per column. The wave repeats about every
// 6.28 of phase and is taken from the vertex's world place, so vertices that share a place and a
// looseness move together and leave no gap. The push runs from 0.25 to 1.25 times normalAndSway.w:
// a looseness of 0 pins the vertex, and 0.5 moves it by 0.125 to 0.625 of sway.xyz, leaning with
// the wind without swinging back past its rest.
const char* const kVertexCommon = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 normalAndSway;

// Drawn many times at once, each copy brings its own placement.
#if INSTANCED
layout(location = 4) in mat4 instanceToWorld;
#define toWorld instanceToWorld
uniform mat4 toClip;
#else
uniform mat4 toWorld, toClip;
#endif
uniform vec3 eye, fog;
uniform vec4 air, moon;
uniform vec4 sway;  // The wind's push on the loosest vertex, and its phase.

vec3 WorldPosition() {
    vec3 world = (toWorld * vec4(position, 1.0)).xyz;
    // A rounded triangle wave: much cheaper than a sine where vertices are shaded in software.
    float wave = abs(fract((sway.w + 0.21 * world.x + 0.17 * world.z) * 0.15915) * 2.0 - 1.0);
    return world + sway.xyz * (normalAndSway.w * (0.25 + wave * wave * (3.0 - 2.0 * wave)));
}
)";

// The offset stays within half of one eight-bit step either way, so it changes how a value rounds
// but hardly the average brightness. It depends only on the pixel's place, which keeps the pattern
// still from frame to frame. Add it last, since fog or a texture applied afterwards would scale it
// down.
const char* const kFragmentCommon = R"(
out vec4 pixel;

// Breaks up the bands that eight bits leave in dark gradients.
float Dither() {
    return (fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5) / 255.0;
}
)";

const char* const kSurfaceVertex = R"(
#if INSTANCED
// Turns normals as the copy's placement turns surfaces: its cofactors, which leave the normals to be
// normalised. Worked out here rather than fetched with each corner, which costs a software renderer more.
mat3 NormalsToWorld() {
    vec3 x = toWorld[0].xyz, y = toWorld[1].xyz, z = toWorld[2].xyz;
    vec3 yz = cross(y, z);
    return mat3(yz, cross(z, x), cross(x, y)) * (dot(x, yz) < 0.0 ? -1.0 : 1.0);
}
#define normalToWorld NormalsToWorld()
#else
uniform mat3 normalToWorld;
#endif
uniform mat4 toShadow;
uniform vec4 tint, tiling;
uniform vec3 emission, skyLight, equatorLight, groundLight, sunLight, toSun;
uniform float softEdges;

#if AT_CORNERS
out vec3 finished;
vec4 shaded, mist, lamplit;
#else
out vec4 shaded;
#if VERTEX_FOG
out vec4 mist;  // The air's colour, and how much of it covers the surface.
#else
out vec3 mist;
flat out vec3 fogShape;
#endif
#if !VERTEX_FOG || PIXEL_LAMPS
out vec3 fromEye;
#endif
#if LIGHTS > 0 && VERTEX_LIGHTS
out vec4 lamplit;
#elif LIGHTS > 0
out vec3 albedo, facing;
#endif
#if PIXEL_LAMPS && CORNER_LIGHTS > 0
out vec3 cornerLamplight;  // What the far lamps add, blended across the triangle.
#endif
#if PIXEL_LAMPS
flat out vec4 pixelLamps[PIXEL_LIGHTS];  // The colour and reach of those lit at every pixel.
#endif
#if FLAT_PLACES > 0
flat out vec3 pixelPlaces[FLAT_PLACES];
#endif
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
    vec3 away = world - eye;
#if VERTEX_FOG
    mist = vec4(Air(away, air, moon), FogShare(away, fog));
#else
    mist = Air(away, air, moon);
    fogShape = fog;
#endif
#if !VERTEX_FOG || PIXEL_LAMPS
    fromEye = away;
#endif

    vec3 normal = normalize(normalToWorld * normalAndSway.xyz);
    vec4 paint = color * tint;
    vec3 ambient = mix(equatorLight, normal.y > 0.0 ? skyLight : groundLight, abs(normal.y));
    vec3 sun = paint.rgb * sunLight * max(dot(normal, toSun), 0.0);
    shaded = vec4(paint.rgb * ambient + color.rgb * emission, paint.a);
#if BLENDED
    float towardsEye = dot(normal, normalize(away));
    shaded.a *= mix(1.0, towardsEye * towardsEye, softEdges);
#endif
#if SHADOWED
    sunShare = sun;
    shadowPoint = (toShadow * vec4(world + normal * 0.07, 1.0)).xyz * 0.5 + 0.5;
#else
    shaded.rgb += sun;
#endif
#if LIGHTS > 0 && VERTEX_LIGHTS
    lamplit = Lamplit(paint.rgb, Lamplight(away, normal, 0, LIGHTS));
#elif LIGHTS > 0
    albedo = paint.rgb;
    facing = normal;
#endif
#if PIXEL_LAMPS && CORNER_LIGHTS > 0
    cornerLamplight = Lamplight(away, normal, PIXEL_LIGHTS, LIGHTS);
#endif
#if PIXEL_LAMPS
    for (int i = 0; i < PIXEL_LIGHTS; ++i) pixelLamps[i] = lights[i * 2 + 1];
#endif
#if FLAT_PLACES > 0
    for (int i = 0; i < FLAT_PLACES; ++i) pixelPlaces[i] = lights[i * 2].xyz;
#endif
#if TEXTURED
    texturePoint = uv * tiling.xy + tiling.zw;
#endif
#if AT_CORNERS && LIGHTS > 0
    finished = mix((shaded.rgb + lamplit.rgb) * lamplit.a, mist.rgb, mist.a);
#elif AT_CORNERS
    finished = mix(shaded.rgb, mist.rgb, mist.a);
#endif
}
)";

// Sun and lamps are summed before the texture multiplies them, and fog comes last, so it hides the
// finished colour. Shadows fade out over the outer fifth of the map: 0.9 of the way from its
// middle to its edge, pastEdge is 0.5, and from the edge on the sun is full. Blended colour leaves
// already weighted by alpha, so a picture's own colours must be weighted too. The mist is
// multiplied by alpha for the same reason: at alpha 0.5 in full fog the pixel adds half the mist,
// and with coverage 0 it adds none.
const char* const kSurfaceFragment = R"(
#if AT_CORNERS
in vec3 finished;
void main() { pixel = vec4(finished + Dither(), 1.0); }
#else
in vec4 shaded;
#if VERTEX_FOG
in vec4 mist;
#else
in vec3 mist;
flat in vec3 fogShape;
#endif
#if !VERTEX_FOG || PIXEL_LAMPS
in vec3 fromEye;
#endif
uniform float coverage;  // 0 adds the surface to what is behind it; 1 lays it over.
#if LIGHTS > 0 && VERTEX_LIGHTS
in vec4 lamplit;
#elif LIGHTS > 0
in vec3 albedo, facing;
#endif
#if PIXEL_LAMPS && CORNER_LIGHTS > 0
in vec3 cornerLamplight;
#else
const vec3 cornerLamplight = vec3(0.0);
#endif
#if PIXEL_LAMPS
flat in vec4 pixelLamps[PIXEL_LIGHTS];
#endif
#if FLAT_PLACES > 0
flat in vec3 pixelPlaces[FLAT_PLACES];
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
#if LIGHTS > 0 && VERTEX_LIGHTS
    surface = (surface + lamplit.rgb) * lamplit.a;
#elif LIGHTS > 0
    vec3 lamplight = cornerLamplight;
#if FLAT_PLACES > 0
    for (int i = 0; i < FLAT_PLACES; ++i) lamplight += Lamp(pixelPlaces[i] - fromEye, facing, pixelLamps[i]);
#endif
    for (int i = FLAT_PLACES; i < PIXEL_LIGHTS; ++i)
        lamplight += Lamp(lights[i * 2].xyz - fromEye, facing, pixelLamps[i]);
    vec4 lit = Lamplit(albedo, lamplight);
    surface = (surface + lit.rgb) * lit.a;
#endif

#if VERTEX_FOG
    float fogShare = mist.a;
#else
    float fogShare = FogShare(fromEye, fogShape);
#endif
    float alpha = 1.0;
#if TEXTURED
    vec4 texel = texture(picture, texturePoint);
    surface *= texel.rgb;
    alpha = texel.a;
#endif
#if BLENDED
    alpha *= coverage;
    pixel = vec4(mix(surface, mist.rgb * alpha, fogShare), alpha) * shaded.a;
#else
    pixel = vec4(mix(surface, mist.rgb, fogShare) + Dither(), 1.0);
#endif
}
#endif
)";

// Sharing WorldPosition with the surfaces makes shadows sway with what casts them, provided `sway`
// holds the same values in both passes. `toClip` must here be the matrix that surfaces later get
// as `toShadow`, or their lookups miss.
const char* const kShadowVertex = R"(
void main() { gl_Position = toClip * vec4(WorldPosition(), 1.0); }
)";

// Depth is written without any help from here, but OpenGL ES links a program only when it has both
// stages. Nothing is discarded, so a triangle casts its whole shape, whatever the alpha of its
// picture.
const char* const kShadowFragment = R"(
void main() {}
)";

// Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), one triangle that covers the whole
// view without any vertex data. It lies at the far plane, so the depth test must let a depth of 1
// pass. `toWorld` here has to lead from clip space back to the world. The 0.9 need not match the
// drawn depth, because Air normalises the vector and only the direction along the ray counts.
const char* const kSkyVertex = R"(
out vec3 fromEye;
flat out vec4 skyAir, skyMoon;
void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 1.0, 1.0);
    vec4 world = toWorld * vec4(gl_Position.xy, 0.9, 1.0);
    fromEye = world.xyz / world.w - eye;
    skyAir = air;
    skyMoon = moon;
}
)";

// Air runs at every pixel because directions do not blend evenly across so large a triangle.
const char* const kSkyFragment = R"(
in vec3 fromEye;
flat in vec4 skyAir, skyMoon;
void main() { pixel = vec4(Air(fromEye, skyAir, skyMoon) + Dither(), 1.0); }
)";

// Positions are used as they come, with neither `toWorld` nor sway, so sprites must be placed
// beforehand in the space that `toClip` expects. For fog that must be world space, since `eye` is
// subtracted from them.
const char* const kSpriteVertex = R"(
out vec4 paint;
out vec2 texturePoint;
out vec3 fromEye;
flat out vec3 fogShape;
void main() {
    gl_Position = toClip * vec4(position, 1.0);
    paint = color;
    texturePoint = uv;
    fromEye = position - eye;
    fogShape = fog;
}
)";

// A texture x below -4 marks a sprite without a picture, so its corners must all lie below that.
// The texel is fetched before the test because the choice of mip level is undefined inside a
// branch that differs between pixels. It multiplies all four values, so pictures must hold colour
// already weighted by alpha. Fog fades a sprite out instead of tinting it: a share of 0.25 leaves
// 0.75 of both colour and alpha.
const char* const kSpriteFragment = R"(
in vec4 paint;
in vec2 texturePoint;
in vec3 fromEye;
flat in vec3 fogShape;
uniform sampler2D picture;
void main() {
    pixel = vec4(paint.rgb * paint.a, paint.a);
#if TEXTURED
    vec4 texel = texture(picture, texturePoint);
    pixel *= texturePoint.x < -4.0 ? vec4(1.0) : texel;
#endif
#if IN_WORLD
    pixel *= 1.0 - FogShare(fromEye, fogShape);
#endif
}
)";

// The world, drawn with fewer pixels than the screen has, over the screen: a rectangle that only samples its
// picture, with the sampling that the picture is set to.
const char* const kStretchVertex = R"(
out vec2 texturePoint;
void main() {
    texturePoint = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(texturePoint * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The corners come in triangle strip order, (0, 0), (1, 0), (0, 1), (1, 1), so four vertices are
// enough. No Dither is added, as the opaque surfaces and the sky already carry theirs in the
// picture.
const char* const kStretchFragment = R"(
in vec2 texturePoint;
uniform sampler2D picture;
void main() { pixel = texture(picture, texturePoint); }
)";

}  // namespace hm::shaders
