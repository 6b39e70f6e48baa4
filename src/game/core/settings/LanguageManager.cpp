/*
 * Applies the stored language code at the start. A newly chosen code is stored only after the
 * localisation has accepted it.
 */
#include "game/core/settings/LanguageManager.h"

#include "platform/core/Engine.h"
#include "platform/localisation/Localisation.h"
#include "platform/scene/Type.h"
#include "platform/store/Store.h"

namespace hm {
namespace {

constexpr std::string_view kLanguageKey = "LanguageCode";

}  // namespace

void LanguageManager::Describe(Type<LanguageManager>& type) {
    type.Operation("SetLang", &LanguageManager::SetLang);
}
HM_COMPONENT(LanguageManager);

void LanguageManager::Choose(const std::string& code) {
    if (Localisation::SetLanguageCode(code)) Provided<Store>()->Defaults().Save(kLanguageKey, code);
}

void LanguageManager::OnStart() {
    std::string code;
    // With nothing stored, the language is left as it is. A stored code that is refused gives way
    // to the first language in the list, but the store keeps the old code.
    if (!Provided<Store>()->Defaults().Load(kLanguageKey, code) || Localisation::SetLanguageCode(code))
        return;
    if (const auto& languages = Localisation::Languages(); !languages.empty())
        Localisation::SetLanguageCode(languages.front().code);
}

}  // namespace hm
