/*
 * Tints the text towards a randomly picked colour and, when that fade completes, starts the next
 * one from its callback, so the chain keeps itself going.
 */
#include "game/core/utility/ColorFlashing.h"

#include "platform/core/Random.h"
#include "platform/scene/Type.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/WidgetTweens.h"

namespace hm {

HM_COMPONENT(ColorFlashing);

void ColorFlashing::Describe(Type<ColorFlashing>& type) {
    type.Field("flashColors", &ColorFlashing::flashColors)
        .Field("changeColorDuration", &ColorFlashing::changeColorDuration, Positive);
}

void ColorFlashing::ChangeToRandomColor() {
    auto* text = Object().Get<Text>();
    // Without a text or colours the chain ends here, before Pick has to choose from an empty list.
    if (!text || flashColors.empty()) return;
    tween::Tint(*text, Random::Pick(flashColors), changeColorDuration).OnComplete(*this, [this] {
        ChangeToRandomColor();
    });
}

}  // namespace hm
