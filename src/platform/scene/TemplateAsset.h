#pragma once

#include "platform/content/Asset.h"
#include "platform/scene/Blueprint.h"
#include "platform/scene/SceneObject.h"

namespace hm {

/// `template Name:` in data: an object to be placed in scenes and other templates, or made while the game
/// runs. Game code holds a `Template` instead.
class TemplateAsset final : public Asset {
public:
    friend void ReadValue(Reader& reader, const Node& node, TemplateAsset& asset);

    /// The blueprint for a use inside a scene or another template; `arguments` is the use's `with`.
    Blueprint Nest(Reader& reader, const Node& use, const Node& arguments) const;
    /// The blueprint with the parameters at their defaults.
    const Blueprint& Standalone() const;
    /// A dormant instance, never part of the scene.
    const SceneObject& Prototype() const;

    /// Notes that the game may make instances, so that the template must be whole without a scene around it.
    void MarkInstantiated() const { instantiated = true; }
    /// Checks the template on its own if it needs that and has not had it; returns whether it did.
    bool CheckIfDue() const;

private:
    Blueprint Expand(Reader& reader, const Node& use, const Node& arguments) const;

    Node parameters;
    Node body;
    mutable std::optional<Blueprint> standalone;
    mutable std::unique_ptr<SceneObject> prototype;
    mutable bool expanding = false;
    mutable bool nested = false;
    mutable bool instantiated = false;
};

}  // namespace hm
