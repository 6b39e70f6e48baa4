#pragma once

#include "platform/geometry/Material.h"
#include "platform/scene/Component.h"

namespace hm {

class AudioClip;
struct AudioSnapshot;
class AudioSource;
class WindHelper;
class WindZone;

/// The wind of the `WindZone` beside it: a steady sound that travels with the camera, and a gust now and
/// then.
class WindManager final : public Component {
public:
    static void Describe(Type<WindManager>& type);

    /// Null in a scene without one.
    static WindManager* Instance();

    SceneObject* WindAudioTransform() const { return windAudioTransform; }
    /// Muffles the weather and leaves the steady sound where it is, for `room` to place.
    void WindRoom(const WindHelper& room);
    /// Does nothing while the player is also in another room.
    void WindNormal(const WindHelper& room);
    /// Draws the pause before the next gust.
    void StartTimer();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void StartGust();
    void EndGust();
    void SetWind(float strength, float bendingFrom, float bendingTo);
    void Bend(float bending) const;
    void AttachSoundToCamera() const;

    Ref<AudioSource> audioSourceGustOfWindOriginal;
    std::vector<const AudioClip*> gustOfWindSounds;
    std::vector<Material> treeMaterials;
    float minWindTimer = 50;  ///< The pause between gusts, in seconds.
    float maxWindTimer = 100;
    const AudioSnapshot* audioMixerSnapshotNormal = nullptr;
    const AudioSnapshot* audioMixerSnapshotRoom = nullptr;
    Ref<SceneObject> windAudioTransform;

    Ref<WindZone> windZone;
    Ref<SceneObject> cameraTransform;
    std::vector<const WindHelper*> rooms;  ///< Those that the player is in: two, in a doorway.
    float gustOfWindDuration = 0;          ///< Seconds left of this gust.
    float timer = 0;                       ///< Seconds to the next.
};

}  // namespace hm
