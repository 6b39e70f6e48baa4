#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"

namespace hm {

/// A pointer that reads as null once its target has been destroyed. Test it before following it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : pointer(target) {
        if (target) watch = static_cast<const Lifetime*>(target)->MakeWatch();
    }
    Ref(T& target) : Ref(&target) {}
    /// For an interface or a member that lives as long as `owner`.
    Ref(T* target, const Lifetime& owner) : pointer(target), watch(owner.MakeWatch()) {}

    T* Get() const { return watch.IsAlive() ? pointer : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) log::Fatal("a missing reference was followed");
        return *pointer;
    }

private:
    T* pointer = nullptr;
    Watch watch;
};

}  // namespace hm
