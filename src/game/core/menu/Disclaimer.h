#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// The first screen: a warning that the player accepts, for this start or for good, or leaves the game at.
class Disclaimer final : public Component {
public:
    static void Describe(Type<Disclaimer>& type);

    void Agree();
    void Disagree();
    /// Stores whether later starts skip the screen.
    void Toggle(bool value);

    void OnStart() override;

private:
    Ref<SceneObject> m_Loading;
};

}  // namespace hm
