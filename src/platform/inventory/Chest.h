#pragma once

#include "platform/core/Event.h"

namespace hm {

class Inventory;

/// Something whose inventory the chest menu shows beside the player's.
class Chest {
public:
    virtual hm::Inventory* Inventory() const = 0;
    virtual bool IsOpen() const = 0;
    virtual void Open(hm::Inventory& client) = 0;
    /// The chest menu calls this when its panel closes.
    virtual void Close() = 0;

    Event<hm::Inventory&> OnOpen;
    Event<> OnClose;

protected:
    ~Chest() = default;
};

}  // namespace hm
