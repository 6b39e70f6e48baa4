#pragma once

#include <optional>
#include <vector>

#include "platform/geometry/Dice.h"
#include "platform/geometry/Material.h"
#include "platform/geometry/Mesh.h"
#include "platform/geometry/Scenery.h"
#include "platform/render/Drawable.h"

namespace hm {

/// Small cards in flight: fire, smoke, sparks, and weather. A particle's whole path follows from its birth,
/// so a frame that is not drawn costs next to nothing.
class ParticleSystem final : public Drawable, public Scenery {
public:
    static void Describe(Type<ParticleSystem>& type);

    void OnEnable() override;
    void OnFrame() override;
    void Submit(FramePlanner& planner) override;

    /// Starts emitting afresh, with the burst. This and `Stop` also reach the systems below this one.
    void Play();
    /// Ends the emission; what is in flight lives on.
    void Stop();
    /// Adds that many particles at once.
    void Emit(int count);

    bool IsPlaying() const { return playing; }
    int LivingCount() const;

    float simulationSpeed = 1;
    Color color;

private:
    struct Particle {
        double birth;
        Vec3 origin, velocity;
        Vec2 driftAtBirth;
        float life;
        Dice dice;
    };

    void Begin();
    void Spawn(double birth);
    void AddEmitted(const FramePlanner& planner);
    void AddWeather(const FramePlanner& planner);
    void AddParticle(const FramePlanner& planner, Vec3 place, Color paint, float growth, double age,
                     Dice dice);

    Material material;
    bool playOnEnable = true;
    bool prewarm = false;  ///< Starts as if it had been playing for a while.
    float rate = 0;        ///< Particles a second.
    int burst = 0;
    float duration = 0;  ///< Seconds for which it emits; 0 is until stopped.
    int weather = 0;  ///< Above 0, that many everlasting particles fill the box, wrapping round it outdoors.
    bool local = false;  ///< Particles in flight move with the object.
    Vec3 box{0}, offset{0};
    Vec2 lifetime{1};  ///< From and to, in seconds.
    Vec3 velocity{0};  ///< Along the object's axes.
    float spread = 0;  ///< The greatest speed added in a random direction.
    float gravity = 0;
    float drag = 0;     ///< The rate at which the starting speed dies away, per second.
    float wind = 0;     ///< The share of the wind's speed that particles take on.
    float flutter = 0;  ///< How far they wander from their path, in metres.
    Vec2 size{0.1f};    ///< From and to, in metres.
    float endScale = 1;
    float stretch = 1;  ///< Height over width.
    float spin = 0;     ///< The fastest turn, in degrees a second; above 0 they also start at any angle.
    bool flat = false;  ///< Lies level instead of facing the camera.
    std::optional<Color> endColor;
    Vec2 fade{0.1f, 0.4f};  ///< The shares of its life over which a particle appears and vanishes.

    bool playing = false;
    bool burstIsDue = false;  ///< It waits for the frame step, so that a pooled effect can be placed first.
    double clock = 0, startedAt = 0, nextBirth = 0;
    glm::dvec2 drift{0};  ///< How far the wind has carried things in x and z.
    std::uint32_t spawned = 0;
    std::vector<Particle> particles;
    Look look;  ///< This frame's, which also gives the cards their outline.
    /// Added light may be drawn in any order, so its cards that are drawn at least as large as their
    /// texture go apart, where their texture needs no smaller copies. Laid over one another, all the cards
    /// of one system are drawn in the order in which they come, and so only all together.
    Mesh mesh, magnified;
    bool allMagnified = false;
};

}  // namespace hm
