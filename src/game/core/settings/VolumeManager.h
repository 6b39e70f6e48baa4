#pragma once

#include "platform/scene/Component.h"

namespace hm {

class Slider;
class Text;

/// The master volume, with its slider and its label in percent.
class VolumeManager final : public Component {
public:
    static void Describe(Type<VolumeManager>& type);

    /// From 0 to 1; stored at once.
    void SetVolume(float value);
    /// Applies and shows the stored volume.
    void UpdateInfo();

    void OnStart() override { UpdateInfo(); }

private:
    void Apply(float volume) const;

    Ref<Slider> sliderVolume;
    Ref<Text> textVolumeValue;
};

}  // namespace hm
