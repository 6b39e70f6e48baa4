#pragma once

#include "platform/inventory/screens/views/ItemView.h"

namespace hm {

class Text;

/// Shows the translation of a term that is put together from the item.
class LocalizeItemView final : public ItemViewModule {
public:
    static void Describe(Type<LocalizeItemView>& type);

    void Initialize(ItemView& view) override;
    void SetValue(const ItemStack& stack) override;
    void Clear() override;

    Ref<Text> m_Text;                 ///< Gets "1" while a term is set and "2" while it is cleared.
    Ref<Text> m_LocalizeStringEvent;  ///< Shows the translation.
    std::string m_AttributeName;
    std::string m_DefaultTextValue;
    bool m_ClearOnAttributeMissing = false;
    Ref<SceneObject> m_DisableOnClear;
    /// {0} and {2} are the item's name, {1} the attribute's value, {3} the category and {4} the attribute's
    /// name. Blank means the item's name.
    std::string m_KeyFormat;
    bool m_ReplaceWhiteSpaceWithUnderscores = false;

private:
    void Show(const std::string& term, const char* mark) const;
};

}  // namespace hm
