#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace hm {

class Dropdown;
class Toggle;

/// The graphics settings. Each change is stored at once and announced.
class QualityManager final : public Component {
public:
    static inline Event<> OnChangeQuality;

    static void Describe(Type<QualityManager>& type);

    /// None when no level has been stored; the default for one that does not exist.
    static std::optional<int> StoredLevel();
    static bool StoredShadows();
    static bool StoredVolumetricLight();

    /// A level that does not exist selects the default.
    void SetQuality(int level);
    void ToggleShadows(bool on);
    void ToggleVolumetricLight(bool on);
    /// Applies and shows the stored settings.
    void UpdateInfo();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { UpdateInfo(); }

private:
    void TranslateOptions() const;

    Ref<Toggle> toggle;  ///< Shadows.
    Ref<Toggle> toggleVolumetricLight;
    Ref<Dropdown> dropdown;  ///< Its options are terms, one for each level.

    std::vector<std::string> cacheOptionsLanguageTerms;
    int m_CurrentLevel = 0;
};

}  // namespace hm
