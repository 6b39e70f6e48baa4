/*
 * Turns lists of calls written in data into functions that an event runs when it fires. Bind walks
 * the list, finds each target object and lets BindOn choose between the built-in switches, Destroy
 * and an operation of a component. Names and argument types are checked while binding, so that
 * firing has little left to do but test whether the target still exists. A call that cannot be
 * bound is reported and left out, and the others still work.
 */
#include "platform/scene/SceneEvent.h"

#include <algorithm>

#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {
namespace {

using BoundCall = std::function<void(void* const* arguments)>;

/// One `[object, operation, argument]` being bound.
struct CallSource {
    Reader& reader;
    const Node& name;
    const Node* argument;
    const std::type_info& eventSignature;

    // The empty function makes Bind leave the call out.
    BoundCall Refuse(std::string_view why) const {
        reader.Error(name, fmt::format("'{}' {}", name.Text(), why));
        return {};
    }
};

/// Binds a built-in operation that takes true or false.
template <class Target>
BoundCall BindSwitch(const CallSource& source, Ref<Target> target, void (Target::*set)(bool)) {
    std::optional<bool> fixed;
    if (source.argument) {
        ReadValue(source.reader, *source.argument, fixed);
    } else if (source.eventSignature != SignatureOf<bool>()) {
        return source.Refuse("needs true or false");
    }
    // A value from the data wins over the event's: with false written there, an event that passes
    // true still switches the target off.
    return [target, set, fixed](void* const* arguments) {
        if (target) (*target.*set)(fixed ? *fixed : *static_cast<bool*>(arguments[0]));
    };
}

// Without an argument in the data, an operation that takes none fits any event, while one that
// takes some needs exactly the event's argument types. The bound call refers to the operation
// without copying it, so the operation must outlive the call.
BoundCall BindOperation(const CallSource& source, const Ref<Component>& target, const Operation& operation) {
    if (!source.argument) {
        if (operation.argumentCount > 0 && *operation.signature != source.eventSignature) {
            return source.Refuse("needs an argument that this event does not pass");
        }
        return [target, &operation](void* const* arguments) {
            if (target) operation.call(*target, arguments);
        };
    }
    if (!operation.readArgument) return source.Refuse("takes no argument from data");
    return
        [target, &operation, fixed = operation.readArgument(source.reader, *source.argument)](void* const*) {
            // Fetched anew at each firing; null skips the call.
            void* const argument = fixed();
            if (target && argument) operation.call(*target, &argument);
        };
}

BoundCall BindOn(const CallSource& source, SceneObject& object) {
    const std::string_view name = source.name.Text();
    if (name == "SetActive") return BindSwitch<SceneObject>(source, object, &SceneObject::SetActive);
    if (name == "Destroy") {
        return [target = Ref(object)](void* const*) {
            if (target) Destroy(*target);
        };
    }
    // 'Door.Open' splits at 4 into the type Door and the operation Open.
    const size_t dot = name.find('.');
    if (dot == std::string_view::npos)
        return source.Refuse("is an unknown operation; write Component.Operation");
    const std::string_view typeName = name.substr(0, dot);
    const std::string_view operationName = name.substr(dot + 1);
    for (const auto& component : object.Components()) {
        if (component->TypeName() != typeName) continue;
        // Tested before the type's own operations, so it hides one of the same name.
        if (operationName == "SetEnabled")
            return BindSwitch<Component>(source, *component, &Component::SetEnabled);
        const auto operations = ComponentType::Find(typeName)->operations();
        const auto operation = std::ranges::find(operations, operationName, &Operation::name);
        if (operation == operations.end()) return source.Refuse("is an unknown operation");
        return BindOperation(source, *component, *operation);
    }
    return source.Refuse(fmt::format("cannot be called: '{}' has no {}", object.Name(), typeName));
}

}  // namespace

void SceneCalls::Bind(Reader& reader, const Node& node, const std::type_info& signature) {
    if (!reader.Expect(node.IsList(), node, "a list of calls")) return;
    for (const Node& call : node.Items()) {
        const auto words = call.Items();
        // Blank entries are dropped without a report.
        if (call.IsNull() || (call.IsList() && words.empty())) continue;
        // A list of calls in place of one call: a template's parameter among the template's own calls.
        if (!words.empty() && words.front().IsList()) {
            // The nested calls join the same flat list in their place: A, then a list of B and C,
            // then D fire as A, B, C, D.
            Bind(reader, call, signature);
            continue;
        }
        if (!reader.Expect(words.size() == 2 || words.size() == 3, call,
                           "[object, operation, argument if any]"))
            continue;
        SceneObject* object = ReadObjectReference(reader, words[0]);
        if (!object) continue;
        const CallSource source{reader, words[1], words.size() == 3 ? &words[2] : nullptr, signature};
        if (BoundCall bound = BindOn(source, *object)) calls.push_back(std::move(bound));
    }
}

// The calls run in the order of the data. The argument pointers lead to values held by the caller
// of Fire, so a call must not keep them.
void SceneCalls::Call(void* const* arguments) const {
    for (const BoundCall& call : calls) call(arguments);
}

}  // namespace hm
