/*
 * Switches a button between a text label and an icon by hiding the widget that is not wanted. The
 * show methods do not bring their own widget back, so `Reset` has to run between a use with a
 * label and one with an icon.
 */
#include "game/ui/popup/CreateButtonsHelper.h"

#include "platform/scene/Type.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace hm {

void CreateButtonsHelper::Describe(Type<CreateButtonsHelper>& type) {
    type.Field("labelText", &CreateButtonsHelper::labelText).Field("image", &CreateButtonsHelper::image);
}

HM_COMPONENT(CreateButtonsHelper);

void CreateButtonsHelper::ShowTerm(const std::string& term) const {
    if (labelText) labelText->SetTerm(term);
    if (image) image->Object().SetActive(false);
}

void CreateButtonsHelper::ShowIcon(const Sprite& icon) const {
    if (labelText) labelText->Object().SetActive(false);
    if (image) image->SetSprite(icon);
}

void CreateButtonsHelper::Reset() const {
    if (labelText) {
        labelText->Object().SetActive(true);
        labelText->SetText("");
    }
    if (image) {
        image->Object().SetActive(true);
        image->SetSprite({});
    }
}

}  // namespace hm
