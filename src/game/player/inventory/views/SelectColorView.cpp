/*
 * Switches an image between two colours as its view is selected or deselected. Clearing the view
 * takes the same path through Select.
 */
#include "platform/inventory/screens/views/ItemView.h"
#include "platform/scene/Type.h"
#include "platform/widgets/Image.h"

namespace hm {
namespace {

/// Tints an image while its view is selected.
class SelectColorView final : public ItemViewModule {
public:
    static void Describe(Type<SelectColorView>& type) {
        type.Field("m_Image", &SelectColorView::m_Image)
            .Field("m_Default", &SelectColorView::m_Default)
            .Field("m_Selected", &SelectColorView::m_Selected);
    }

    void Select(bool selected) override {
        if (m_Image) m_Image->SetColor(selected ? m_Selected : m_Default);
    }
    // An emptied view falls back to m_Default, even if it was selected just before.
    void Clear() override { Select(false); }

private:
    Ref<Image> m_Image;
    Color m_Default;
    Color m_Selected;
};

}  // namespace

HM_COMPONENT(SelectColorView);

}  // namespace hm
