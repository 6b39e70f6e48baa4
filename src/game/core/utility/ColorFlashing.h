#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace hm {

/// Fades the text on its object from one random colour to the next, for as long as it lives.
class ColorFlashing final : public Component {
public:
    static void Describe(Type<ColorFlashing>& type);

    void OnStart() override { ChangeToRandomColor(); }

private:
    void ChangeToRandomColor();

    std::vector<Color> flashColors;
    float changeColorDuration = 2;
};

}  // namespace hm
