/*
 * Keeps an event's listener list: an entry is blanked when its subscription ends and erased when a
 * later one joins outside a dispatch.
 */
#include "platform/core/Event.h"

namespace hm {

EventBase::~EventBase() = default;

void EventBase::Unsubscribe(const Lifetime& owner) {
    for (const auto& listener : listeners) {
        if (listener->owner.Watches(owner)) listener->owner = {};
    }
}

void EventBase::Add(const Lifetime& owner, std::unique_ptr<Listener> listener) {
    // Erasing would shift the positions that a running `Raise` counts by.
    if (dispatches == 0) std::erase_if(listeners, [](const auto& old) { return !old->owner.IsAlive(); });
    listener->owner = owner.MakeWatch();
    listeners.push_back(std::move(listener));
}

}  // namespace hm
