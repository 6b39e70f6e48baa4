#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// Has it recorded with the quests' state which of some objects are active.
class ObjectStateSaver final : public Component {
public:
    static void Describe(Type<ObjectStateSaver>& type);

    std::vector<bool> Record() const;
    void Apply(const std::vector<bool>& states) const;

    std::string key;  ///< Distinct within the scene; without one nothing is recorded.

private:
    std::vector<Ref<SceneObject>> objects;
};

}  // namespace hm
