#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

/// Where something stands in the game data.
struct Place {
    std::shared_ptr<const std::string> file;
    int line = 0;  ///< From 1.

    /// "file:line".
    std::string Text() const;
};

struct NodeEntry;

/// One value of the game data as it was written: nothing, a scalar, a list or a map. Nodes never change,
/// and copies share their contents.
class Node {
public:
    enum class Kind { Null, Scalar, List, Map };

    Node();
    static Node Null(Place place);
    static Node Scalar(Place place, std::string text);
    static Node List(Place place, std::vector<Node> items);
    static Node Map(Place place, std::vector<NodeEntry> entries);

    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsScalar() const { return GetKind() == Kind::Scalar; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsMap() const { return GetKind() == Kind::Map; }

    const Place& Where() const;
    /// Each of these is empty for a node of another kind.
    const std::string& Text() const;
    std::span<const Node> Items() const;
    std::span<const NodeEntry> Entries() const;
    /// The value under `key`; a null node when there is none.
    const Node& operator[](std::string_view key) const;

    /// The same for a node and its copies, and for no other.
    const void* Identity() const { return data.get(); }

private:
    struct Data;

    explicit Node(Data contents);
    Kind GetKind() const;

    std::shared_ptr<const Data> data;
};

struct NodeEntry {
    Node key;  ///< Always a scalar.
    Node value;
};

}  // namespace hm
