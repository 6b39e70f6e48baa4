/*
 * Turns mistakes into lines of text. Expect words a failed expectation, Error adds the path of the
 * fields being read, and Problems::Add puts the place in front.
 */
#include "platform/content/Reader.h"

#include <fmt/core.h>

#include <algorithm>

namespace hm {

void Problems::Add(const Place& place, std::string_view field, std::string_view message) {
    std::string line = field.empty() ? fmt::format("{}: {}", place.Text(), message)
                                     : fmt::format("{}: {}: {}", place.Text(), field, message);
    // The same node may be read more than once, so an identical line is dropped.
    if (std::ranges::find(lines, line) == lines.end()) lines.push_back(std::move(line));
}

void Reader::Error(const Node& node, std::string_view message) {
    std::string field;
    // Nested fields "door" and "hinge" are reported as "door.hinge".
    for (const std::string_view name : path) {
        if (!field.empty()) field += '.';
        field += name;
    }
    problems.Add(node.Where(), field, message);
}

bool Reader::Expect(bool holds, const Node& node, std::string_view what) {
    if (holds) return true;
    Error(node, node.IsScalar() ? fmt::format("expected {}, not '{}'", what, node.Text())
                                : fmt::format("expected {}", what));
    return false;
}

}  // namespace hm
