/*
 * Finds both components as the creature is read and reports an error if one is missing, so derived
 * classes use them unchecked.
 */
#include "game/enemies/Creature.h"

namespace hm {

void Creature::OnRead(Reader& reader, const Node& node) {
    behaviorTree = Object().Get<BehaviourTree>();
    animator = Object().Get<Animator>();
    if (!behaviorTree || !animator)
        reader.Error(node, "a creature needs a BehaviourTree and an Animator beside it");
}

}  // namespace hm
