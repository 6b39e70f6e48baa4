#pragma once

#include <string_view>

namespace hm {

class Input;
class Node;
class Problems;
class Reader;

/// Binds the keys and the mouse as the data's `bindings` assets say.
void ApplyBindings(Input& input);

/// A button that the code reads by a name of its own, which the bindings may then bind. Made at namespace
/// scope, before any data is read.
class ButtonName {
public:
    explicit ButtonName(std::string_view name);
    std::string_view operator*() const { return name; }

private:
    std::string_view name;
};

/// The check of a data field that names a button for a control to read; an empty name reads none.
void ReadsButton(Reader& reader, const Node& node);

/// Names the place of each key bound to a button that neither the code nor a field of the data reads, since
/// such a key would do nothing. For after all of the data has been read.
void CheckBindings(Problems& problems);

}  // namespace hm
