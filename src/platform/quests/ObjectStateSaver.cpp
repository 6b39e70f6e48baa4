/*
 * Turns the active flags of a list of objects into a list of booleans and back, matching the two
 * by position.
 */
#include "platform/quests/ObjectStateSaver.h"

#include "platform/scene/Type.h"

namespace hm {

void ObjectStateSaver::Describe(Type<ObjectStateSaver>& type) {
    type.Field("key", &ObjectStateSaver::key, UniqueInScene).Field("objects", &ObjectStateSaver::objects);
}

HM_COMPONENT(ObjectStateSaver);

std::vector<bool> ObjectStateSaver::Record() const {
    std::vector<bool> states;
    // A missing object is recorded as false, which keeps later entries in place.
    for (const SceneObject* each : objects) states.push_back(each && each->IsActiveSelf());
    return states;
}

void ObjectStateSaver::Apply(const std::vector<bool>& states) const {
    for (size_t i = 0; i < objects.size() && i < states.size(); ++i) {
        if (objects[i]) objects[i]->SetActive(states[i]);
    }
}

}  // namespace hm
