#pragma once

#include "platform/scene/Component.h"

namespace hm {

class Text;

/// Writes the time of day into the text on its object.
class TimeToText final : public Component {
public:
    void Tick();

    void OnCreate() override;
    void OnEnable() override;

private:
    Ref<Text> text;
};

}  // namespace hm
