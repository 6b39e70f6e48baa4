/*
 * Exposes the colour and its setter by name to the type system.
 */
#include "platform/widgets/Graphic.h"

#include "platform/scene/Type.h"

namespace hm {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::color).Operation("SetColor", &Graphic::SetColor);
}

}  // namespace hm
