#pragma once

#include "platform/inventory/screens/DropCondition.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace hm {

class AudioClip;
class Button;
class Inventory;
class ItemView;
class PointerArea;

/// A tap on a cell: its place among the grid's stacks, and its stack, which may be empty.
struct SlotClick {
    size_t index = 0;
    ItemStack stack;
};

/// Shows stacks in a fixed number of cells below its object, on pages when there are more. With a `dragView`,
/// a stack can be dragged to another place or into another grid. Pages take the place of scrolling, which
/// would fight with that drag for the finger.
class ItemGrid final : public Component {
public:
    static void Describe(Type<ItemGrid>& type);
    void OnRead(Reader& reader, const Node& node);

    /// Shows the grid's collection of that inventory from now on.
    void Bind(Inventory& shown);
    /// Shows stacks that lie in no collection, such as a recipe's ingredients.
    void Show(std::vector<ItemStack> shown);
    void Draw();

    std::span<const ItemStack> Stacks() const { return stacks; }
    /// Marks the stack at `index`; any beyond the last marks none.
    void Select(size_t index);
    /// Marks the stack of `item`, if it has one, and returns it.
    ItemStack Select(const ItemDefinition* item);

    void OnCreate() override;

    Event<const SlotClick&> onSlotClicked;
    /// After a bound grid has followed a change of its inventory.
    Event<> onChanged;

private:
    void AddCell();
    void TurnPage(int step);
    void BeginDrag(size_t cell, Vec2 position);
    void EndDrag(const PointerArea* target);
    void Receive(const ItemStack& stack, size_t cell);
    ItemCollection* Collection() const;
    size_t IndexOf(size_t cell) const { return page * cells.size() + cell; }

    Template cellTemplate;  ///< Carries an `ItemView` and, to be tapped, a `PointerArea`.
    int cellCount = 1;
    bool showEmptyCells = true;
    std::string collectionName;  ///< The main collection unless given.
    Ref<Button> previousPage;
    Ref<Button> nextPage;
    Ref<ItemView> dragView;  ///< Follows the finger.
    std::vector<std::unique_ptr<DropCondition>> dropConditions;
    const AudioClip* tapSound = nullptr;

    Ref<Inventory> inventory;
    Lifetime binding;
    std::vector<ItemStack> stacks;
    std::vector<Ref<ItemView>> cells;
    size_t page = 0;
    size_t selected = SIZE_MAX;
    size_t draggedCell = SIZE_MAX;
};

}  // namespace hm
