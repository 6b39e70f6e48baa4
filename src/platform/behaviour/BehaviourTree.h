#pragma once

#include "platform/behaviour/Task.h"
#include "platform/scene/Component.h"

namespace hm {

class TreeAsset;

/// Runs a tree from data on its object, one tick in each frame of game time, and begins again whenever the
/// root has finished. Disabling it interrupts whatever runs.
class BehaviourTree final : public Component {
public:
    static void Describe(Type<BehaviourTree>& type);
    void OnRead(Reader& reader, const Node& node);

    TreeVariables& Variables() { return variables; }
    /// Lets a scene event tell the tree something.
    void RaiseFlag(const std::string& name) { variables.Set(name, true); }
    /// Ends whatever runs, so that the next tick begins at the root: for an object that has been put
    /// elsewhere.
    void Restart();

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void ReadOwnValues(Reader& reader);

    const TreeAsset* tree = nullptr;
    Node ownValues;  ///< First values that this object gives the tree's variables.
    TreeVariables variables;
    std::unique_ptr<Task> root;
    bool ticking = false;
    bool interruptDue = false;  ///< A task disabled the tree in the middle of a tick.
};

}  // namespace hm
