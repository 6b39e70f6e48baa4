/*
 * Fills the name and description texts of an item view through translation terms. A shared base
 * chooses the terms and writes the texts. The two components built on it differ in the field names
 * by which scene data reaches the texts, and in whether the name can be left blank without an
 * item.
 */
#include "platform/inventory/items/ItemDefinition.h"
#include "platform/inventory/screens/views/ItemView.h"
#include "platform/scene/Type.h"
#include "platform/widgets/Text.h"

namespace hm {
namespace {

/// Shows an item's translated name and description in two texts, each of which is optional.
class ItemTexts : public ItemViewModule {
public:
    static void Describe(Type<ItemTexts>& type) {
        type.Field("m_DescriptionAttributeName", &ItemTexts::m_DescriptionAttributeName)
            .Field("m_NoItemSelectedMessage", &ItemTexts::m_NoItemSelectedMessage)
            .Field("m_NoDescriptionMessage", &ItemTexts::m_NoDescriptionMessage);
    }

    void SetValue(const ItemStack& stack) override {
        if (!stack) return Clear();
        // The item's name itself serves as the term. An item without the description attribute
        // shows the term for a missing description instead.
        Show(stack.item->Name(), stack.item->AttributeOr(m_DescriptionAttributeName, m_NoDescriptionMessage));
    }
    // The description is blanked in either case; the flag only decides whether the name is blank
    // too or shows the message.
    void Clear() override { Show(m_EmptyItemNameTextIsNull ? "" : m_NoItemSelectedMessage, ""); }

protected:
    // Protected, since each derived class describes these two texts under field names of its own.
    Ref<Text> nameText;
    Ref<Text> descriptionText;
    // Described by LocHelper alone, so in the other component it stays false and the message is
    // shown.
    bool m_EmptyItemNameTextIsNull = false;

private:
    static void Show(Text* text, const std::string& term) {
        if (!text) return;
        // An empty term stands for a blank text, so it is written directly and not looked up as a
        // translation.
        if (term.empty()) return text->SetText("");
        text->SetTerm(term);
    }
    void Show(const std::string& nameTerm, const std::string& descriptionTerm) const {
        Show(nameText.Get(), nameTerm);
        Show(descriptionText.Get(), descriptionTerm);
    }

    std::string m_DescriptionAttributeName = "Description";
    std::string m_NoItemSelectedMessage = "NoItemSelected";
    std::string m_NoDescriptionMessage = "NoDescription";
};

/// The texts of the panel that describes the selected item.
class ItemDescriptionLocalization final : public ItemTexts {
public:
    static void Describe(Type<ItemDescriptionLocalization>& type) {
        type.Base<ItemTexts>()
            .Field("m_ItemNameText", &ItemDescriptionLocalization::nameText)
            .Field("m_DescriptionText", &ItemDescriptionLocalization::descriptionText);
    }
};

/// The texts of any other item view, which can stay blank without an item.
class LocHelper final : public ItemTexts {
public:
    static void Describe(Type<LocHelper>& type) {
        type.Base<ItemTexts>()
            .Field("textName", &LocHelper::nameText)
            .Field("textDescription", &LocHelper::descriptionText)
            .Field("m_EmptyItemNameTextIsNull", &LocHelper::m_EmptyItemNameTextIsNull);
    }
};

}  // namespace

HM_COMPONENT(ItemDescriptionLocalization);
HM_COMPONENT(LocHelper);

}  // namespace hm
