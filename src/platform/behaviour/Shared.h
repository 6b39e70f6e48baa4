#pragma once

#include "platform/behaviour/TreeVariables.h"
#include "platform/scene/References.h"

namespace hm {

/// The variable that `$Name` means in the tree being read; null, and reported, unless it is declared and of
/// the same type as `sample`.
TreeValue* BindTreeVariable(Reader& reader, const Node& node, const TreeValue& sample);

/// A task's setting: a value of its own, or, written `$Name`, a variable of the tree or a global one.
/// `T` is one of the types of `TreeValue`.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(T initial) : own(std::move(initial)) {}

    bool IsBound() const { return variable != nullptr; }

    const T& Get() const {
        const T* value = variable ? std::get_if<T>(variable) : nullptr;
        return value ? *value : own;
    }

    void Set(T value) {
        if (variable) {
            *variable = std::move(value);
        } else {
            own = std::move(value);
        }
    }

    friend void ReadValue(Reader& reader, const Node& node, Shared& shared) {
        if (node.Text().starts_with('$')) {
            shared.variable = BindTreeVariable(reader, node, shared.own);
        } else if constexpr (std::is_same_v<T, SharedObjects>) {
            ReadValue(reader, node, *(shared.own = MakeSharedObjects()));
        } else {
            ReadValue(reader, node, shared.own);
        }
    }

private:
    T own{};
    TreeValue* variable = nullptr;
};

using SharedObject = Shared<Ref<SceneObject>>;

}  // namespace hm
