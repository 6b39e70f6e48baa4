/*
 * Builds a tree of tasks for each object from a shared asset and ticks it frame by frame. While
 * the tasks are read, a temporary table lists the places of the variables, and `BindTreeVariable`
 * ties `$Name` settings to them; from then on tasks reach the variables directly. An interrupt
 * asked for in the middle of a tick waits until the tick has returned.
 */
#include "platform/behaviour/BehaviourTree.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

/// A variable's first value, which also fixes its type.
struct Declaration {
    TreeValue initial;
};

// The written form picks the type: the words `object` and `list` start out empty, a list in the
// data is a vector, and what fits nothing else is read as a number.
void ReadValue(Reader& reader, const Node& node, Declaration& declaration) {
    TreeValue& initial = declaration.initial;
    if (node.Text() == "object") {
        initial = Ref<SceneObject>();
    } else if (node.Text() == "list") {
        initial = SharedObjects();
    } else if (node.Text() == "true" || node.Text() == "false") {
        ReadValue(reader, node, initial.emplace<bool>());
    } else if (node.IsList()) {
        ReadValue(reader, node, initial.emplace<Vec3>());
    } else {
        ReadValue(reader, node, initial.emplace<float>());
    }
}

/// The variables that the tasks being read can be bound to.
struct VariablesInReach {
    // The type is kept apart from the value because it is the declared one; `TreeVariables::Set`
    // may have put another type in the place since.
    std::map<std::string, std::pair<TreeValue*, size_t>> placeAndType;
};

}  // namespace

/// `tree Name:` in data. Its tasks are read anew for each object that runs it.
class TreeAsset final : public Asset {
public:
    static void Describe(Fields<TreeAsset>& fields) {
        fields.Field("variables", &TreeAsset::variables)
            .Field("globals", &TreeAsset::globals)
            .Field("root", &TreeAsset::root);
    }

    std::map<std::string, Declaration> variables;
    std::map<std::string, Declaration> globals;
    Node root;
};

HM_ASSET(TreeAsset, "tree");
HM_COMPONENT(BehaviourTree);

TreeValue* BindTreeVariable(Reader& reader, const Node& node, const TreeValue& sample) {
    const auto& reach = Use<VariablesInReach>().placeAndType;
    // Leaves out the leading `$`, which `Shared` has found before it calls.
    const auto variable = reach.find(node.Text().substr(1));
    if (!reader.Expect(variable != reach.end(), node, "a variable that the tree declares")) return nullptr;
    const auto [place, type] = variable->second;
    return reader.Expect(type == sample.index(), node, "a variable of this field's type") ? place : nullptr;
}

void BehaviourTree::Describe(Type<BehaviourTree>& type) {
    type.Field("tree", &BehaviourTree::tree)
        .Field("variables", &BehaviourTree::ownValues)
        .Operation("RaiseFlag", &BehaviourTree::RaiseFlag);
}

void BehaviourTree::OnRead(Reader& reader, const Node&) {
    if (!tree || tree->root.IsNull()) return;
    auto& reach = Use<VariablesInReach>().placeAndType;
    const auto declare = [&](TreeVariables& where, const std::map<std::string, Declaration>& declarations) {
        for (const auto& [name, declaration] : declarations) {
            // `Declare` keeps a value that exists, so a second object with this tree doesn't reset
            // the globals.
            reach[name] = {&where.Declare(name, declaration.initial), declaration.initial.index()};
        }
    };
    declare(TreeGlobals(), tree->globals);
    // Comes after the globals, so that a tree's own variable hides a global of the same name.
    declare(variables, tree->variables);
    ReadValue(reader, tree->root, root);
    // The table is reached through `Use` by whichever tree is read next, which must not bind to
    // this one's variables.
    reach.clear();
    // Tasks are bound to places rather than values, so what is filled in now still reaches them.
    ReadOwnValues(reader);
}

void BehaviourTree::ReadOwnValues(Reader& reader) {
    for (const NodeEntry& entry : ownValues.Entries()) {
        const std::string& name = entry.key.Text();
        if (!reader.Expect(tree->variables.contains(name), entry.key, "a variable that the tree declares"))
            continue;
        const auto read = [&]<class T>(T& value) {
            if constexpr (std::is_same_v<T, SharedObjects>) {
                // The declared list is a null pointer, so this object first gets a list of its own
                // to read into.
                ReadValue(reader, entry.value, *(value = MakeSharedObjects()));
            } else {
                ReadValue(reader, entry.value, value);
            }
        };
        // The name was declared in `OnRead`, so `{}` is never stored and the call just finds the
        // place. The type held there decides how the entry is read.
        std::visit(read, variables.Declare(name, {}));
    }
}

void BehaviourTree::OnStart() {
    if (root) root->Awake(Object());
}

void BehaviourTree::OnFrame() {
    // While time is held, running tasks are neither ticked nor ended and later go on where they
    // were.
    if (!root || Time::IsHeld()) return;
    ticking = true;
    root->Tick();
    ticking = false;
    // The request is cleared before the tasks' `OnEnd` run.
    if (std::exchange(interruptDue, false)) root->Interrupt();
}

void BehaviourTree::Restart() {
    if (!root) return;
    // The call may come from one of the tree's own tasks, whose `OnEnd` would otherwise run while
    // its `OnUpdate` is still under way.
    if (ticking) {
        interruptDue = true;
    } else {
        root->Interrupt();
    }
}

void BehaviourTree::OnDisable() {
    // In mid-tick this leaves the interrupt to `OnFrame`; otherwise it drops any request, as the
    // next line interrupts at once.
    interruptDue = ticking;
    if (root && !ticking) root->Interrupt();
}

}  // namespace hm
