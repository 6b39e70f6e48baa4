/*
 * Holds parsed game data as immutable values that share their contents through a pointer. The
 * factories fill in only the members that suit their kind, so the accessors can return the others,
 * empty, without checking the kind.
 */
#include "platform/content/Node.h"

#include <fmt/core.h>

namespace hm {

std::string Place::Text() const {
    return fmt::format("{}:{}", file ? *file : "?", line);
}

struct Node::Data {
    Kind kind = Kind::Null;
    Place place;
    std::string text;
    std::vector<Node> items;
    std::vector<NodeEntry> entries;
};

// All default nodes share one empty Data, so they cost no allocation and the accessors have
// something to dereference.
Node::Node() {
    static const auto nothing = std::make_shared<const Data>();
    data = nothing;
}

Node::Node(Data contents) : data(std::make_shared<const Data>(std::move(contents))) {}

Node Node::Null(Place place) {
    return Node({.place = std::move(place)});
}

Node Node::Scalar(Place place, std::string text) {
    return Node({.kind = Kind::Scalar, .place = std::move(place), .text = std::move(text)});
}

Node Node::List(Place place, std::vector<Node> items) {
    return Node({.kind = Kind::List, .place = std::move(place), .items = std::move(items)});
}

Node Node::Map(Place place, std::vector<NodeEntry> entries) {
    return Node({.kind = Kind::Map, .place = std::move(place), .entries = std::move(entries)});
}

Node::Kind Node::GetKind() const {
    return data->kind;
}

const Place& Node::Where() const {
    return data->place;
}

const std::string& Node::Text() const {
    return data->text;
}

std::span<const Node> Node::Items() const {
    return data->items;
}

std::span<const NodeEntry> Node::Entries() const {
    return data->entries;
}

const Node& Node::operator[](std::string_view key) const {
    // The first of several equal keys wins.
    for (const NodeEntry& entry : data->entries) {
        if (entry.key.Text() == key) return entry.value;
    }
    // Static, so that the returned reference stays valid. Lookups can be chained: node["a"]["b"]
    // is null if either key is absent.
    static const Node missing;
    return missing;
}

}  // namespace hm
