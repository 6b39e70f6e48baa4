/*
 * Turns the words of a step into texts, numbers and scene objects. Each word taken moves the
 * position on by one, and one that is missing or unfit throws a StepFailure, so callers can use
 * the results unchecked. Objects are sought among the active ones first.
 */
#include "autoplay/Words.h"

#include <charconv>

#include "platform/scene/World.h"

namespace hm::autoplay {
namespace {

// Searches breadth-first, so the first match is the shallowest. For "A/B" it finds an active A at
// any depth, then searches below it for B; if that fails, it goes on to the next A.
SceneObject* FindActive(std::span<SceneObject* const> roots, std::string_view path) {
    const size_t slash = path.find('/');
    std::vector<SceneObject*> queue(roots.begin(), roots.end());
    for (size_t i = 0; i < queue.size(); ++i) {
        SceneObject* object = queue[i];
        // The children are skipped as well, since nothing below an inactive object is active.
        if (!object->IsActive()) continue;
        if (object->Name() == path.substr(0, slash)) {
            if (slash == std::string_view::npos) return object;
            if (SceneObject* below = FindActive(object->Children(), path.substr(slash + 1))) return below;
        }
        queue.insert(queue.end(), object->Children().begin(), object->Children().end());
    }
    return nullptr;
}

}  // namespace

std::optional<float> ParseNumber(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "12m" and an empty text are no numbers.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

SceneObject* FindObject(std::string_view path) {
    SceneObject* active = FindActive(Use<World>().Roots(), path);
    return active ? active : Use<World>().FindObject(path);
}

const std::string& Words::Text() {
    if (AtEnd()) Fail("a word is missing");
    return words[next++];
}

float Words::Number() {
    const std::string& text = Text();
    const std::optional<float> number = ParseNumber(text);
    if (!number) Fail("'{}' is not a number", text);
    return *number;
}

SceneObject& Words::Object() {
    const std::string& path = Text();
    SceneObject* object = FindObject(path);
    if (!object) Fail("there is no object '{}'", path);
    return *object;
}

bool Words::Take(std::string_view word) {
    // A word that does not match stays in place for whoever reads next.
    if (AtEnd() || words[next] != word) return false;
    ++next;
    return true;
}

}  // namespace hm::autoplay
