#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// Caps the frame rate. The window never waits for vertical synchronisation, so the cap alone sets the pace.
class RestrictFPS final : public Component {
public:
    static void Describe(Type<RestrictFPS>& type);

    void OnCreate() override;

private:
    int targetFrameRate = 60;
};

}  // namespace hm
