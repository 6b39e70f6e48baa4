#pragma once

#include "platform/scene/Component.h"

namespace hm {

class AudioSource;
class CanvasGroup;

/// The title overlay, which holds game time until the player starts a new run. A saved run starts at once.
class StartGame final : public Component {
public:
    static void Describe(Type<StartGame>& type);

    void Apply();
    void DisableStartScene() { Object().SetActive(false); }

    void OnCreate() override;
    void OnStart() override;

private:
    Ref<CanvasGroup> m_ButtonCanvasGroup;
    Ref<AudioSource> campfireSound;  ///< Silent while the overlay holds.

    Ref<CanvasGroup> m_ParentCanvasGroup;
};

}  // namespace hm
