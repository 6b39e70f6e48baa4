#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/Node.h"

namespace hm {

/// The mistakes found in the game data, each once, as "file:line: field: what is wrong".
class Problems {
public:
    void Add(const Place& place, std::string_view field, std::string_view message);
    void Add(const Problems& others) { lines.insert(lines.end(), others.lines.begin(), others.lines.end()); }
    const std::vector<std::string>& Lines() const { return lines; }

private:
    std::vector<std::string> lines;
};

/// What surrounds the values being read, for those that refer to their surroundings.
class ReadScope {
public:
    virtual ~ReadScope() = default;
};

/// Carries the name of the field being read, so that a mistake can be reported in its place.
class Reader {
public:
    explicit Reader(Problems& found, ReadScope* around = nullptr) : problems(found), scope(around) {}

    /// Names the field for as long as it lives.
    class InField {
    public:
        InField(Reader& of, std::string_view name) : reader(of) { reader.path.push_back(name); }
        InField(const InField&) = delete;
        ~InField() { reader.path.pop_back(); }

    private:
        Reader& reader;
    };

    /// Reports a mistake in `node`. Reading goes on, so that one run finds them all.
    void Error(const Node& node, std::string_view message);
    /// Reports that `node` should have been `what` ("a number") unless `holds`; returns `holds`.
    bool Expect(bool holds, const Node& node, std::string_view what);

    ReadScope* Scope() const { return scope; }

private:
    Problems& problems;
    ReadScope* scope;
    std::vector<std::string_view> path;
};

}  // namespace hm
