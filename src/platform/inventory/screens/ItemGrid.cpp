/*
 * Lays a list of stacks out over a fixed set of cells, page by page, and handles taps, page turns
 * and drags. The list comes from the bound inventory's collection, which `Draw` reads afresh each
 * time, or from `Show` when none is bound. A drag starts in one grid and ends in `Receive` of the
 * grid under the finger, which asks its own conditions and then moves the stack between the
 * collections.
 */
#include "platform/inventory/screens/ItemGrid.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/content/Variant.h"
#include "platform/inventory/Inventory.h"
#include "platform/inventory/screens/views/ItemView.h"
#include "platform/scene/Type.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/PointerArea.h"

namespace hm {

HM_COMPONENT(ItemGrid);

void ItemGrid::Describe(Type<ItemGrid>& type) {
    type.Field("cell", &ItemGrid::cellTemplate)
        .Field("cellCount", &ItemGrid::cellCount, Positive)
        .Field("showEmptyCells", &ItemGrid::showEmptyCells)
        .Field("collection", &ItemGrid::collectionName)
        .Field("previousPage", &ItemGrid::previousPage)
        .Field("nextPage", &ItemGrid::nextPage)
        .Field("dragView", &ItemGrid::dragView)
        .Field("dropConditions", &ItemGrid::dropConditions)
        .Field("tapSound", &ItemGrid::tapSound);
}

void ItemGrid::OnRead(Reader& reader, const Node& node) {
    // `Receive` calls each condition without a null check, so empty entries must go here.
    std::erase(dropConditions, nullptr);
    if (!cellTemplate.Get<ItemView>()) reader.Error(node, "needs a cell template with an ItemView");
}

void ItemGrid::Bind(Inventory& shown) {
    inventory = shown;
    page = 0;
    // Ends the ties to the inventory bound before, whose updates would otherwise go on redrawing
    // this grid.
    binding.EndTies();
    shown.Object().Bus(kInventoryOnUpdate).Subscribe(binding, [this] {
        if (!IsLive()) return;
        Draw();
        onChanged.Raise();
    });
    Draw();
}

void ItemGrid::Show(std::vector<ItemStack> shown) {
    // Lasts only in an unbound grid: in a bound one `Draw` replaces the list at once.
    stacks = std::move(shown);
    Draw();
}

void ItemGrid::Draw() {
    if (ItemCollection* collection = Collection()) {
        stacks.clear();
        for (const auto& [item, amount] : collection->Items()) stacks.push_back({item, amount, collection});
    }
    // Before `OnCreate` there are no cells. The stacks wait for its `Draw`, and the division below
    // is kept from a zero divisor.
    if (cells.empty()) return;
    // With 12 cells, 24 stacks give (24 - 1) / 12 = 1 and 25 give 2, counted from 0. The empty
    // list is handled apart because 0 - 1 would wrap around.
    const size_t lastPage = stacks.empty() ? 0 : (stacks.size() - 1) / cells.size();
    // The page may lie past the end once stacks have gone.
    page = std::min(page, lastPage);
    for (size_t cell = 0; cell < cells.size(); ++cell) {
        const bool isFilled = IndexOf(cell) < stacks.size();
        cells[cell]->Show(isFilled ? stacks[IndexOf(cell)] : ItemStack());
        cells[cell]->Select(isFilled && IndexOf(cell) == selected);
        cells[cell]->Object().SetActive(isFilled || showEmptyCells);
    }
    if (previousPage) previousPage->Object().SetActive(page > 0);
    if (nextPage) nextPage->Object().SetActive(page < lastPage);
}

void ItemGrid::Select(size_t index) {
    selected = index;
    Draw();
}

ItemStack ItemGrid::Select(const ItemDefinition* item) {
    // Refreshes the stacks, so that the search sees what the collection holds now.
    Draw();
    const auto found = std::ranges::find(stacks, item, &ItemStack::item);
    const ItemStack stack = found == stacks.end() ? ItemStack() : *found;
    Select(stack ? static_cast<size_t>(found - stacks.begin()) : SIZE_MAX);
    return stack;
}

void ItemGrid::OnCreate() {
    for (int i = 0; i < cellCount; ++i) AddCell();
    if (previousPage) previousPage->AddClickListener(*this, [this] { TurnPage(-1); });
    if (nextPage) nextPage->AddClickListener(*this, [this] { TurnPage(1); });
    Draw();
}

void ItemGrid::AddCell() {
    const size_t cell = cells.size();
    SceneObject& object = *cellTemplate.Instantiate(&Object());
    cells.emplace_back(object.Get<ItemView>());
    auto* area = object.Get<PointerArea>();
    if (!area) return;
    // Captures the cell's number and not its stack, which changes with page and contents.
    area->tapped.Subscribe(*this, [this, cell] {
        const SlotClick click{IndexOf(cell), cells[cell]->Stack()};
        if (click.stack) Use<Audio>().PlayInterface(tapSound);
        onSlotClicked.Raise(click);
    });
    if (!dragView) return;
    area->draggable = true;
    area->dragBegan.Subscribe(*this,
                              [this, cell](const Finger& finger) { BeginDrag(cell, finger.position); });
    area->dragged.Subscribe(*this, [this, cell](const Finger& finger) {
        // Differs when `BeginDrag` refused this finger, whose moves and end must then not touch
        // the shared view.
        if (cell == draggedCell) Widget::Of(dragView->Object()).SetScreenPosition(finger.position);
    });
    area->dragEnded.Subscribe(*this, [this, cell](const PointerArea* target) {
        if (cell == draggedCell) EndDrag(target);
    });
}

void ItemGrid::TurnPage(int step) {
    // A step of -1 wraps as unsigned, yet the sum is right: page 2 becomes 1. `Draw` limits a step
    // past the end.
    page += step;
    Draw();
}

void ItemGrid::BeginDrag(size_t cell, Vec2 position) {
    // One stack at a time: the view is shared by all grids.
    if (!cells[cell]->Stack() || dragView->Object().IsActiveSelf()) return;
    draggedCell = cell;
    dragView->Show(cells[cell]->Stack());
    dragView->Object().SetActive(true);
    Widget::Of(dragView->Object()).SetScreenPosition(position);
}

void ItemGrid::EndDrag(const PointerArea* target) {
    draggedCell = SIZE_MAX;
    dragView->Object().SetActive(false);
    ItemGrid* grid = target ? target->Object().GetInParents<ItemGrid>() : nullptr;
    if (!grid) return;
    // A target in the grid that is no cell yields `cells.size()`, the place just after the page:
    // 12 on the first page of 12 cells.
    const auto cell = std::ranges::find(grid->cells, target->Object().Get<ItemView>(), &Ref<ItemView>::Get);
    grid->Receive(dragView->Stack(), cell - grid->cells.begin());
}

void ItemGrid::Receive(const ItemStack& stack, size_t cell) {
    ItemCollection* collection = Collection();
    // A stack that lies in no collection can be shown, but there is nothing to take it from.
    if (!collection || !stack.collection) return;
    const auto allows = [&](const auto& condition) { return condition->CanDrop({stack, *collection}); };
    if (!std::ranges::all_of(dropConditions, allows)) return;
    // Worked out before the transfer, since an update that it sets off redraws the grid and may
    // change `page`.
    const size_t index = IndexOf(cell);
    stack.collection->Give(stack.item, stack.amount, *collection);
    collection->MoveTo(stack.item, index);
    Use<Audio>().PlayInterface(tapSound);
}

ItemCollection* ItemGrid::Collection() const {
    // Null while unbound, which makes `Draw` keep the stacks from `Show` and `Receive` refuse
    // drops.
    return inventory ? &inventory->CollectionOrMain(collectionName) : nullptr;
}

}  // namespace hm
