/*
 * Turns a finger's place along the track into a number and shows it by a fill and a knob. OnMove
 * goes through SetValue, which rounds, clamps and raises the events; ScreenPositionOf goes the
 * opposite way.
 */
#include "platform/widgets/Slider.h"

#include <cmath>

#include "platform/scene/Type.h"
#include "platform/widgets/Image.h"

namespace hm {

void Slider::Describe(Type<Slider>& type) {
    type.Base<Control>()
        .Field("min", &Slider::min)
        .Field("max", &Slider::max)
        .Field("value", &Slider::value)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("track", &Slider::track)
        .Field("fill", &Slider::fill)
        .Field("knob", &Slider::knob)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Operation("SetValue", &Slider::SetValue);
}
HM_COMPONENT(Slider);

void Slider::OnRead(Reader& reader, const Node& node) {
    if (max < min) reader.Error(node, "max is below min");
    value = clamp(value, min, max);
}

void Slider::SetValue(float wanted) {
    // Adding 0 turns a rounded -0 into 0, which labels print without a sign.
    wanted = clamp(wholeNumbers ? std::round(wanted) + 0.0f : wanted, min, max);
    // NaN equals nothing, itself included, so it needs its own test to be kept out of value.
    if (value == wanted || std::isnan(wanted)) return;
    value = wanted;
    ShowValue();
    onValueChanged.Fire(wanted);
    valueChanged.Raise(wanted);
}

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = std::max(newMin, newMax);
    SetValue(value);
    // Needed even when the value stays: 5 lies at 0.5 of 0 to 10 but at 0.25 of 0 to 20.
    ShowValue();
}

Vec2 Slider::ScreenPositionOf(float wanted) const {
    return Track().ScreenRect().At({ShareOf(wanted), 0.5f});
}

void Slider::OnMove(const Finger& touching) {
    const float x = Track().FromScreen(touching.position).x;
    const Rect& span = Track().Placed().rect;
    // Beyond the track's ends mix goes out of range, and SetValue clamps it.
    if (span.Size().x > 0) SetValue(mix(min, max, (x - span.min.x) / span.Size().x));
}

void Slider::ShowValue() const {
    if (fill) fill->SetFillAmount(ShareOf(value));
    if (knob) knob->SetAnchor({{ShareOf(value), 0.5f}});
}

}  // namespace hm
