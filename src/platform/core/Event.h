#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Lifetime.h"

namespace hm {

/// The part of an event that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    virtual ~EventBase();

    /// Ends every subscription of `owner`.
    void Unsubscribe(const Lifetime& owner);

protected:
    struct Listener {
        virtual ~Listener() = default;
        Watch owner;
    };

    void Add(const Lifetime& owner, std::unique_ptr<Listener> listener);

    std::vector<std::unique_ptr<Listener>> listeners;
    int dispatches = 0;  ///< Listeners are only removed while none is under way.
};

/// Calls its listeners in the order in which they joined. A subscription ends with its owner. One that
/// joins during a dispatch hears the next; one that leaves during a dispatch is not called.
template <class... Args>
class Event final : public EventBase {
public:
    void Subscribe(const Lifetime& owner, std::function<void(Args...)> handler) {
        auto listener = std::make_unique<Handler>();
        listener->call = std::move(handler);
        Add(owner, std::move(listener));
    }

    void Raise(Args... args) {
        ++dispatches;
        for (size_t i = 0, count = listeners.size(); i < count; ++i) {
            if (listeners[i]->owner.IsAlive()) static_cast<Handler&>(*listeners[i]).call(args...);
        }
        --dispatches;
    }

private:
    struct Handler final : Listener {
        std::function<void(Args...)> call;
    };
};

}  // namespace hm
