#pragma once

#include "platform/scene/Component.h"

namespace hm {

class Health;

/// A creature's striking part. A collision with the player's vulnerable part arms it and a trigger exit
/// disarms it, so its object carries a solid collider within a slightly larger trigger.
class SnowmanMakeDamage final : public Component {
public:
    static void Describe(Type<SnowmanMakeDamage>& type);

    /// The moment of the blow. It hurts only the body that was the player's when the creature was made.
    void Damage() const;
    void SetAmount(float amount) { m_Amount = amount; }

    void OnCreate() override;

private:
    float m_Amount = 15;
    Ref<Health> m_Health;
    bool allowAttack = false;
};

}  // namespace hm
