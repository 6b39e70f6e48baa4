#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// Shakes its object by a trauma that falls from at most 1 to 0 in a second of game time. Only the change of
/// the offset is applied, so other motion of the object stays in effect.
class StressReceiver final : public Component {
public:
    static void Describe(Type<StressReceiver>& type);

    void InduceStress(float stress) { _trauma = Clamp01(_trauma + stress); }
    float Trauma() const { return _trauma; }

    void OnFrame() override;

private:
    void MoveOffsets(Vec3 position, Vec3 rotation);

    float _trauma = 0;
    float TraumaExponent = 1;
    Vec3 MaximumAngularShake{5};          ///< Degrees.
    Vec3 MaximumTranslationShake{0.75f};  ///< Metres.
    Vec3 _lastPosition{0};
    Vec3 _lastRotation{0};
};

}  // namespace hm
