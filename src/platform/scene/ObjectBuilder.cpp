/*
 * Builds a tree of objects from a blueprint in two stages. `Create` makes the objects, attaches
 * their components and queues them; `ReadFields` then fills in the components' data, a portion per
 * call. References can thus name objects that come later in the tree. The queue points to the
 * components and to the blueprint's parts, so both must outlive the reading.
 */
#include "platform/scene/ObjectBuilder.h"

#include <climits>

#include "platform/content/Library.h"
#include "platform/core/Engine.h"
#include "platform/scene/ComponentType.h"

namespace hm {
namespace {

/// The steps up from `from` to the first object that contains `to`, and from there down to `to`.
std::pair<int, int> StepsBetween(const SceneObject& from, const SceneObject& to) {
    // The pair starts at {0, 0}. A sibling gives {1, 1} and a direct child {0, 1}. Both objects
    // must be in one tree, or the climb finds nothing shared.
    std::pair<int, int> steps;
    const SceneObject* shared = &from;
    for (; !to.IsWithin(*shared); shared = shared->Parent()) ++steps.first;
    for (const SceneObject* below = &to; below != shared; below = below->Parent()) ++steps.second;
    return steps;
}

}  // namespace

std::unique_ptr<SceneObject> ObjectBuilder::Create(const Blueprint& blueprint) {
    auto object = std::make_unique<SceneObject>(blueprint.name);
    Fill(*object, blueprint, 0);
    return object;
}

void ObjectBuilder::Fill(SceneObject& object, const Blueprint& blueprint, int inheritedLayer) {
    object.tag = blueprint.tag;
    // Children are handed the result, so a layer passes down until a blueprint sets its own.
    object.layer = blueprint.layer.value_or(inheritedLayer);
    object.activeSelf = blueprint.active;
    object.SetLocalPosition(blueprint.position);
    object.SetLocalEuler(blueprint.rotation);
    object.SetLocalScale(blueprint.scale);
    objectsByName.emplace(blueprint.name, &object);
    for (const Blueprint::Part& part : blueprint.components) {
        Component& component = object.Attach(*part.type);
        component.enabled = part.enabled;
        pending.push_back({&component, &part});
    }
    for (const Blueprint& childBlueprint : blueprint.children) {
        auto* child = new SceneObject(childBlueprint.name);
        child->Link(&object);
        Fill(*child, childBlueprint, object.layer);
    }
}

float ObjectBuilder::ReadFields(size_t most) {
    Reader reader(Use<Library>().problems, this);
    for (; most > 0 && readCount < pending.size(); --most) {
        const auto [component, part] = pending[readCount++];
        // `Resolve` starts from this object, so it must be set before the fields are read.
        current = &component->Object();
        const Reader::InField inField(reader, part->key);
        part->type->read(reader, part->fields, *component);
    }
    // With nothing to read this gives 1 and avoids dividing zero by zero. Three of four components
    // read give 0.75.
    return readCount == pending.size() ? 1
                                       : static_cast<float>(readCount) / static_cast<float>(pending.size());
}

// Follows a path from the current object; an empty one gives that object itself. The first step,
// if a name, is sought across the whole tree, and later names go to `FindChild`. In "../Door" the
// first step is "..", so "Door" is looked up from the parent.
SceneObject* ObjectBuilder::Resolve(Reader& reader, const Node& reference) const {
    std::string_view path = reference.Text();
    SceneObject* object = current;
    for (bool first = true; object && !path.empty(); first = false) {
        const std::string_view step = path.substr(0, path.find('/'));
        // Drops the step and its slash. The last step has no slash, hence the `min`: "Lamp"
        // removes 4 characters, not 5.
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        if (step == "..") {
            object = object->Parent();
        } else if (step != ".") {
            object = first ? FindNearest(reader, reference, step) : object->FindChild(step);
        }
    }
    // The nameless object above a scene's roots is gone once the scene has loaded.
    if (object && !object->Parent() && object->name.empty() && object != current) object = nullptr;
    if (!object) reader.Error(reference, fmt::format("no object '{}' is to be found", reference.Text()));
    return object;
}

SceneObject* ObjectBuilder::FindNearest(Reader& reader, const Node& reference, std::string_view name) const {
    SceneObject* nearest = nullptr;
    SceneObject* rival = nullptr;
    std::pair<int, int> fewest{INT_MAX, INT_MAX};
    for (auto [each, end] = objectsByName.equal_range(name); each != end; ++each) {
        const auto steps = StepsBetween(*current, *each->second);
        // Pairs compare by steps up first, then down, so {0, 5} beats {1, 1}. A tie matters only
        // at the final minimum, which is why a nearer match clears the rival.
        if (steps == fewest) rival = each->second;
        if (steps >= fewest) continue;
        fewest = steps;
        nearest = each->second;
        rival = nullptr;
    }
    if (rival)
        reader.Error(reference, fmt::format("'{}' could be {} or {}", name, nearest->Path(), rival->Path()));
    // After a tie this is still the first of the equals found, and null if nothing has the name.
    return nearest;
}

}  // namespace hm
