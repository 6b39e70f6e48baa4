#include "backends/gles/GlesDevice.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <glm/ext/matrix_clip_space.hpp>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "backends/gles/GlProgram.h"
#include "backends/gles/GlUploads.h"
#include "backends/gles/Shaders.h"
#include "platform/geometry/Mesh.h"
#include "platform/render/FramePlan.h"
#include "platform/render/SpriteBatch.h"

namespace hm {
namespace {

/// The foreground keeps this share of the depth range to itself, in front of the world's.
constexpr float kForegroundDepth = 0.05f;

/// Each variant is a program that the driver compiles, ahead of its first use where it can be foreseen, and
/// keeps: some megabytes on a software renderer. A lamp slot left empty adds no light, but where the lamps
/// are lit at every pixel it costs there as much as one that shines, so those draws have a variant for each
/// count of lamps; lit at the corners, counts are rounded up to a few steps. So are those of a draw whose far
/// lamps are worked out at the corners beside near ones lit at every pixel.
constexpr std::array kCornerLightSteps{0, 2, 4, kMaxLightsPerDraw};

enum class Pass { Surface, Shadow, Sky, Sprite, Stretch };

struct Variant {
    Pass pass;
    int lights = 0;
    int cornerLights = 0;  ///< Of `lights`, the last ones, worked out at the corners.
    bool textured = false, blended = false, shadowed = false, inWorld = false, instanced = false;
    bool atCorners = false;

    // NOLINTNEXTLINE(modernize-use-nullptr): the check mistakes the comparison that the compiler writes.
    auto operator<=>(const Variant&) const = default;
};

/// The program that draws a surface, by the device's own rule. Surfaces are all drawn as copies, one or more
/// of a batch, each with its placement, so that one program serves a mesh alone and many copies of it: half
/// the programs to make, and to keep.
Variant SurfaceVariant(const Draw& draw) {
    const auto roundUp = [](int count) { return *std::ranges::lower_bound(kCornerLightSteps, count); };
    const int pixelLights = draw.atCorners ? 0 : draw.lightCount - draw.cornerLights;
    const int cornerSlots = draw.atCorners
                                ? roundUp(draw.lightCount)
                                : std::min(roundUp(draw.cornerLights), kMaxLightsPerDraw - pixelLights);
    return {.pass = Pass::Surface,
            .lights = pixelLights + cornerSlots,
            .cornerLights = draw.atCorners ? 0 : cornerSlots,
            .textured = draw.texture != nullptr,
            .blended = draw.look.blend != Blend::Opaque,
            .shadowed = draw.shadowed,
            .instanced = true,
            .atCorners = draw.atCorners};
}

/// Where a frame's programs draw: besides the program, the driver builds code of its own for each target,
/// way of blending and testing depth, and kind of picture sampled, the first time the program draws with
/// them.
struct Where {
    GLuint screen = 0;
    bool scaled = false;    ///< The world is drawn into a picture of its own, and stretched over the screen.
    bool inBlocks = false;  ///< Stretched in blocks of whole pixels rather than smoothly.
    int shadowMapSize = 0;  ///< 0 without shadows.

    auto operator<=>(const Where&) const = default;
};

/// What frames drawn in one way can ask for.
struct Setting {
    Where where;
    int lightsPerDraw = 0;

    auto operator<=>(const Setting&) const = default;
};

Where WhereOf(const FramePlan& plan, GLuint screen) {
    return {.screen = screen,
            .scaled = plan.hasCamera && (plan.worldWidth != plan.width || plan.worldHeight != plan.height),
            .inBlocks = plan.worldZoom >= 2,
            .shadowMapSize = plan.worldToShadow ? plan.shadowMapSize : 0};
}

/// The most time that a frame spends on making programs ahead of their first use: a little while the world
/// is shown, and more on the screens before it, where nothing moves.
constexpr double kPrepareSecondsBesideTheWorld = 0.008, kPrepareSecondsWithoutIt = 0.1;

std::pair<const char*, const char*> Sources(Pass pass) {
    switch (pass) {
        case Pass::Surface: return {shaders::kSurfaceVertex, shaders::kSurfaceFragment};
        case Pass::Shadow: return {shaders::kShadowVertex, shaders::kShadowFragment};
        case Pass::Sky: return {shaders::kSkyVertex, shaders::kSkyFragment};
        case Pass::Stretch: return {shaders::kStretchVertex, shaders::kStretchFragment};
        case Pass::Sprite: break;
    }
    return {shaders::kSpriteVertex, shaders::kSpriteFragment};
}

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

/// A framebuffer of its own, with colour and depth.
class Target {
public:
    /// Where the colour is kept: a picture can be drawn from again, a buffer only read back.
    enum class Colour { Buffer, Picture };

