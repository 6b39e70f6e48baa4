/*
 * A tap inverts the value through SetOn, which also updates the shown objects and raises the
 * events.
 */
#pragma once

#include "platform/scene/SceneEvent.h"
#include "platform/widgets/Pressable.h"

namespace hm {

class Toggle final : public Pressable {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return on; }
    /// Raises the events only on a change.
    void SetOn(bool value);

    // The value may come from data without SetOn, so the objects are brought in line here, with no
    // event.
    void OnEnable() override { ShowValue(); }

    Event<bool> valueChanged;

private:
    void OnTap() override { SetOn(!on); }
    void ShowValue() const;

    bool on = false;
    Ref<SceneObject> shownWhenOn;
    Ref<SceneObject> shownWhenOff;
    SceneEventOf<bool> onValueChanged;
};

}  // namespace hm
