#pragma once

#include "platform/geometry/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneEvent.h"

namespace hm {

class AudioClip;
class AudioSource;
class Collider;

/// The laboratory's gate, which admits only a snowman in a professor's clothes. It saves nothing.
class LaboratorySecurity final : public Component {
public:
    static void Describe(Type<LaboratorySecurity>& type);

    void CheckEnter(const Collider& other);
    void CheckExit();
    /// Switches the guard off for good, and lowers a raised door.
    void DisableProtection();
    void AccessIsAllowed();
    void AccessIsDenied();

    void OnEnable() override { SetLamp(defaultLampMaterialEmissionColor); }
    void OnFrame() override;
    void OnDisable() override { SetLamp(defaultLampMaterialEmissionColor); }

private:
    void SetLamp(Color color) const { securityLampMaterial.SetEmissionColor(color); }
    void MoveDoor(float height, float seconds) const;
    void LowerDoor() const;

    Material securityLampMaterial;
    Ref<AudioSource> securityLampAudioSource;
    const AudioClip* soundAccessIsAllowed = nullptr;
    const AudioClip* soundAccessIsDenied = nullptr;
    Ref<SceneObject> securityDoor;
    const AudioClip* soundSecurityDoor = nullptr;
    Ref<SceneObject> securityCollider;
    Ref<SceneObject> trigger;
    SceneEvent accessIsAllowedEvent;
    SceneEvent accessIsDeniedEvent;
    Color defaultLampMaterialEmissionColor;

    float timer = 0;  ///< Seconds for which a refusal still holds.
    bool timerActive = false;
};

}  // namespace hm
