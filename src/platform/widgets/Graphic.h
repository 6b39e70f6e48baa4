#pragma once

#include "platform/widgets/WidgetPart.h"

namespace hm {

/// What images and texts share.
class Graphic : public WidgetPart {
public:
    static void Describe(Type<Graphic>& type);

    void SetColor(Color value) { color = value; }

    Color color;
};

}  // namespace hm
