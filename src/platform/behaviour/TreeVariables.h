#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"

namespace hm {

/// A list that a variable shares with whoever fills it, so that later additions are seen.
using SharedObjects = std::shared_ptr<std::vector<Ref<SceneObject>>>;
using TreeValue = std::variant<bool, float, Vec3, Ref<SceneObject>, SharedObjects>;

inline SharedObjects MakeSharedObjects() {
    return std::make_shared<SharedObjects::element_type>();
}

/// Values by name, through which code and the tasks of behaviour trees talk to each other.
class TreeVariables {
public:
    void Set(const std::string& name, TreeValue value) { values.insert_or_assign(name, std::move(value)); }
    /// An object is passed as a `Ref`; a bare pointer would turn into a flag.
    void Set(const std::string& name, std::same_as<SceneObject*> auto object) = delete;

    /// An empty value when the variable is missing or of another type.
    template <class T>
    T Get(std::string_view name) const {
        const auto found = values.find(name);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T{};
    }

    /// The variable's place, which never moves; `initial` goes there if it is new.
    TreeValue& Declare(const std::string& name, const TreeValue& initial) {
        return values.try_emplace(name, initial).first->second;
    }

private:
    std::map<std::string, TreeValue, std::less<>> values;
};

/// The variables that all trees share. They outlive scenes.
TreeVariables& TreeGlobals();

}  // namespace hm
