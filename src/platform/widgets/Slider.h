#pragma once

#include "platform/scene/SceneEvent.h"
#include "platform/widgets/Control.h"

namespace hm {

class Image;

/// Chooses a number along a horizontal track.
class Slider final : public Control {
public:
    static void Describe(Type<Slider>& type);
    void OnRead(Reader& reader, const Node& node);

    float Value() const { return value; }
    /// Keeps the value in range and raises the events only on a change.
    void SetValue(float wanted);
    void SetRange(float newMin, float newMax);
    /// The screen position at which a finger chooses `wanted`.
    Vec2 ScreenPositionOf(float wanted) const;

    void OnEnable() override { ShowValue(); }

    Event<float> valueChanged;

private:
    void OnPress(const Finger& touching) override { OnMove(touching); }
    void OnMove(const Finger& touching) override;
    Widget& Track() const { return track ? *track : GetWidget(); }
    float ShareOf(float number) const { return max > min ? Clamp01((number - min) / (max - min)) : 0; }
    void ShowValue() const;

    float min = 0;
    float max = 1;
    float value = 0;
    bool wholeNumbers = false;
    Ref<Widget> track;  ///< Spans the range; the slider's own rectangle unless given.
    Ref<Image> fill;
    Ref<Widget> knob;  ///< A child of the track.
    SceneEventOf<float> onValueChanged;
};

}  // namespace hm
