#pragma once

/// GLSL ES 3.00 sources without their version line. Every fragment shader writes colour multiplied by alpha.
namespace hm::shaders {

/// Compiled with LIGHTS (a count) and TEXTURED, BLENDED, SHADOWED, VERTEX_LIGHTS and VERTEX_FOG (0 or 1).
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
/// Compiled with TEXTURED and IN_WORLD (0 or 1).
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
/// Draws a picture over the whole of the target, four corners as a strip.
extern const char* const kStretchVertex;
extern const char* const kStretchFragment;

/// Put before every shader, and before every shader of one stage.
extern const char* const kCommon;
extern const char* const kVertexCommon;
extern const char* const kFragmentCommon;

}  // namespace hm::shaders
