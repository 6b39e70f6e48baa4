/*
 * Holds a quest's state and drives its nodes. Attach must come first, since nodes reach their
 * quest and children through the pointers it sets. In play, SetState raises the event and
 * activates the first node; Apply writes stored states without doing either, and Resume then sets
 * the nodes going again.
 */
#include "platform/quests/Quest.h"

#include <algorithm>

#include "platform/localisation/Localisation.h"
#include "platform/quests/QuestSystem.h"
#include "platform/scene/References.h"
#include "platform/store/KeyedValues.h"

namespace hm {
namespace {

/// States are stored by name. An unknown one leaves the state as it is.
template <class State>
void LoadState(const KeyedValues& values, const std::string& key, State& state) {
    // The name's position becomes the value, which needs enumerators numbered from 0 without gaps.
    const auto names = EnumNames<State>();
    const auto name = std::ranges::find(names, values.LoadOr<std::string>(key, ""));
    if (name != names.end()) state = static_cast<State>(name - names.begin());
}

}  // namespace

void Quest::Describe(Fields<Quest>& fields) {
    fields.Field("id", &Quest::id, UniqueInScene)
        .Field("hud", &Quest::hud, IsTerm)
        .Field("dialogue", &Quest::dialogue, IsTerm)
        .Field("startsByItself", &Quest::startsByItself)
        .Field("nodes", &Quest::nodes);
}

void Quest::OnRead(Reader& reader, const Node& node) {
    reader.Expect(!id.empty(), node, "an id");
    const Reader::InField inField(reader, "nodes");
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node& source = node["nodes"].Items()[i];
        // FindNode returns the first match, so a repeated id fails here: for a second node "a" it
        // gives the first one's address.
        reader.Expect(!nodes[i].id.empty() && FindNode(nodes[i].id) == &nodes[i], source,
                      "an id of the node's own");
        for (const Node& child : source["next"].Items())
            reader.Expect(FindNode(child.Text()), child, "the id of a node");
    }
}

void Quest::SetState(QuestState newState) {
    // The state is written before the event is raised, so listeners already see the new one; an
    // unchanged state raises nothing.
    if (std::exchange(state, newState) == newState) return;
    onStateChanged->Raise(*this);
    // If the new state is not Active, the node's own SetState ignores this call.
    if (giver && !nodes.empty() && nodes.front().state == QuestNodeState::Inactive)
        nodes.front().SetState(QuestNodeState::Active);
}

bool Quest::IsRunning() const {
    const QuestSystem* system = QuestSystem::Instance();
    return state == QuestState::Active && system && !system->IsSuspended();
}

std::vector<std::string> Quest::Content(QuestContentCategory category) const {
    std::vector<std::string> terms;
    for (const QuestNode& node : nodes) {
        if (state != QuestState::Active || node.state != QuestNodeState::Active) continue;
        terms.insert(terms.end(), node.Of(category).begin(), node.Of(category).end());
    }
    return terms.empty() ? Of(category) : terms;
}

QuestNode* Quest::FindNode(std::string_view nodeId) {
    const auto node = std::ranges::find(nodes, nodeId, &QuestNode::id);
    return node == nodes.end() ? nullptr : &*node;
}

void Quest::Attach(QuestGiver& owner) {
    giver = &owner;
    // From here on nodes hold pointers to one another, so `nodes` must not be resized afterwards.
    for (QuestNode& node : nodes) node.Attach(*this);
}

void Quest::Resume() {
    if (state == QuestState::WaitingToStart && startsByItself) return SetState(QuestState::Active);
    // The first node has not begun if the quest was started while all were suspended.
    const auto hasBegun = [](const QuestNode& node) { return node.state != QuestNodeState::Inactive; };
    if (!nodes.empty() && std::ranges::none_of(nodes, hasBegun))
        return nodes.front().SetState(QuestNodeState::Active);
    for (QuestNode& node : nodes) {
        // Setting Active again runs no `onActive` actions but resets the conditions and checks
        // them afresh.
        if (node.state == QuestNodeState::Active) node.SetState(QuestNodeState::Active);
    }
}

void Quest::Record(KeyedValues& values) const {
    values.Save(id, NameOf(state));
    for (const QuestNode& node : nodes) values.Save(id + '/' + node.id, NameOf(node.state));
}

void Quest::Apply(const KeyedValues& values) {
    LoadState(values, id, state);
    for (QuestNode& node : nodes) {
        LoadState(values, id + '/' + node.id, node.state);
        // Stops the node from reacting until Resume starts its checks again.
        node.checking = false;
    }
}

}  // namespace hm
