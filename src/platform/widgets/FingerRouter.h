#pragma once

#include "platform/input/Input.h"
#include "platform/widgets/Control.h"

namespace hm {

class Widgets;

/// Hands each finger to the controls that it came down on, and keeps it there until it lifts.
class FingerRouter {
public:
    explicit FingerRouter(Widgets& widgets) : widgets(widgets) {}

    void Route(const Input& input);

private:
    struct Grip {
        FingerId id;
        Ref<Widget> widget;
        Finger finger;
    };

    void Begin(const FingerEvent& event);
    void Move(Grip& grip, Vec2 position);
    void PassOnDrag(Grip& grip);
    void TurnWheel(Vec2 position, float notches);
    bool IsGripped(const Widget& widget) const;
    static void Press(const Grip& grip);
    static void Release(const Grip& grip);
    static void Tell(const Grip& grip, void (Control::*step)(const Finger&));

    Widgets& widgets;
    std::vector<Grip> grips;
};

}  // namespace hm
