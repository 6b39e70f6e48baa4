/*
 * Passes a term on to the text found under its object, and does nothing if there is none.
 */
#include "game/core/settings/LocHelperButton.h"

#include "platform/scene/Type.h"
#include "platform/widgets/Text.h"

namespace hm {

void LocHelperButton::Describe(Type<LocHelperButton>& type) {
    type.Operation("ChangeText", &LocHelperButton::ChangeText);
}
HM_COMPONENT(LocHelperButton);

void LocHelperButton::ChangeText(const std::string& term) {
    if (Text* label = Object().GetInChildren<Text>()) label->SetTerm(term);
}

}  // namespace hm
