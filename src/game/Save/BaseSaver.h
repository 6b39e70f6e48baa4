#pragma once

#include "game/Save/KeyedSaver.h"
#include "platform/scene/Component.h"

namespace hm {

/// A component that is saved and loaded while it is enabled.
class BaseSaver : public Component, public KeyedSaver {
public:
    static void Describe(Type<BaseSaver>& type);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hm
