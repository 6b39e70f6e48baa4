#pragma once

#include <cstdint>
#include <map>

#include "platform/scene/Blueprint.h"
#include "platform/scene/Component.h"

namespace hm {

/// Makes dormant objects from blueprints: first all objects and components, then their fields, so that
/// references can point anywhere among them. The blueprints must outlive it.
class ObjectBuilder final : public ReadScope {
public:
    /// Who uses each value that must be unique.
    using Claims = std::map<std::string, std::string>;

    std::unique_ptr<SceneObject> Create(const Blueprint& blueprint);
    /// Reads the fields of at most `most` more components; returns the share that is done, from 0 to 1.
    float ReadFields(size_t most = SIZE_MAX);

    /// The object whose fields are being read.
    SceneObject& Current() const { return *current; }
    SceneObject* Resolve(Reader& reader, const Node& reference) const;

    Claims claims;
    std::string prototypeOf;  ///< The template's name when its prototype is being built.

private:
    struct Pending {
        Component* component;
        const Blueprint::Part* part;
    };

    void Fill(SceneObject& object, const Blueprint& blueprint, int inheritedLayer);
    SceneObject* FindNearest(Reader& reader, const Node& reference, std::string_view name) const;

    std::vector<Pending> pending;
    size_t readCount = 0;
    std::multimap<std::string_view, SceneObject*> objectsByName;
    SceneObject* current = nullptr;
};

}  // namespace hm
