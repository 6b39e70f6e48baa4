#pragma once

#include "platform/scene/Component.h"

namespace hm {

class SurfaceImpact;

/// Sounds a body's step on whatever it stands on; the body's animation calls it.
class MyCharacterFootEffects final : public Component {
public:
    static void Describe(Type<MyCharacterFootEffects>& type);

    void FootStep();

private:
    const SurfaceImpact* m_SurfaceImpact = nullptr;
};

}  // namespace hm
