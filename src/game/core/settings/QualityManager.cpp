/*
 * Keeps three settings in the default store and raises OnChangeQuality after saving one, so that a
 * listener who reads them back gets the new value. The level is also applied here, while the two
 * toggles are only stored and announced. UpdateInfo applies the stored level and brings the
 * widgets in line with the store.
 */
#include "game/core/settings/QualityManager.h"

#include "platform/core/Engine.h"
#include "platform/localisation/Localisation.h"
#include "platform/render/Quality.h"
#include "platform/scene/Type.h"
#include "platform/store/Store.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/Toggle.h"

namespace hm {
namespace {

constexpr std::string_view kLevelKey = "QualityLevel";
constexpr std::string_view kShadowsKey = "Shadows";
constexpr std::string_view kVolumetricLightKey = "VolumetricLight";

StoredFile& Settings() {
    return Provided<Store>()->Defaults();
}

}  // namespace

void QualityManager::Describe(Type<QualityManager>& type) {
    type.Field("toggle", &QualityManager::toggle)
        .Field("toggleVolumetricLight", &QualityManager::toggleVolumetricLight)
        .Field("dropdown", &QualityManager::dropdown)
        .Operation("SetQuality", &QualityManager::SetQuality)
        .Operation("ToggleShadows", &QualityManager::ToggleShadows)
        .Operation("ToggleVolumetricLight", &QualityManager::ToggleVolumetricLight)
        .Operation("UpdateInfo", &QualityManager::UpdateInfo);
}
HM_COMPONENT(QualityManager);

// Empty means that no level is stored; a stored one that is not a valid level becomes the default
// instead.
std::optional<int> QualityManager::StoredLevel() {
    int level = 0;
    if (!Settings().Load(kLevelKey, level)) return std::nullopt;
    return Quality::IsLevel(level) ? level : Quality::kDefaultLevel;
}

bool QualityManager::StoredShadows() {
    return Settings().LoadOr(kShadowsKey, false);
}

bool QualityManager::StoredVolumetricLight() {
    // Without a stored value volumetric light counts as on, whereas shadows count as off.
    return Settings().LoadOr(kVolumetricLightKey, true);
}

void QualityManager::SetQuality(int level) {
    Use<Quality>().SetLevel(level);
    // Read back instead of copied from the argument, so the stored level is the one that Quality
    // reports.
    m_CurrentLevel = Use<Quality>().Level();
    Settings().Save(kLevelKey, m_CurrentLevel);
    OnChangeQuality.Raise();
}

void QualityManager::ToggleShadows(bool on) {
    Settings().Save(kShadowsKey, on);
    OnChangeQuality.Raise();
}

void QualityManager::ToggleVolumetricLight(bool on) {
    Settings().Save(kVolumetricLightKey, on);
    OnChangeQuality.Raise();
}

void QualityManager::UpdateInfo() {
    // This saves as well as applies, so a missing or invalid level is replaced in the store. It
    // comes first because the dropdown is set from m_CurrentLevel.
    SetQuality(StoredLevel().value_or(Quality::kDefaultLevel));
    if (dropdown) dropdown->SetValue(m_CurrentLevel);
    if (toggle) toggle->SetOn(StoredShadows());
    if (toggleVolumetricLight) toggleVolumetricLight->SetOn(StoredVolumetricLight());
    TranslateOptions();
}

void QualityManager::OnCreate() {
    // Taken before TranslateOptions replaces the options with translations, so that each language
    // change starts from the terms again.
    if (dropdown) cacheOptionsLanguageTerms = dropdown->Options();
}

void QualityManager::OnEnable() {
    Localisation::OnLanguageChanged().Subscribe(WhileEnabled(), [this] { TranslateOptions(); });
}

void QualityManager::TranslateOptions() const {
    std::vector<std::string> texts;
    for (const std::string& term : cacheOptionsLanguageTerms) texts.push_back(Localisation::Translate(term));
    if (dropdown) dropdown->SetOptions(std::move(texts));
}

}  // namespace hm
