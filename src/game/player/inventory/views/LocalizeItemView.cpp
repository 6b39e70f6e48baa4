/*
 * Turns an item stack into a translation term and hands it to the widget that shows the
 * translation, while a second widget only gets a short marker. Initialize fills in a missing
 * translation widget from the view's own object. SetValue either composes the key from the item or
 * falls back to Clear, and both paths end in Show.
 */
#include "game/player/inventory/views/LocalizeItemView.h"

#include <algorithm>

#include "platform/inventory/items/ItemDefinition.h"
#include "platform/localisation/Localisation.h"
#include "platform/scene/Type.h"
#include "platform/widgets/Text.h"

namespace hm {
namespace {

// An empty text counts as blank too, because the search then finds no character at all.
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

HM_COMPONENT(LocalizeItemView);

void LocalizeItemView::Describe(Type<LocalizeItemView>& type) {
    type.Field("m_Text", &LocalizeItemView::m_Text)
        .Field("m_LocalizeStringEvent", &LocalizeItemView::m_LocalizeStringEvent)
        .Field("m_AttributeName", &LocalizeItemView::m_AttributeName)
        .Field("m_DefaultTextValue", &LocalizeItemView::m_DefaultTextValue, IsTerm)
        .Field("m_ClearOnAttributeMissing", &LocalizeItemView::m_ClearOnAttributeMissing)
        .Field("m_DisableOnClear", &LocalizeItemView::m_DisableOnClear)
        .Field("m_KeyFormat", &LocalizeItemView::m_KeyFormat)
        .Field("m_ReplaceWhiteSpaceWithUnderscores", &LocalizeItemView::m_ReplaceWhiteSpaceWithUnderscores);
}

void LocalizeItemView::Initialize(ItemView&) {
    if (!m_LocalizeStringEvent) m_LocalizeStringEvent = Object().Get<Text>();
}

void LocalizeItemView::SetValue(const ItemStack& stack) {
    // Stays null for an empty stack, so the item is read only once there is one.
    const ItemAttributeValue* attribute = stack ? stack.item->FindAttribute(m_AttributeName) : nullptr;
    if (!stack || (!attribute && m_ClearOnAttributeMissing)) return Clear();

    const std::string& name = stack.item->Name();
    // The order must match the placeholders {0} to {4} of m_KeyFormat. A missing attribute leaves
    // {1} empty.
    const std::string values[] = {name, attribute ? ToText(*attribute) : "", name,
                                  stack.item->Category().Name(), m_AttributeName};
    std::string key = IsBlank(m_KeyFormat) ? name : Localisation::Fill(m_KeyFormat, values);
    // Runs after the filling, so spaces that came in with the values are replaced as well: with a
    // blank format, "Iron Axe" becomes "Iron_Axe".
    if (m_ReplaceWhiteSpaceWithUnderscores) std::ranges::replace(key, ' ', '_');
    // Brings back what an earlier Clear has hidden.
    if (m_DisableOnClear) m_DisableOnClear->SetActive(true);
    Show(key, "1");
}

void LocalizeItemView::Clear() {
    Show(m_DefaultTextValue, "2");
    if (m_DisableOnClear) m_DisableOnClear->SetActive(false);
}

void LocalizeItemView::Show(const std::string& term, const char* mark) const {
    if (m_LocalizeStringEvent) m_LocalizeStringEvent->SetTerm(term);
    // A blank term is passed on as it is, so no marker appears for it.
    if (m_Text) m_Text->SetText(IsBlank(term) ? term : mark);
}

}  // namespace hm
