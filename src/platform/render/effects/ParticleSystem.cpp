/*
 * Keeps a record of each particle's birth and works out its place from its age only when a frame
 * is drawn. OnFrame advances the system's own clock and the wind's drift, removes the dead and
 * spawns the births that are due; Submit turns the living into cards. Weather keeps no records:
 * its cards follow from their index, the clock and the drift. Play and Stop only set state, which
 * the next OnFrame acts on.
 */
#include "platform/render/effects/ParticleSystem.h"

#include "platform/core/Time.h"
#include "platform/render/effects/WindZone.h"
#include "platform/render/plan/FramePlanner.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

constexpr std::size_t kMostParticles = 2000;
/// Weather fades out over this share of the way from its box's middle to a side.
constexpr float kWeatherRim = 0.3f;
/// A particle this near the eye has faded away, so that no flake blots out the view.
constexpr float kNearestClear = 0.25f, kNearestSolid = 0.7f;
/// Other particles fade out between these many halves of their size from the eye.
constexpr float kFadesWithin = 2, kClearWithin = 4;

Vec3 InBall(Dice& dice) {
    const Vec3 direction = Direction(dice.InCube());
    // The root shifts the lengths outwards, so that fewer particles start with almost no added
    // speed: a roll of 0.25 gives 0.5.
    return direction * std::sqrt(dice.Unit());
}

float Ramp(float at, float width) {
    // A width of 0 means no ramp at all, and must not be divided by.
    return width > 0 ? Clamp01(at / width) : 1;
}

}  // namespace

HM_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Field("material", &ParticleSystem::material)
        .Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("prewarm", &ParticleSystem::prewarm)
        .Field("simulationSpeed", &ParticleSystem::simulationSpeed, NotNegative)
        .Field("rate", &ParticleSystem::rate, NotNegative)
        .Field("burst", &ParticleSystem::burst, NotNegative)
        .Field("duration", &ParticleSystem::duration, NotNegative)
        .Field("weather", &ParticleSystem::weather, NotNegative)
        .Field("local", &ParticleSystem::local)
        .Field("box", &ParticleSystem::box)
        .Field("offset", &ParticleSystem::offset)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("velocity", &ParticleSystem::velocity)
        .Field("spread", &ParticleSystem::spread, NotNegative)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag, NotNegative)
        .Field("wind", &ParticleSystem::wind)
        .Field("flutter", &ParticleSystem::flutter, NotNegative)
        .Field("size", &ParticleSystem::size)
        .Field("endScale", &ParticleSystem::endScale, NotNegative)
        .Field("stretch", &ParticleSystem::stretch, Positive)
        .Field("spin", &ParticleSystem::spin, NotNegative)
        .Field("flat", &ParticleSystem::flat)
        .Field("color", &ParticleSystem::color)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("fade", &ParticleSystem::fade)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop)
        .Operation("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    particles.clear();
    // Begin prewarms only a system that is not playing, so this has to be cleared first.
    playing = false;
    if (playOnEnable) Begin();
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->playing = false;
}

void ParticleSystem::Begin() {
    if (!IsLive()) return;
    // Prewarming sets the first birth back by the longest lifetime, and the next OnFrame catches
    // up: at 10 a second and up to 3 seconds of life, about 30 particles appear at once.
    // Restarting a system that still plays does not do this again.
    nextBirth = prewarm && !playing ? clock - lifetime.y : clock;
    playing = true;
    startedAt = clock;
    burstIsDue = true;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn(clock);
}

