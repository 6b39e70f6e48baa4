/*
 * Hands the planner one halo a frame, which follows its object and can pulse.
 */
#include "platform/render/effects/Glow.h"

#include "platform/core/Time.h"
#include "platform/render/plan/FramePlanner.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

constexpr double kPulseRadiansPerSecond = 2.6;

}  // namespace

HM_COMPONENT(Glow);

void Glow::Describe(Type<Glow>& type) {
    type.Field("color", &Glow::color)
        .Field("size", &Glow::size, Positive)
        .Field("offset", &Glow::offset)
        .Field("pulse", &Glow::pulse, NotNegative);
}

void Glow::Submit(FramePlanner& planner) {
    const auto dimmed = float(0.5 + 0.5 * std::sin(Time::Now() * kPulseRadiansPerSecond));
    // `dimmed` runs from 0 to 1, so a pulse of 0.4 lowers the alpha to 0.6 of its value and back,
    // about every 2.4 seconds.
    planner.AddHalo(Object().PointToWorld(offset), size, color.WithAlpha(color.a * (1 - pulse * dimmed)));
}

}  // namespace hm
