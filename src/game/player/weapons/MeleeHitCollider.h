#pragma once

#include "platform/weapons/MeleeProperties.h"

namespace hm {

/// The hitboxes that all melee weapons share.
class MeleeHitCollider final : public Component {
public:
    static void Describe(Type<MeleeHitCollider>& type);

    std::span<MeleeHitbox> Hitboxes() { return m_Hitboxes; }

private:
    std::vector<MeleeHitbox> m_Hitboxes;
};

}  // namespace hm
