#include "platform/scene/SceneEvent.h"
#include "platform/scene/Type.h"
#include "platform/widgets/touch/TouchButton.h"

namespace hm {

/// Turns a press of the touch button on its object into a scene event.
class ButtonEvent final : public Component {
public:
    static void Describe(Type<ButtonEvent>& type) {
        type.Field("_eventOnJustPressed", &ButtonEvent::_eventOnJustPressed);
    }

    void OnCreate() override { touchButton = Object().Get<TouchButton>(); }

    void OnFrame() override {
        if (touchButton && touchButton->JustPressed()) _eventOnJustPressed.Fire();
    }

private:
    SceneEvent _eventOnJustPressed;
    Ref<TouchButton> touchButton;
};

HM_COMPONENT(ButtonEvent);

}  // namespace hm
