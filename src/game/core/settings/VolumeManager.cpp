/*
 * Keeps the listener's volume, the slider and the percent label in step with one stored number.
 * SetVolume applies a new value and then saves it; UpdateInfo goes the other way and applies what
 * was saved.
 */
#include "game/core/settings/VolumeManager.h"

#include "platform/audio/Audio.h"
#include "platform/scene/Type.h"
#include "platform/store/Store.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"

namespace hm {
namespace {

constexpr std::string_view kVolumeKey = "Volume";

}  // namespace

void VolumeManager::Describe(Type<VolumeManager>& type) {
    type.Field("sliderVolume", &VolumeManager::sliderVolume)
        .Field("textVolumeValue", &VolumeManager::textVolumeValue)
        .Operation("SetVolume", &VolumeManager::SetVolume)
        .Operation("UpdateInfo", &VolumeManager::UpdateInfo);
}
HM_COMPONENT(VolumeManager);

void VolumeManager::SetVolume(float value) {
    Apply(value);
    Provided<Store>()->Defaults().Save(kVolumeKey, value);
}

void VolumeManager::UpdateInfo() {
    // With nothing stored the volume is full. A stored value outside the range is pulled back, so
    // 1.7 becomes 1.
    const float volume = Clamp01(Provided<Store>()->Defaults().LoadOr(kVolumeKey, 1.0f));
    if (sliderVolume) sliderVolume->SetValue(volume);
    Apply(volume);
}

void VolumeManager::Apply(float volume) const {
    // Only the label is scaled: 0.125 reaches the listener as it is, and reads 12, from 12.5.
    Use<Audio>().SetListenerVolume(volume);
    // The format rounds a tie to the even neighbour.
    if (textVolumeValue) textVolumeValue->SetText(fmt::format("{:.0f}", volume * 100));
}

}  // namespace hm
