#pragma once

#include "platform/content/Asset.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/References.h"

namespace hm {

/// What data may do with a component: the fields it may set and the operations that scene events may call.
///
///     void Door::Describe(Type<Door>& type) {
///         type.Base<ItemInfoSaver>()
///             .Field("openCloseTime", &Door::openCloseTime, NotNegative)
///             .Operation("OpenDoorStart", &Door::OpenDoorStart);
///     }
///     HM_COMPONENT(Door);
///
/// A class without a `Describe` of its own has its base's. One with a public `static constexpr bool
/// kGoesFirst = true` is created and enabled before the others that become active with it.
template <class T>
class Type : public Fields<T> {
public:
    template <class Member, class Owner>
    Type& Field(std::string_view name, Member Owner::*member, FieldCheck check = nullptr) {
        Fields<T>::Field(name, member, check);
        return *this;
    }

    /// A single argument can be fixed in data if it is a readable value, or a `SceneObject&` or component.
    template <class Result, class Owner, class... Args>
    Type& Operation(std::string_view name, Result (Owner::*method)(Args...)) {
        return AddOperation<Args...>(name, method);
    }
    template <class Result, class Owner, class... Args>
    Type& Operation(std::string_view name, Result (Owner::*method)(Args...) const) {
        return AddOperation<Args...>(name, method);
    }

    /// Takes over the fields and operations of a base class.
    template <class B>
    Type& Base() {
        const Type<B>& base = Type<B>::Get();
        this->Inherit(base, &Fields<T>::template ToBase<B>);
        operations.insert(operations.end(), base.operations.begin(), base.operations.end());
        return *this;
    }

    static const Type& Get() {
        static const Type type = [] {
            Type described;
            detail::DescribeInto<T>(described);
            return described;
        }();
        return type;
    }

    std::vector<hm::Operation> operations;

private:
    template <class... Args, class Method>
    Type& AddOperation(std::string_view name, Method method) {
        const auto call = [method](Component& component, [[maybe_unused]] void* const* arguments) {
            [&]<size_t... I>(std::index_sequence<I...>) {
                (static_cast<T&>(component).*
                 method)(*static_cast<std::remove_cvref_t<Args>*>(arguments[I])...);
            }
            (std::index_sequence_for<Args...>());
        };
        operations.push_back({name, &SignatureOf<Args...>(), sizeof...(Args), call, nullptr});
        if constexpr (sizeof...(Args) == 1) AllowFixedArgument<std::remove_cvref_t<Args>...>();
        return *this;
    }

    template <class Argument>
    void AllowFixedArgument() {
        if constexpr (std::is_base_of_v<Lifetime, Argument>) {
            operations.back().readArgument = [](Reader& reader,
                                                const Node& node) -> hm::Operation::FixedArgument {
                Ref<Argument> target;
                ReadValue(reader, node, target);
                return [target] { return target.Get(); };
            };
        } else if constexpr (requires(Reader & reader, const Node& node, Argument& value) {
                                 ReadValue(reader, node, value);
                             }) {
            operations.back().readArgument = [](Reader& reader,
                                                const Node& node) -> hm::Operation::FixedArgument {
                auto value = std::make_shared<Argument>();
                ReadValue(reader, node, *value);
                return [value] { return value.get(); };
            };
        }
    }
};

namespace detail {

// A step that the class does not define is still Component's own; a private one cannot even be named.
#define HM_DEFINES(T, step) \
    (!requires { requires std::is_same_v<decltype(&T::step), void (Component::*)()>; })

template <class T>
bool RegisterComponent(std::string_view name) {
    return ComponentType::Register({
        .name = name,
        .type = &typeid(T),
        .make = []() -> std::unique_ptr<Component> {
        return std::make_unique<T>(); },
        .read =
            [](Reader& reader, const Node& node, Component& component) {
        Type<T>::Get().Read(reader, node, &static_cast<T&>(component));
        FinishReading(reader, node, static_cast<T&>(component));
            },
        .operations = [] {
        return std::span<const Operation>(Type<T>::Get().operations); },
        .steps = {HM_DEFINES(T, OnPhysicsStep), HM_DEFINES(T, OnFrame), HM_DEFINES(T, OnLateFrame)},
        .followsMoves = HM_DEFINES(T, OnMoved),
        .goesFirst = requires { T::kGoesFirst;
}
,
}  // namespace detail
);
}  // namespace hm

#undef HM_DEFINES

}  // namespace detail
}  // namespace hm

/// Lets data and `SceneObject::Add` make the component `Class`. Stands in the class's source file.
#define HM_COMPONENT(Class) \
    [[maybe_unused]] static const bool kRegistered##Class = ::hm::detail::RegisterComponent<Class>(#Class)
