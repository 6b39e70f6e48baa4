#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <typeinfo>

namespace hm {

class Component;
class Node;
class Reader;

/// Something that a scene event can call on a component.
struct Operation {
    /// Gives the address of an argument fixed in data; null when it was an object that is gone.
    using FixedArgument = std::function<void*()>;

    std::string_view name;
    const std::type_info* signature;
    size_t argumentCount;
    std::function<void(Component&, void* const* arguments)> call;
    FixedArgument (*readArgument)(Reader&, const Node&);  ///< Null unless data can write the one argument.
};

/// The same for all functions whose arguments differ only in being const or references.
template <class... Args>
const std::type_info& SignatureOf() {
    return typeid(void (*)(std::remove_cvref_t<Args> * ...));
}

/// What the engine knows of a registered component class.
struct ComponentType {
    enum Step : size_t { kPhysicsStep, kFrame, kLateFrame };

    /// Null for a name that no type has.
    static const ComponentType* Find(std::string_view name);
    static const ComponentType& Of(const std::type_info& type);
    static bool Register(const ComponentType& type);

    std::string_view name;
    const std::type_info* type;
    std::unique_ptr<Component> (*make)();
    void (*read)(Reader&, const Node&, Component&);
    std::span<const Operation> (*operations)();
    std::array<bool, 3> steps;  ///< Which of the `Step`s the class defines.
    bool followsMoves;
    bool goesFirst;
    std::size_t index = 0;  ///< Counts the types in the order in which they were registered, from 0.
};

}  // namespace hm
