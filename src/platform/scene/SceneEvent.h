#pragma once

#include <vector>

#include "platform/scene/ComponentType.h"

namespace hm {

/// The calls of a scene event, with the types of its arguments erased.
class SceneCalls {
public:
    bool IsEmpty() const { return calls.empty(); }

protected:
    void Bind(Reader& reader, const Node& node, const std::type_info& signature);
    void Call(void* const* arguments) const;

private:
    std::vector<std::function<void(void* const* arguments)>> calls;
};

/// A list of calls bound in data, each `[object, Component.Operation]` or `[object, Component.Operation,
/// argument]`. An operation that needs arguments and is given none receives the event's. Every object also
/// offers `SetActive` and `Destroy`, and every component `SetEnabled`. A call whose target is gone is
/// skipped.
template <class... Args>
class SceneEventOf : public SceneCalls {
public:
    void Fire(const Args&... args) const {
        void* const arguments[] = {const_cast<void*>(static_cast<const void*>(&args))..., nullptr};
        Call(arguments);
    }

    friend void ReadValue(Reader& reader, const Node& node, SceneEventOf& event) {
        event.Bind(reader, node, SignatureOf<Args...>());
    }
};

using SceneEvent = SceneEventOf<>;

}  // namespace hm
