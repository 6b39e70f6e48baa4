#pragma once

#include "platform/inventory/items/ItemStack.h"
#include "platform/scene/Component.h"

namespace hm {

class ItemView;
class Slider;
class Text;

/// Asks how many of a stack to move. It is open while its object is active.
class QuantityPicker final : public Component {
public:
    static void Describe(Type<QuantityPicker>& type);
    void OnRead(Reader& reader, const Node& node);

    /// Offers from none to the whole stack, which is preset. It replaces any earlier question.
    void Open(const ItemStack& stack, const std::string& confirmText);
    /// Waits for the question that is open now. `answer` is 0 when that was cancelled or replaced.
    Routine WaitForAnswer(int& answer);

    void Change(int step) { SetQuantity(quantity + step); }
    void Confirm();
    void Cancel();

    void OnCreate() override;

private:
    void SetQuantity(int wanted);

    Ref<ItemView> view;
    Ref<Slider> slider;
    Ref<Text> quantityText;
    Ref<Text> confirmLabel;

    int quantity = 0;
    int most = 0;
    int question = 0;  ///< Counts the questions asked.
};

}  // namespace hm
