/*
 * Trauma added through `InduceStress` is turned each frame into a noisy offset of position and
 * rotation, and then reduced by the time that passed.
 */
#include "game/ui/effects/StressReceiver.h"

#include "platform/core/Time.h"
#include "platform/geometry/Dice.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

constexpr float kNoisePerSecond = 25;

/// Three rows of smooth noise, from `firstRow` on, each within [-1, 1].
Vec3 NoiseNow(float firstRow) {
    // The same seed every frame keeps the noise one continuous curve; a changing seed would make
    // the object jump.
    const Dice dice(0);
    const auto time = static_cast<float>(Time::Now() * kNoisePerSecond);
    return {dice.Noise({firstRow, time}), dice.Noise({firstRow + 1, time}), dice.Noise({firstRow + 2, time})};
}

}  // namespace

HM_COMPONENT(StressReceiver);

void StressReceiver::Describe(Type<StressReceiver>& type) {
    type.Field("TraumaExponent", &StressReceiver::TraumaExponent, Positive)
        .Field("MaximumAngularShake", &StressReceiver::MaximumAngularShake)
        .Field("MaximumTranslationShake", &StressReceiver::MaximumTranslationShake)
        .Operation("InduceStress", &StressReceiver::InduceStress);
}

void StressReceiver::OnFrame() {
    if (Time::Delta() == 0) return;
    // Takes back the offset that the last shaking frame left behind.
    if (_trauma == 0) return MoveOffsets(Vec3(0), Vec3(0));
    // With an exponent of 2, a trauma of 0.5 shakes at 0.25 of the maximum.
    const float shake = std::pow(_trauma, TraumaExponent);
    MoveOffsets(MaximumTranslationShake * NoiseNow(0) * shake, MaximumAngularShake * NoiseNow(3) * shake);
    _trauma = Clamp01(_trauma - Time::Delta());
}

void StressReceiver::MoveOffsets(Vec3 position, Vec3 rotation) {
    if (position == _lastPosition && rotation == _lastRotation) return;
    // If the last offset was 0.2 and the new one is 0.5, the object moves by 0.3.
    Object().SetLocalPosition(Object().LocalPosition() + position - std::exchange(_lastPosition, position));
    Object().SetLocalEuler(Object().LocalEuler() + rotation - std::exchange(_lastRotation, rotation));
}

}  // namespace hm
