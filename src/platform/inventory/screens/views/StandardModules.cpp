#include "platform/core/Engine.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/inventory/items/ItemIcons.h"
#include "platform/inventory/screens/views/ItemView.h"
#include "platform/scene/Type.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace hm {
namespace {

/// The item's icon, in the `Image` on its object.
class ItemIconView final : public ItemViewModule {
public:
    void SetValue(const ItemStack& stack) override { Show(Use<ItemIcons>().Of(stack.item)); }
    void Clear() override { Show({}); }

private:
    void Show(const Sprite& icon) const {
        if (Image* image = Object().Get<Image>()) {
            image->SetSprite(icon);
            image->SetEnabled(static_cast<bool>(icon));
        }
    }
};

/// A module that writes into the `Text` on its object.
class ItemTextView : public ItemViewModule {
public:
    void Clear() override { Write(""); }

protected:
    void Write(const std::string& value) const {
        if (Text* text = Object().Get<Text>()) text->SetText(value);
    }
};

/// How many there are, if more than one.
class ItemAmountView final : public ItemTextView {
public:
    static void Describe(Type<ItemAmountView>& type) { type.Field("prefix", &ItemAmountView::prefix); }

    void SetValue(const ItemStack& stack) override {
        Write(stack.amount > 1 ? prefix + std::to_string(stack.amount) : "");
    }

private:
    std::string prefix;
};

/// For an ingredient: how many its inventory holds, of how many the stack asks for.
class ItemSupplyView final : public ItemTextView {
public:
    static void Describe(Type<ItemSupplyView>& type) {
        type.Field("enough", &ItemSupplyView::enough).Field("lacking", &ItemSupplyView::lacking);
    }

    void SetValue(const ItemStack& stack) override {
        const int supply = stack.collection ? stack.collection->Owner().Amount(stack.item) : 0;
        Write(fmt::format("{}/{}", supply, stack.amount));
        if (Text* text = Object().Get<Text>()) text->SetColor(supply >= stack.amount ? enough : lacking);
    }

private:
    Color enough;
    Color lacking;
};

/// Shows `mark` while the item is in its owner's hand.
class ItemInHandView final : public ItemViewModule {
public:
    static void Describe(Type<ItemInHandView>& type) { type.Field("mark", &ItemInHandView::mark); }

    void SetValue(const ItemStack& stack) override {
        item = stack.item;
        owner = stack.collection ? stack.collection->Owner().Object().Get<InventoryBridge>() : nullptr;
        OnFrame();
    }
    void Clear() override { SetValue({}); }
    void OnFrame() override {
        if (mark) mark->SetActive(owner && owner->ChosenItem() == item);
    }

private:
    Ref<SceneObject> mark;
    const ItemDefinition* item = nullptr;
    Ref<InventoryBridge> owner;
};

}  // namespace

HM_COMPONENT(ItemIconView);
HM_COMPONENT(ItemAmountView);
HM_COMPONENT(ItemSupplyView);
HM_COMPONENT(ItemInHandView);

}  // namespace hm