    explicit Target(Colour colour = Colour::Buffer) : colour(colour) {}
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    ~Target() { Resize(0, 0); }

    /// Makes it this size; a size of 0 lets go of it.
    void Resize(int newWidth, int newHeight) {
        if (newWidth == width && newHeight == height) return;
        if (framebuffer) {
            glDeleteFramebuffers(1, &framebuffer);
            glDeleteRenderbuffers(2, buffers.data());
            glDeleteTextures(1, &picture);
            framebuffer = 0;
            buffers = {};
            picture = 0;
        }
        width = newWidth;
        height = newHeight;
        if (width == 0 || height == 0) return;

        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        if (colour == Colour::Picture) {
            glActiveTexture(kPictureUnit);
            glGenTextures(1, &picture);
            glBindTexture(GL_TEXTURE_2D, picture);
            glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
            glGenRenderbuffers(1, &buffers[1]);
        } else {
            glGenRenderbuffers(2, buffers.data());
        }
        for (const auto& [buffer, format, attachment] :
             {std::tuple{buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0},
              {buffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT}}) {
            if (!buffer) continue;
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            glRenderbufferStorage(GL_RENDERBUFFER, GLenum(format), width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GLenum(attachment), GL_RENDERBUFFER, buffer);
        }
    }

    /// Null, the window's own, while it has no size.
    GLuint Framebuffer() const { return framebuffer; }
    /// The colour, where it is kept as a picture.
    GLuint Picture() const { return picture; }
    std::uint64_t Bytes() const { return std::uint64_t(width) * std::uint64_t(height) * 8; }

private:
    Colour colour;
    GLuint framebuffer = 0, picture = 0;
    std::array<GLuint, 2> buffers{};
    int width = 0, height = 0;
};

/// A triangle over the middle of the view, where the view is the whole space that is drawn.
Mesh SmallTriangle() {
    Mesh mesh;
    MeshVertex vertex;
    vertex.SetNormal(-kForward);
    for (const Vec3 corner : {Vec3(-0.5f, -0.5f, 0.5f), Vec3(0.5f, -0.5f, 0.5f), Vec3(0, 0.5f, 0.5f)}) {
        vertex.position = corner;
        mesh.vertices.push_back(vertex);
    }
    mesh.indices = {0, 1, 2};
    mesh.Finish();
    return mesh;
}

/// A sprite of each kind, plain and with pictures of either kind of size, on the screen and in the world.
SpriteBatch SpritesAhead(const Picture& picture, const Picture& oddPicture) {
    SpriteBatch sprites;
    for (const bool inWorld : {false, true}) {
        inWorld ? sprites.PlaceInWorld(Mat4(1)) : sprites.PlaceOnScreen();
        const SpriteRect rect =
            inWorld ? SpriteRect{{-0.5f, -0.5f}, {0.5f, 0.5f}} : SpriteRect{{0, 0}, {2, 2}};
        for (const Picture* shown : {static_cast<const Picture*>(nullptr), &picture, &oddPicture})
            sprites.AddRect(shown, rect, Color{});
    }
    return sprites;
}

}  // namespace

class GlesDevice::Passes {
public:
    ~Passes() {
        ResizeShadowMap(0);
        if (largeSampler) glDeleteSamplers(1, &largeSampler);
    }

    FrameCost Show(const FramePlan& framePlan) {
        Prepare(framePlan);
        cost = {};
        ResizeShadowMap(framePlan.worldToShadow ? framePlan.shadowMapSize : 0);
        DrawPlan(framePlan, world);

        const std::uint64_t ownBytes =
            std::uint64_t(shadowMapSize) * shadowMapSize * sizeof(std::uint16_t) + world.Bytes();
        cost.textures = {.supported = true,
                         .active = true,
                         .total = ownBytes,
                         .desired = ownBytes,
                         .notStreamed = ownBytes};
        uploads.EndFrame(cost.textures);
        return cost;
    }

