/*
 * Keeps the tables of verbs and probes inside functions, so that each exists before the first
 * constant in any source file adds itself.
 */
#include "autoplay/Vocabulary.h"

namespace hm::autoplay {

std::map<std::string_view, Verb::Run>& Verb::All() {
    static std::map<std::string_view, Run> verbs;
    return verbs;
}

std::map<std::string_view, Probe::Read>& Probe::All() {
    static std::map<std::string_view, Read> probes;
    return probes;
}

}  // namespace hm::autoplay
