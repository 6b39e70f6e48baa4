/*
 * Remembers the zone enabled last in a shared `Weather`, eases its felt strength towards the set
 * one, and answers wind queries from it while it is live.
 */
#include "platform/render/effects/WindZone.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

constexpr float kSpeedPerStrength = 0.7f;
constexpr float kFollowRate = 1.2f;

struct Weather {
    Ref<WindZone> wind;
};

// No zone enabled earlier takes over once the last one stops being live.
const WindZone* LiveZone() {
    const WindZone* zone = Use<Weather>().wind;
    return zone && zone->IsLive() ? zone : nullptr;
}

}  // namespace

HM_COMPONENT(WindZone);

void WindZone::Describe(Type<WindZone>& type) {
    type.Field("mainStrength", &WindZone::mainStrength, NotNegative);
}

Vec3 WindZone::CurrentVelocity() {
    const WindZone* zone = LiveZone();
    // A felt strength of 10 gives 7 metres a second.
    return zone ? zone->Object().Forward() * (zone->feltStrength * kSpeedPerStrength) : Vec3(0);
}

Vec3 WindZone::CurrentDirection() {
    const WindZone* zone = LiveZone();
    return zone ? zone->Object().Forward() : kRight;
}

void WindZone::OnEnable() {
    Use<Weather>().wind = this;
    // Starts settled, so enabling brings no slow rise from zero.
    feltStrength = mainStrength;
}

void WindZone::OnFrame() {
    feltStrength = mix(feltStrength, mainStrength, Approach(kFollowRate, Time::Delta()));
}

}  // namespace hm
