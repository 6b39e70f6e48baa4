/*
 * Makes instances of a named template: each is built from the asset's cached standalone blueprint,
 * stays dormant while its pose is set, and comes alive when the world adopts it.
 */
#include "platform/scene/Template.h"

#include "platform/scene/ObjectBuilder.h"
#include "platform/scene/TemplateAsset.h"
#include "platform/scene/World.h"

namespace hm {

Template Template::Find(std::string_view name) {
    Template found;
    found.asset = FindAsset<TemplateAsset>(name);
    return found;
}

std::string_view Template::Name() const {
    return asset ? std::string_view(asset->Name()) : std::string_view();
}

const SceneObject* Template::Prototype() const {
    return asset ? &asset->Prototype() : nullptr;
}

SceneObject* Template::Instantiate(SceneObject* parent) const {
    return asset ? &Use<World>().Adopt(Build(), parent) : nullptr;
}

SceneObject* Template::Instantiate(Vec3 position, Quat rotation, SceneObject* parent) const {
    if (!asset) return nullptr;
    auto object = Build();
    // Adoption keeps the local pose, so the world pose is first converted into the parent's space;
    // without a parent the two are the same.
    object->SetLocalPosition(parent ? parent->PointToLocal(position) : position);
    object->SetLocalRotation(parent ? inverse(parent->Rotation()) * rotation : rotation);
    return &Use<World>().Adopt(std::move(object), parent);
}

std::unique_ptr<SceneObject> Template::Build() const {
    ObjectBuilder builder;
    auto object = builder.Create(asset->Standalone());
    builder.ReadFields();
    return object;
}

void ReadValue(Reader& reader, const Node& node, Template& value) {
    if (!reader.Expect(node.IsScalar(), node, "the name of a template")) return;
    ReadValue(reader, node, value.asset);
    // A template named in a field may be instantiated at run time, so `CheckIfDue` must not skip
    // it for being nested elsewhere.
    if (value.asset) value.asset->MarkInstantiated();
}

}  // namespace hm
