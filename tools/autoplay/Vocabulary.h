#pragma once

#include <functional>
#include <map>

#include "autoplay/Words.h"

namespace hm::autoplay {

class Player;

/// A step that a script can take. It runs frames itself until it is done, and acts on the game only through
/// the input. Defining one, as a constant in any source file, adds it to the vocabulary.
struct Verb {
    using Run = void (*)(Player&, Words&);

    Verb(std::string_view name, Run run) { All()[name] = run; }
    static std::map<std::string_view, Run>& All();
};

/// Something that a script can read, as text: "true" or "false", a number or any other. It changes nothing.
/// It takes all of its words before it fails; `until` takes a failure for "not yet".
struct Probe {
    using Read = std::string (*)(Player&, Words&);

    Probe(std::string_view name, Read read) { All()[name] = read; }
    static std::map<std::string_view, Read>& All();
};

/// Whether a visible text holds the translation of `term` now; for the text that the step after a fight waits
/// for.
std::function<bool()> ShowsTerm(std::string term);

template <class T>
std::string AsText(const T& value) {
    return fmt::format("{}", value);
}

}  // namespace hm::autoplay