    std::size_t ProgramCount() const { return programs.size(); }
    bool Preparing() const { return !jobs.empty(); }

private:
    /// A program to be drawn once ahead, in the way of a setting, with the draw that asks for it.
    struct Job {
        Setting setting;
        Variant variant;
        Draw model;
    };

    /// Draws `framePlan` with `worldTarget` as the picture that a world drawn with fewer pixels goes into.
    void DrawPlan(const FramePlan& framePlan, Target& worldTarget) {
        plan = &framePlan;
        where = WhereOf(framePlan, screen);
        if (plan->overlay) uploads.Upload(*plan->overlay);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        if (plan->worldToShadow) DrawShadowMap();

        // The world may be drawn with fewer pixels than the screen has, and then stretched over it; the HUD
        // and the writing are always drawn with the screen's own.
        const bool scaled =
            plan->hasCamera && (plan->worldWidth != plan->width || plan->worldHeight != plan->height);
        worldTarget.Resize(scaled ? plan->worldWidth : 0, scaled ? plan->worldHeight : 0);
        glBindFramebuffer(GL_FRAMEBUFFER, scaled ? worldTarget.Framebuffer() : screen);
        scaled ? glViewport(0, 0, plan->worldWidth, plan->worldHeight)
               : glViewport(0, 0, plan->width, plan->height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (plan->hasCamera) DrawWorld();

        glDisable(GL_DEPTH_TEST);
        glDepthRangef(0, 1);
        glBindFramebuffer(GL_FRAMEBUFFER, screen);
        if (scaled) Stretch(worldTarget);
        glViewport(0, 0, plan->width, plan->height);
        glEnable(GL_BLEND);
        DrawSprites(false);
    }

    /// Queues what frames drawn as `framePlan` is can ask for, and makes some of it, or all of it after a
    /// load. Programs are drawn once into small pictures with the states of a real frame, so that the driver
    /// builds its own code for them too.
    void Prepare(const FramePlan& framePlan) {
        const Setting setting{WhereOf(framePlan, screen), framePlan.lightsPerDraw};
        // The passes that every frame has go first, ahead of the frame that asks for them.
        if (settings.insert({setting, std::nullopt}).second) jobs.push_front({setting, {Pass::Sky}, {}});
        for (const SurfaceReach& reach : framePlan.surfaceReaches) {
            if (settings.insert({setting, reach}).second) Queue(setting, reach);
        }
        if (jobs.empty()) return;

        const auto start = std::chrono::steady_clock::now();
        const double budget = framePlan.hasCamera ? kPrepareSecondsBesideTheWorld : kPrepareSecondsWithoutIt;
        do {
            const Job job = jobs.front();
            jobs.pop_front();
            // A frame may have drawn a surface's program already; the sky's job draws the sprites and more. A
            // program drawn so far with its texture's smaller copies has not yet sampled without them.
            if (job.variant.pass != Pass::Surface || job.model.magnified ||
                !drawn.contains({job.variant, job.setting.where}))
                DrawAhead(job);
        } while (!jobs.empty() &&
                 (framePlan.afterLoading ||
                  std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < budget));
    }

    /// Every variant that the device's rule gives for the draws of a kind of surface that a plan of this
    /// setting can hold: lit by any of the lamps that reach it, up to the setting's lamps a draw, and
    /// shadowed only where lit and opaque. Fog and lamps are worked out at the corners of every surface out
    /// of the fog, but for those lamps too near for its triangles.
    void Queue(const Setting& setting, const SurfaceReach& reach) {
        const SurfaceKind& kind = reach.kind;
        const bool mayBeShadowed = kind.lit && !kind.blended && setting.where.shadowMapSize > 0;
        for (int lights = 0; lights <= setting.lightsPerDraw; ++lights) {
            for (int corner = std::max(lights - reach.pixelLamps, 0);
                 corner <= std::min(lights, reach.cornerLamps); ++corner) {
                for (const bool atCorners : {false, true}) {
                    if (atCorners ? corner != lights : !kind.fogged && corner == lights) continue;
                    for (const bool shadowed : {false, true}) {
                        if (shadowed && !mayBeShadowed) continue;
                        Draw model;
                        model.lightCount = lights;
                        model.cornerLights = corner;
                        model.atCorners = atCorners;
                        model.look.blend = kind.blended ? Blend::Transparent : Blend::Opaque;
                        model.texture = kind.textured ? &aheadPicture : nullptr;
                        model.shadowed = shadowed;
                        const Variant variant = SurfaceVariant(model);
                        if (queued.insert({setting, variant, false}).second)
                            jobs.push_back({setting, variant, model});
                        // A texture drawn nowhere smaller than it is samples in a way of its own.
                        if (kind.textured && queued.insert({setting, variant, true}).second) {
                            model.magnified = true;
                            jobs.push_back({setting, variant, model});
                        }
                    }
                }
            }
        }
    }

    /// Draws a frame with the job's surface, and the sky, the shadows, the stretch and sprites, into targets
    /// of the same kinds as the setting's but only a few pixels wide.
    void DrawAhead(const Job& job) {
        constexpr int kSide = 4;
        const Where& at = job.setting.where;
        FramePlan ahead;
        ahead.worldWidth = ahead.worldHeight = kSide;
        ahead.width = ahead.height = at.scaled ? kSide * 2 : kSide;
        ahead.worldZoom = at.inBlocks ? 2 : 1;
        ahead.hasCamera = true;
        ahead.lightsPerDraw = job.setting.lightsPerDraw;
        if (at.shadowMapSize > 0) {
            ahead.worldToShadow = Mat4(1);
            ahead.shadowMapSize = at.shadowMapSize;
            ResizeShadowMap(at.shadowMapSize);
        }

        Draw model = job.model;
        model.mesh = &aheadTriangle;
        model.indices = {0, 3};
        model.look.twoSided = true;
        ahead.shadowCasters.push_back(&model);
        if (job.variant.pass == Pass::Surface)
            (job.variant.blended ? ahead.blended : ahead.opaque).push_back(&model);
        ahead.overlay = &aheadSprites;
        DrawPlan(ahead, aheadWorld);
    }

    /// Draws of one mesh that differ only in where they stand, drawn as one with a placement for each copy.
    struct Batch {
        const Draw* first = nullptr;
        std::size_t count = 0;
        std::size_t firstPlacement = 0;  ///< In `placements`, where there are two or more.
    };

    /// Whether two draws can be copies in one batch.
    static bool Alike(const Draw& a, const Draw& b) {
        return a.mesh == b.mesh && a.indices == b.indices && a.texture == b.texture &&
               a.lightCount == b.lightCount && a.shadowed == b.shadowed && a.foreground == b.foreground &&
               a.atCorners == b.atCorners && a.cornerLights == b.cornerLights && a.look == b.look &&
               a.illumination == b.illumination && a.magnified == b.magnified &&
               std::equal(a.lights.begin(), a.lights.begin() + a.lightCount, b.lights.begin()) &&
               Mirrors(a.toWorld) == Mirrors(b.toWorld);
    }

    /// Opaque draws may join a batch from anywhere in the list, as the depth test keeps the picture the same;
    /// blended ones only from next to each other, which keeps their order.
    void Gather(const std::vector<const Draw*>& draws, bool anyOrder, std::vector<Batch>& batches) {
        batches.clear();
        batchOf.clear();
        for (const Draw* draw : draws) {
            std::size_t found = batches.size();
            for (std::size_t i = batches.size(); i-- > 0 && found == batches.size();) {
                if (Alike(*batches[i].first, *draw)) found = i;
                if (!anyOrder) break;
            }
            if (found == batches.size()) batches.push_back({draw});
            ++batches[found].count;
            batchOf.push_back(found);
        }
        for (Batch& batch : batches) {
            batch.firstPlacement = placements.size();
            placements.resize(placements.size() + batch.count);
        }
        filled.assign(batches.size(), 0);
        for (std::size_t i = 0; i < draws.size(); ++i) {
            const Batch& batch = batches[batchOf[i]];
            const Mat4& toWorld = draws[i]->toWorld;
            placements[batch.firstPlacement + filled[batchOf[i]]++] = {toWorld};
        }
    }

    void DrawWorld() {
        placements.clear();
        Gather(plan->opaque, true, opaqueBatches);
        Gather(plan->blended, false, blendedBatches);
        if (!placements.empty()) uploads.Upload(placements);

        for (const Batch& batch : opaqueBatches) DrawSurface(batch);
        glDepthMask(GL_FALSE);
        glDepthRangef(kForegroundDepth, 1);
        DrawSky();
        glEnable(GL_BLEND);
        DrawSprites(true);
        for (const Batch& batch : blendedBatches) DrawSurface(batch);
        glBindSampler(kPictureUnit - GL_TEXTURE0, 0);
    }

    const GlProgram& Use(const Variant& variant) {
        auto found = programs.find(variant);
        if (found == programs.end()) {
            const std::string defines = fmt::format(
                "#define LIGHTS {}\n#define TEXTURED {:d}\n#define BLENDED {:d}\n#define SHADOWED {:d}\n"
                "#define IN_WORLD {:d}\n#define VERTEX_LIGHTS {:d}\n#define VERTEX_FOG {:d}\n#define "
                "INSTANCED {:d}\n#define CORNER_LIGHTS {}",
                variant.lights, variant.textured, variant.blended, variant.shadowed, variant.inWorld,
                variant.atCorners || (variant.lights > 0 && variant.cornerLights == variant.lights),
                variant.atCorners, variant.instanced, variant.cornerLights);
            const auto [vertex, fragment] = Sources(variant.pass);
            found = programs.try_emplace(variant, defines, vertex, fragment).first;
        }
        found->second.Use();
        drawn.insert({variant, where});
        return found->second;
    }

    void SetAir(const GlProgram& program, Vec3 color, const Look& look) const {
        const float depth = std::max(plan->fogEnd * look.fogScale - plan->fogStart, 0.01f);
        const float density = look.fogged ? 1 / depth : 0;
        program.Set(Uniform::Eye, plan->eye);
        program.Set(Uniform::Air, Vec4(color, plan->zenithShade));
        program.Set(Uniform::Moon, Vec4(plan->toMoon, plan->moonHaze));
        program.Set(Uniform::Fog, Vec3(plan->fogStart, density, look.fogPiercing));
    }

    void SetLights(const GlProgram& program, const Draw& draw, int slots) const {
        program.Set(Uniform::SkyLight, draw.illumination.sky);
        program.Set(Uniform::EquatorLight, draw.illumination.equator);
        program.Set(Uniform::GroundLight, draw.illumination.ground);
        program.Set(Uniform::SunLight, draw.illumination.sun);
        program.Set(Uniform::ToSun, draw.illumination.toSun);
        if (slots == 0) return;

        std::array<Vec4, kMaxLightsPerDraw * 2> lamps{};
        for (int i = 0; i < draw.lightCount; ++i) {
            const PointLight& light = draw.lights[i];
            lamps[i * 2] = Vec4(light.position - plan->eye, 0);
            lamps[i * 2 + 1] = Vec4(light.color, 1 / (light.range * light.range));
        }
        program.Set(Uniform::Lights, std::span<const Vec4>(lamps).first(std::size_t(slots) * 2));
    }

    void DrawSurface(const Batch& batch) {
        const Draw& draw = *batch.first;
        const Look& look = draw.look;
        const Variant variant = SurfaceVariant(draw);
        const GlProgram& program = Use(variant);
        SetAir(program, plan->fogColor, look);
        SetLights(program, draw, variant.lights);
        program.Set(Uniform::Tint, look.color.Rgba());
        program.Set(Uniform::Emission, look.emission);
        program.Set(Uniform::SoftEdges, float(look.softEdges));
        program.Set(Uniform::Coverage, float(look.blend != Blend::Additive));
        if (draw.shadowed) program.Set(Uniform::ToShadow, *plan->worldToShadow);
        if (draw.texture) {
            program.Set(Uniform::Tiling, Vec4(look.tiling, look.textureOffset));
            uploads.Bind(*draw.texture, GlUploads::Sampling::Tiled);
            // Where it is drawn nowhere smaller than it is, the texture's smaller copies would not be taken,
            // but a software renderer would still work out for every pixel which of them to take.
            glBindSampler(kPictureUnit - GL_TEXTURE0, draw.magnified ? LargeSampler() : 0);
        }
        draw.foreground ? glDepthRangef(0, kForegroundDepth) : glDepthRangef(kForegroundDepth, 1);
        DrawMesh(program, draw, draw.foreground ? plan->foregroundToClip : plan->worldToClip, batch, true);
    }

    /// Draws the batch's copies, each at its placement, or, not `instanced`, its only draw at that draw's own
    /// place.
    void DrawMesh(const GlProgram& program, const Draw& draw, const Mat4& toClip, const Batch& batch,
                  bool instanced) {
        if (!instanced) program.Set(Uniform::ToWorld, draw.toWorld);
        program.Set(Uniform::ToClip, toClip);
        program.Set(Uniform::Sway, Vec4(plan->windDirection * draw.look.sway, plan->swayPhase));
        Switch(GL_CULL_FACE, !draw.look.twoSided);
        glFrontFace(Mirrors(draw.toWorld) ? GL_CCW : GL_CW);
        uploads.Bind(*draw.mesh);
        // An offset into the bound index buffer, in bytes.
        const auto* start =
            reinterpret_cast<const void*>(std::uintptr_t(draw.indices.first) * sizeof(std::uint32_t));
        if (!instanced) {
            glDrawElements(GL_TRIANGLES, GLsizei(draw.indices.count), GL_UNSIGNED_INT, start);
            Count(draw.indices.count);
            return;
        }
        uploads.PointInstances(batch.firstPlacement);
        glDrawElementsInstanced(GL_TRIANGLES, GLsizei(draw.indices.count), GL_UNSIGNED_INT, start,
                                GLsizei(batch.count));
        uploads.UnpointInstances();
        Count(draw.indices.count * std::uint32_t(batch.count));
    }

    void DrawSky() {
        const GlProgram& program = Use({Pass::Sky});
        SetAir(program, plan->skyColor, {});
        program.Set(Uniform::ToWorld, inverse(plan->worldToClip));
        glDisable(GL_CULL_FACE);
        glBindVertexArray(0);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        Count(3);
    }

    void DrawSprites(bool inWorld) {
        if (!plan->overlay) return;
        glDisable(GL_CULL_FACE);
        uploads.BindSprites();
        const Mat4 toClip =
            inWorld ? plan->worldToClip : glm::ortho(0.0f, float(plan->width), float(plan->height), 0.0f);
        for (const SpriteBatch::Run& run : plan->overlay->Runs()) {
            if (run.inWorld != inWorld) continue;
            const GlProgram& program =
                Use({.pass = Pass::Sprite, .textured = run.picture != nullptr, .inWorld = inWorld});
            program.Set(Uniform::ToClip, toClip);
            if (inWorld) SetAir(program, plan->fogColor, {});
            if (run.picture) uploads.Bind(*run.picture, GlUploads::Sampling::Flat);
            glDrawArrays(GL_TRIANGLES, GLint(run.first), GLsizei(run.count));
            Count(run.count);
        }
    }

    /// Covers the screen with the world's picture: in blocks of whole pixels, centred, where the plan zooms
    /// it, or else stretched smoothly. Each pixel of the screen takes the world's colour at its middle.
    void Stretch(const Target& worldTarget) {
        const int zoom = plan->worldZoom;
        const GLenum filter = zoom >= 2 ? GL_NEAREST : GL_LINEAR;
        if (zoom >= 2) {
            const int width = plan->worldWidth * zoom, height = plan->worldHeight * zoom;
            glViewport((plan->width - width) / 2, (plan->height - height) / 2, width, height);
        } else {
            glViewport(0, 0, plan->width, plan->height);
        }
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        Use({Pass::Stretch});
        glActiveTexture(kPictureUnit);
        glBindTexture(GL_TEXTURE_2D, worldTarget.Picture());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLint(filter));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GLint(filter));
        glBindVertexArray(0);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        Count(6);  // Two triangles.
    }

