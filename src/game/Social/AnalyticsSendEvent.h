#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// Sends one analytics event that is set in the scene.
class AnalyticsSendEvent final : public Component {
public:
    static void Describe(Type<AnalyticsSendEvent>& type);

    void SendEvent();

private:
    std::string eventName;
    std::string eventParameterName;
    std::string eventParameterValue;
    bool parameterValueAsElapsedTime = true;
};

}  // namespace hm
