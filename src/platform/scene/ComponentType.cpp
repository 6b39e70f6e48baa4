/*
 * Keeps the registry of component types, by name.
 */
#include "platform/scene/ComponentType.h"

#include <map>

#include "platform/core/Log.h"

namespace hm {
namespace {

std::map<std::string_view, ComponentType>& Types() {
    // Built on first use, so static initialisers can register in any order. A map's entries stay
    // in place as it grows, so pointers from `Find` remain valid.
    static std::map<std::string_view, ComponentType> types;
    return types;
}

}  // namespace

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto type = Types().find(name);
    return type == Types().end() ? nullptr : &type->second;
}

const ComponentType& ComponentType::Of(const std::type_info& type) {
    for (const auto& [name, known] : Types()) {
        if (*known.type == type) return known;
    }
    log::Fatal(fmt::format("the component type {} has no HM_COMPONENT", type.name()));
}

bool ComponentType::Register(const ComponentType& type) {
    ComponentType counted = type;
    // Taken before the insertion, so the first type gets 0.
    counted.index = Types().size();
    if (!Types().emplace(type.name, counted).second)
        log::Fatal(fmt::format("two components are named {}", type.name));
    return true;
}

}  // namespace hm
