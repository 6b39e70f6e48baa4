#pragma once

#include "platform/content/Values.h"
#include "platform/localisation/Localisation.h"

namespace hm {

/// A term as the argument of an operation, so that data which names an unknown one is reported.
struct Term {
    std::string name;
};

inline void ReadValue(Reader& reader, const Node& node, Term& term) {
    ReadValue(reader, node, term.name);
    IsTerm(reader, node);
}

}  // namespace hm
