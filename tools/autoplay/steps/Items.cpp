/*
 * Gives scripts steps for items: verbs that tap or drag the cell showing one, and probes that
 * count or name what is carried, held or stored. Both verbs get their starting point from one
 * search, which waits until a pressable cell is there, while the probes answer at once from the
 * inventories. An unknown item name fails the step.
 */
#include "autoplay/Player.h"
#include "autoplay/Touching.h"
#include "autoplay/Vocabulary.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/inventory/screens/views/ItemView.h"
#include "platform/scene/World.h"
#include "platform/widgets/PointerArea.h"
#include "platform/widgets/Widgets.h"

namespace hm::autoplay {
namespace {

const ItemDefinition* TakeItem(Words& words) {
    const std::string& name = words.Text();
    const auto* item = FindAsset<ItemDefinition>(name);
    if (!item) Fail("there is no item '{}'", name);
    return item;
}

InventoryBridge& ActiveBody() {
    auto* bridge = FindFirst<InventoryBridge>();
    if (!bridge) Fail("no body with an inventory is active");
    return *bridge;
}

/// The middle of the first cell that shows the item and that a finger could press: `ITEM [in OBJECT]`.
Vec2 ReachCell(Player& player, Words& words) {
    constexpr float kPatience = 5;
    const ItemDefinition* item = TakeItem(words);
    const SceneObject* within = words.Take("in") ? &words.Object() : nullptr;
    Widget* cell = nullptr;
    // Each check searches afresh, so a cell that is filled or uncovered during the wait still
    // counts. A failed pass can leave `cell` on a rejected candidate; it is read only after a pass
    // has returned true.
    const auto isFound = [&] {
        for (const ItemView* view : FindAll<ItemView>()) {
            SceneObject& object = view->Object();
            if (view->Stack().item != item || !object.Get<PointerArea>()) continue;
            cell = FindWidget(object);
            if (!cell) continue;
            if ((!within || object.IsWithin(*within)) && Use<Widgets>().IsReachable(*cell)) return true;
        }
        return false;
    };
    if (!player.WaitUntil(isFound, kPatience)) Fail("no cell shows '{}'", item->Name());
    return cell->ScreenRect().Center();
}

const Verb kTapItem("tap-item", [](Player& player, Words& words) { player.Tap(ReachCell(player, words)); });

const Verb kDragItem("drag-item", [](Player& player, Words& words) {
    constexpr float kDragSeconds = 0.3f;
    // ReachCell also takes the optional `in OBJECT`, so in `drag-item Apple in Bag to Chest` it
    // uses up the words before `to` and leaves the rest for the target.
    const Vec2 from = ReachCell(player, words);
    words.Take("to");
    const std::vector<ItemView*> cells = words.Object().GetAllInChildren<ItemView>();
    if (cells.empty()) Fail("there is no cell to drag to");
    // The last cell under the object is the target, whatever it shows; the check above keeps
    // back() off an empty list.
    player.Drag(from, WidgetOn(cells.back()->Object()).ScreenRect().Center(), kDragSeconds);
});

const Probe kCarried("carried", [](Player&, Words& words) {
    const ItemDefinition* item = TakeItem(words);
    return AsText(ActiveBody().Inventory().Amount(item));
});

const Probe kHeld("held", [](Player&, Words&) {
    const ItemDefinition* item = ActiveBody().ActiveItem();
    return item ? item->Name() : "nothing";
});

const Probe kStored("stored-in", [](Player&, Words& words) {
    const SceneObject& holder = words.Object();
    const ItemDefinition* item = TakeItem(words);
    if (!holder.Get<Inventory>()) Fail("'{}' has no inventory", holder.Name());
    return AsText(holder.Get<Inventory>()->Amount(item));
});

}  // namespace
}  // namespace hm::autoplay
