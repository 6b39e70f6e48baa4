#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// Opens the analytics gate once the service is ready.
class AnalyticsInit final : public Component {
public:
    void OnStart() override;
};

}  // namespace hm
