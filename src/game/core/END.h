#pragma once

#include "platform/geometry/Material.h"
#include "platform/scene/Component.h"

namespace hm {

class AudioClip;
class AudioSource;
class CanvasGroup;
class Cemetery;
class Health;
class Snow;
class Text;

/// The ending: the explosion, the closing words, a snowman's red eyes, the thanks and the run's statistics.
class END final : public Component {
public:
    static void Describe(Type<END>& type);
    /// Null in a scene without one.
    static END* Instance();

    /// Starts the ending, once.
    void StartBoom();
    void MainMenu();
    /// One pulse, the stronger the nearer a camera is to this object.
    void CameraShake() const;

    void OnDisable() override { snowmanMaterial.SetEmissionColor(kWhite); }

private:
    Routine Play();
    void TakeControl() const;
    Routine Explosion();
    Routine ClosingText();
    Routine RedEyes();
    Routine Thanks();

    void FadeBackground(float alpha, float seconds) const;
    void AimSnowAt(SceneObject* camera) const;
    static void Cut(SceneObject* from, SceneObject* to);

    std::vector<Ref<SceneObject>> disableOnStartBoom;
    Ref<Health> characterHealth;
    Ref<SceneObject> labInterior;
    Ref<SceneObject> boomObject;
    Ref<SceneObject> snowmenParent;
    Ref<SceneObject> rabbitsEndParent;
    Ref<SceneObject> rabbitEnd;
    Ref<SceneObject> character;
    const AudioClip* boomSound1 = nullptr;
    const AudioClip* boomSound2 = nullptr;
    const AudioClip* boomSound3 = nullptr;
    const AudioClip* snowmanRedEyesSound = nullptr;
    const AudioClip* endSound = nullptr;
    Ref<Snow> snow;
    Ref<SceneObject> mainCamera;
    Ref<SceneObject> boomCamera;
    Ref<SceneObject> snowmanCamera;
    Ref<SceneObject> endCamera;
    Ref<SceneObject> snowmanCameraEndPosition;
    Material snowmanMaterial;
    Ref<SceneObject> canvasEND;
    Ref<CanvasGroup> canvasEND_ImageBackground_CG;
    Ref<Text> canvasEND_Text;
    Ref<AudioSource> backgroundAudioSource;
    Ref<SceneObject> statisticsPanel;
    Ref<SceneObject> ratePanel;
    Ref<Text> statisticsText;
    Ref<Text> thanksText;
    Ref<Cemetery> cemetery;

    bool started = false;
};

}  // namespace hm