void ParticleSystem::OnFrame() {
    // The clock of an idle system stands still, which does no harm because ages are differences on
    // that same clock.
    if (!playing && particles.empty()) return;
    const double step = Time::Delta() * simulationSpeed;
    clock += step;
    if (wind != 0) {
        const Vec3 air = WindZone::CurrentVelocity() * wind;
        // The sum is kept rather than worked out from the age, so that a change of wind bends the
        // paths in flight instead of moving them at a stroke.
        drift += glm::dvec2(air.x, air.z) * step;
    }
    std::erase_if(particles,
                  [this](const Particle& particle) { return clock - particle.birth >= particle.life; });
    // Weather leaves here, so it has neither births nor an end and plays until it is stopped.
    if (!playing || weather > 0) return;

    if (std::exchange(burstIsDue, false)) Emit(burst);
    const double end = duration > 0 ? startedAt + duration : std::numeric_limits<double>::max();
    // Births fall at their exact times, not at the frame's: a rate of 50 and a step of 0.1 s give
    // five births 0.02 s apart, so the stream stays even at a low frame rate. `nextBirth` carries
    // the remainder over to the next frame.
    for (; rate > 0 && nextBirth < std::min(clock, end); nextBirth += 1 / rate) Spawn(nextBirth);
    // Without a rate, only the burst is emitted and the system ends in the same frame.
    playing = rate > 0 && clock < end;
}

void ParticleSystem::Spawn(double birth) {
    // Births beyond the limit are lost, not postponed, since OnFrame moves `nextBirth` on
    // regardless.
    if (particles.size() >= kMostParticles) return;
    // The counter gives each particle its own rolls, and the position sets systems apart. The
    // rolls are taken in a fixed order, so one more in between changes all that follow.
    Dice dice = Dice(++spawned).For(Object().Position());
    Vec3 origin = offset + dice.InCube() * box * 0.5f;
    Vec3 start = velocity + InBall(dice) * spread;
    // Free particles are fixed in the world at birth; local ones stay in the object's space until
    // AddEmitted places them.
    if (!local) {
        origin = Object().PointToWorld(origin);
        start = Object().Rotation() * start;
    }
    const float life = dice.Within(lifetime);
    // One born in the past has already been carried for that long.
    const Vec3 carried = WindZone::CurrentVelocity() * (wind * float(clock - birth));
    // Taking off the wind's way since birth makes a late birth look carried already: with air at 2
    // m/s, a `wind` of 1 and a birth 0.5 s ago, it is drawn 1 metre downwind.
    particles.push_back({birth, origin, start, Vec2(drift) - Vec2(carried.x, carried.z), life, dice});
}

int ParticleSystem::LivingCount() const {
    return playing && weather > 0 ? weather : int(particles.size());
}

void ParticleSystem::Submit(FramePlanner& planner) {
    mesh.Clear();
    magnified.Clear();
    look = material.CurrentLook();
    look.twoSided = true;
    // Starts out true for a textured look, and AddParticle clears it at the first card that is not
    // large.
    allMagnified = look.texture != Pattern::None;
    if (playing && weather > 0) AddWeather(planner);
    AddEmitted(planner);
    if (mesh.indices.empty() && magnified.indices.empty()) {
        planner.Offer(look);
        return;
    }
    mesh.Finish();
    magnified.Finish();
    // The placement points to these bounds, so they must cover both meshes before the first Add
    // and outlive the second.
    Bounds whole = mesh.Extent();
    whole.Add(magnified.Extent());
    FramePlanner::Placement placement{.castsShadow = false, .partOf = &whole};
    if (weather > 0) placement.room = nullptr;
    if (!mesh.indices.empty()) {
        placement.magnified = allMagnified;
        planner.Add(mesh, look, placement);
    }
    if (!magnified.indices.empty()) {
        placement.magnified = true;
        planner.Add(magnified, look, placement);
    }
}

void ParticleSystem::AddEmitted(const FramePlanner& planner) {
    for (const Particle& particle : particles) {
        const auto age = float(clock - particle.birth);
        const float share = Ramp(age, particle.life);
        // Without drag the way is simply velocity times age, which also avoids dividing by zero.
        Vec3 place = particle.origin + particle.velocity * (drag > 0 ? Approach(drag, age) / drag : age);
        // Drift and fall are added after this step, so they follow the world's axes even if the
        // object is turned.
        if (local) place = Object().PointToWorld(place);
        const Vec2 carried = Vec2(drift) - particle.driftAtBirth;
        place += Vec3(carried.x, -0.5f * gravity * age * age, carried.y);

        Color paint = Mix(color, endColor.value_or(color), share);
        // With fades of 0.1 and 0.4 a particle is at half strength at 0.05 of its life and again
        // at 0.8.
        paint.a *= Ramp(share, fade.x) * Ramp(1 - share, fade.y);
        AddParticle(planner, place, paint, mix(1.0f, endScale, share), age, particle.dice);
    }
}

