#include "autoplay/Player.h"
#include "autoplay/Vocabulary.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/scene/World.h"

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
