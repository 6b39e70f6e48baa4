/*
 * Resolves references to objects and checks that values are unique while fields are read. Both
 * depend on the reader's scope: an ObjectBuilder there finds the objects and holds the claims of
 * its scene, while claims among templates lie in one shared store. Without a builder, a reference
 * is an error and the uniqueness checks do nothing.
 */
#include "platform/scene/References.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/scene/ObjectBuilder.h"

namespace hm {
namespace {

struct TemplateClaims {
    ObjectBuilder::Claims claims;
};

ObjectBuilder* BuilderOf(const Reader& reader) {
    return dynamic_cast<ObjectBuilder*>(reader.Scope());
}

// Empty text claims nothing, so many fields may stay blank. The first claimant keeps the value,
// and later ones are reported against it.
void Claim(Reader& reader, const Node& node, ObjectBuilder::Claims& claims, const std::string& claimant) {
    if (node.Text().empty()) return;
    const auto [claim, isNew] =
        claims.try_emplace(node.Text(), fmt::format("{} at {}", claimant, node.Where().Text()));
    if (!isNew)
        reader.Error(node,
                     fmt::format("'{}' of {} is already used by {}", node.Text(), claimant, claim->second));
}

}  // namespace

SceneObject* ReadObjectReference(Reader& reader, const Node& node) {
    if (!reader.Expect(!node.Text().empty(), node, "the name of an object")) return nullptr;
    if (const ObjectBuilder* builder = BuilderOf(reader)) return builder->Resolve(reader, node);
    reader.Error(node, "an asset cannot refer to a scene object");
    return nullptr;
}

void ReportMissingComponent(Reader& reader, const Node& node, const std::type_info& type) {
    char* fullName = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    const std::string_view name = fullName ? fullName : type.name();
    // 'hm::Animator' is cut to 'Animator'. Without a colon, npos + 1 wraps to 0 and the whole name
    // stays. The view points into fullName, which is therefore freed afterwards.
    reader.Error(node, fmt::format("'{}' has no {}", node.Text(), name.substr(name.rfind(':') + 1)));
    std::free(fullName);
}

void UniqueInScene(Reader& reader, const Node& node) {
    if (ObjectBuilder* builder = BuilderOf(reader))
        Claim(reader, node, builder->claims, builder->Current().Name());
}

void UniqueAmongTemplates(Reader& reader, const Node& node) {
    const ObjectBuilder* builder = BuilderOf(reader);
    // Ordinary instances and child objects are passed over; an instance would otherwise clash with
    // its own prototype.
    if (!builder || builder->prototypeOf.empty() || builder->Current().Parent()) return;
    Claim(reader, node, Use<TemplateClaims>().claims, builder->prototypeOf);
}

}  // namespace hm