void ParticleSystem::AddWeather(const FramePlanner& planner) {
    const Vec3 middle = Object().Position() + offset;
    // A box with no depth along an axis would otherwise divide by zero below.
    const glm::dvec3 sides = glm::max(box, 1e-3f);
    // Subtracting the middle keeps the flakes in place in the world while the box moves with its
    // object.
    const glm::dvec3 carried = glm::dvec3(drift.x, 0, drift.y) - glm::dvec3(middle);
    const auto count = std::uint32_t(float(weather) * planner.QualitySettings().weatherShare);
    for (std::uint32_t i = 0; i < count; ++i) {
        Dice dice(i);
        // Each is anchored in the world, and of its endless repeats the one inside the box is drawn.
        const glm::dvec3 anchor = dice.InCube();
        const glm::dvec3 flown = glm::dvec3(velocity + dice.InCube() * spread) * clock;
        // The fraction wraps each flake into the box, as -1 to 1 from its middle. If a box 10
        // metres wide moves by 3, the fraction falls by 0.3 and the offset by 3 metres, so the
        // flake stays where it was.
        const Vec3 within = fract(anchor + (flown + carried) / sides) * 2.0 - 1.0;
        // This leaves an upright cylinder inside the box, so flakes in the corners are skipped and
        // fewer than `count` are drawn.
        const float rim = std::max(length(Vec2(within.x, within.z)), std::abs(within.y));
        if (rim >= 1) continue;
        AddParticle(planner, middle + within * box * 0.5f,
                    color.WithAlpha(color.a * Ramp(1 - rim, kWeatherRim)), 1, clock, dice);
    }
}

// The dice come by value, so each frame repeats the same rolls and a particle keeps its size, sway
// and spin. Advancing the stored dice would make it flicker.
void ParticleSystem::AddParticle(const FramePlanner& planner, Vec3 place, Color paint, float growth,
                                 double age, Dice dice) {
    const Viewpoint& view = planner.View();
    const float half = dice.Within(size) * growth / 2;
    // The flutter widens the test because the card is moved only after it.
    if (!view.frustum.Touches(place, half * std::max(stretch, 1.0f) + flutter)) return;
    if (flutter > 0) {
        const double pace = age * dice.Within({1.5f, 3.5f}) + dice.Unit() * 2 * kPi;
        // The sway grows over the first second, so a particle starts exactly at its origin.
        place += Vec3(std::sin(pace), 0, std::cos(pace * 0.7)) * (flutter * Clamp01(float(age)));
    }
    if (weather > 0) {
        if (planner.IsIndoors(place)) return;
        paint.a *= smoothstep(kNearestClear, kNearestSolid, distance(place, view.eye));
    } else {
        // One within its own size of the eye would cover the whole screen with a flat wash, and cost as much
        // as drawing it again: it fades away as it comes that near.
        paint.a *= smoothstep(half * kFadesWithin, half * kClearWithin, distance(place, view.eye));
        if (paint.a <= 0) return;
    }

    Quat facing = flat ? FromEuler({90, 0, 0}) : view.rotation;
    if (spin > 0) {
        const float start = dice.Unit() * 360;
        // The remainder is taken in double precision before the narrowing, because weather passes
        // the whole clock as its age and a float would turn in jerks after a long time.
        facing *=
            glm::angleAxis(radians(start + float(std::fmod(age * spin * dice.Signed(), 360))), kForward);
    }
    // The narrower side decides, since a stretched card shows its texture smallest there.
    const bool large = !flat && look.texture != Pattern::None &&
                       planner.IsMagnified(look.texture, 2 * half * std::min(stretch, 1.0f), place);
    allMagnified &= large;
    // Only additive cards may go apart; the others stay in one mesh to keep their order.
    AddCard(large && look.blend == Blend::Additive ? magnified : mesh, place, facing * kRight * half,
            facing * kUp * (half * stretch), paint,
            OutlineFor(look.texture, half * std::min(stretch, 1.0f), distance(place, view.eye)));
}

}  // namespace hm
