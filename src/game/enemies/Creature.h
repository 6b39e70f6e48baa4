#pragma once

#include "platform/animation/Animator.h"
#include "platform/behaviour/BehaviourTree.h"

namespace hm {

/// The glue between a creature's behaviour tree and its animator, both of which its object must carry.
class Creature : public Component {
public:
    void OnRead(Reader& reader, const Node& node);

protected:
    Ref<BehaviourTree> behaviorTree;
    Ref<Animator> animator;
};

}  // namespace hm
