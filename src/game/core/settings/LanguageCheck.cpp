/*
 * Takes a language code from the name of the parent button, chooses that language on a click, and
 * shows its image only when the code is the current one. The comparison is repeated on enabling,
 * at the start and at each language change while enabled.
 */
#include "game/core/settings/LanguageCheck.h"

#include "game/core/settings/LanguageManager.h"
#include "platform/localisation/Localisation.h"
#include "platform/scene/Type.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"

namespace hm {

void LanguageCheck::Describe(Type<LanguageCheck>& type) {
    type.Operation("SetLang", &LanguageCheck::SetLang);
}
HM_COMPONENT(LanguageCheck);

void LanguageCheck::SetLang() {
    LanguageManager::Choose(languageCode);
}

void LanguageCheck::OnCreate() {
    image = Object().Get<Image>();
    if (const SceneObject* parent = Object().Parent()) button = parent->Get<Button>();
}

void LanguageCheck::OnEnable() {
    Localisation::OnLanguageChanged().Subscribe(WhileEnabled(), [this] { ShowMark(); });
    ShowMark();
}

void LanguageCheck::OnStart() {
    if (!button) return log::Warning("{}: its parent has no button", Object().Path());
    // In "Language: en" the last colon is at index 8, which leaves " en", and without spaces "en".
    const std::string& name = button->Object().Name();
    // Without a colon, npos + 1 is 0.
    languageCode = name.substr(name.rfind(':') + 1);
    std::erase(languageCode, ' ');
    button->AddClickListener(*this, [this] { SetLang(); });
    // Repeated because the code is known only from here on.
    ShowMark();
}

void LanguageCheck::ShowMark() const {
    if (image) image->SetEnabled(Localisation::LanguageCode() == languageCode);
}

}  // namespace hm
