#pragma once

#include <fmt/core.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace hm {
class SceneObject;
}

namespace hm::autoplay {

/// A step did not come out as the script says.
struct StepFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The game has logged a warning or an error. No step that may come to nothing lets it pass.
struct LoggedComplaint : StepFailure {
    using StepFailure::StepFailure;
};

/// The scripted fighter did what a person could not, which no step lets pass either.
struct Foul : LoggedComplaint {
    using LoggedComplaint::LoggedComplaint;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw StepFailure(fmt::format(format, std::forward<Args>(args)...));
}

std::optional<float> ParseNumber(std::string_view text);

/// The object at `path` (see `SceneObject::FindChild`): the shallowest active one, else the shallowest at
/// all, else null.
SceneObject* FindObject(std::string_view path);

/// The words of a step, taken one by one. A missing or wrong word fails the step.
class Words {
public:
    explicit Words(std::vector<std::string> all) : words(std::move(all)) {}

    bool AtEnd() const { return next == words.size(); }
    const std::string& Text();
    float Number();
    /// An object that exists.
    SceneObject& Object();
    /// Takes the next word if it is `word`.
    bool Take(std::string_view word);
    /// The number after `keyword` if that comes next, as in `within 5`; else `fallback`.
    float NumberAfter(std::string_view keyword, float fallback) {
        return Take(keyword) ? Number() : fallback;
    }

private:
    std::vector<std::string> words;
    size_t next = 0;
};

}  // namespace hm::autoplay