    /// Samples only the texture's own size, as the tiled pictures are sampled there.
    GLuint LargeSampler() {
        if (largeSampler) return largeSampler;
        glGenSamplers(1, &largeSampler);
        glSamplerParameteri(largeSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glSamplerParameteri(largeSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glSamplerParameteri(largeSampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glSamplerParameteri(largeSampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
        return largeSampler;
    }

    void DrawShadowMap() {
        glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget);
        glViewport(0, 0, shadowMapSize, shadowMapSize);
        glClear(GL_DEPTH_BUFFER_BIT);
        glDepthRangef(0, 1);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(2, 8);
        const GlProgram& program = Use({Pass::Shadow});
        for (const Draw* draw : plan->shadowCasters)
            DrawMesh(program, *draw, *plan->worldToShadow, {draw, 1}, false);
        glDisable(GL_POLYGON_OFFSET_FILL);
    }

    void ResizeShadowMap(int size) {
        if (size == shadowMapSize) return;
        if (shadowMapSize > 0) {
            glDeleteFramebuffers(1, &shadowTarget);
            glDeleteTextures(1, &shadowMap);
        }
        shadowMapSize = size;
        if (size == 0) return;

        glActiveTexture(kShadowUnit);
        glGenTextures(1, &shadowMap);
        glBindTexture(GL_TEXTURE_2D, shadowMap);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glActiveTexture(kPictureUnit);
        glGenFramebuffers(1, &shadowTarget);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
    }

    void Count(std::uint32_t corners) {
        ++cost.drawCalls;
        cost.triangles += int(corners / 3);
    }

public:
    Target offscreen;
    GLuint screen = 0;  ///< Where frames end up: the window's framebuffer or `offscreen`'s.

private:
    const FramePlan* plan = nullptr;
    std::vector<Batch> opaqueBatches, blendedBatches;
    std::vector<std::size_t> batchOf, filled;  ///< For each draw, and for each batch, while gathering.
    std::vector<GlUploads::Instance> placements;
    Target world{Target::Colour::Picture};
    FrameCost cost;
    GlUploads uploads;
    std::map<Variant, GlProgram> programs;
    GLuint shadowMap = 0, shadowTarget = 0, largeSampler = 0;
    int shadowMapSize = 0;

    Where where;  ///< Of the plan being drawn.
    std::set<std::pair<Variant, Where>> drawn;
    /// Those whose jobs have been queued: for the passes of every frame, and for each kind of surface.
    std::set<std::pair<Setting, std::optional<SurfaceReach>>> settings;
    std::set<std::tuple<Setting, Variant, bool>> queued;  ///< And whether the texture is magnified.
    std::deque<Job> jobs;
    Target aheadWorld{Target::Colour::Picture};
    Mesh aheadTriangle = SmallTriangle();
    /// Of the sizes and kinds of those drawn: the world's pictures have sides of a power of two, and the
    /// screen's may have any.
    Picture aheadPicture{64, 64}, aheadSprite{64, 64}, aheadOddSprite{3, 5};
    SpriteBatch aheadSprites = SpritesAhead(aheadSprite, aheadOddSprite);
};

GlesDevice::GlesDevice() : passes(std::make_unique<Passes>()) {}

GlesDevice::~GlesDevice() = default;

FrameCost GlesDevice::Show(const FramePlan& plan) {
    return passes->Show(plan);
}

std::size_t GlesDevice::ProgramCount() const {
    return passes->ProgramCount();
}

bool GlesDevice::Preparing() const {
    return passes->Preparing();
}

void GlesDevice::Finish() {
    glFinish();
}

void GlesDevice::DrawOffscreen(int width, int height) {
    passes->offscreen.Resize(width, height);
    passes->screen = passes->offscreen.Framebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, passes->screen);
}

void GlesDevice::DrawToWindow() {
    passes->screen = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Picture GlesDevice::ReadPixels(int width, int height) {
    Picture picture(width, height);
    const std::span<Pixel> pixels = picture.Edit();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const auto row = [&](int y) { return pixels.subspan(std::size_t(y) * width, width); };
    for (int y = 0; y < height / 2; ++y) std::ranges::swap_ranges(row(y), row(height - 1 - y));
    for (Pixel& pixel : pixels) pixel.a = 255;
    return picture;
}

}  // namespace hm
