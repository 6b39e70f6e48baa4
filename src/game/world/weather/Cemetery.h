#pragma once

#include "game/world/weather/PlayerZone.h"
#include "platform/geometry/Material.h"
#include "platform/tween/Tween.h"

namespace hm {

class AudioSource;
class Camera;
class Light;
class ParticleSystem;

/// While the player is inside, the night turns sinister: red eyes, another air, slow music and slow snow.
class Cemetery final : public PlayerZone {
public:
    static inline Event<> onCemeteryEnter;
    static inline Event<> onCemeteryExit;

    static void Describe(Type<Cemetery>& type);

    bool InCemetery() const { return inCemetery; }
    /// Restores the night for the ending's cameras, without leaving the zone.
    void SetToNormalByEnd();

    void OnCreate() override;
    void OnDisable() override;

private:
    void Enter(SceneObject& body) override;
    void Leave() override;
    void BlendColorsTo(float share);
    void ShowColors(float share);
    void ShowAir(float share) const;
    /// Takes the sun, the cemetery's sound and the snow to their figures for inside or outside.
    void SetMood(bool inside, float seconds) const;
    void TuneMusic(float pitch, float seconds) const;

    Material snowmanEyesMaterial;
    Ref<Light> directionalLight;
    Color colorInCemetery;
    Ref<AudioSource> audioSourceBackground;
    Ref<AudioSource> audioSourceCemetery;
    Ref<ParticleSystem> snowParticleSystem;
    Material materialCloudsParticleSystem;
    Color colorCloudsInCemetery;
    float transitionDuration = 0.5f;  ///< Seconds.

    bool inCemetery = false;
    float colorLerp = 0;  ///< How far the colours are towards the cemetery's.
    Tween tweenColors;
    Ref<Camera> cam;
    Color defaultSnowmanEyesMaterialColor;
    Color defaultAmbientSkyColor;
    Color defaultAmbientGroundColor;
    Color defaultAmbientEquatorColor;
    Color defaultFogColor;
    Color defaultCameraBackgroundColor;
    Color defaultCloudsColor;
    float startAudioSourceBackgroundPitch = 1;
};

}  // namespace hm
