/*
 * Sends one event with a single parameter, whose value is either the play time or a fixed text
 * from the scene.
 */
#include "game/Social/AnalyticsSendEvent.h"

#include "game/Social/AnalyticsStatus.h"
#include "game/core/Statistics.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(AnalyticsSendEvent);

void AnalyticsSendEvent::Describe(Type<AnalyticsSendEvent>& type) {
    type.Field("eventName", &AnalyticsSendEvent::eventName)
        .Field("eventParameterName", &AnalyticsSendEvent::eventParameterName)
        .Field("eventParameterValue", &AnalyticsSendEvent::eventParameterValue)
        .Field("parameterValueAsElapsedTime", &AnalyticsSendEvent::parameterValueAsElapsedTime)
        .Operation("SendEvent", &AnalyticsSendEvent::SendEvent);
}

void AnalyticsSendEvent::SendEvent() {
    // The flag is true by default, and eventParameterValue is then ignored.
    const std::string value = parameterValueAsElapsedTime ? Statistics::PlayTime() : eventParameterValue;
    // An event with an empty name, parameter name or value is dropped without a message.
    if (eventName.empty() || eventParameterName.empty() || value.empty()) return;
    AnalyticsStatus::Send(eventName, {{eventParameterName, value}});
}

}  // namespace hm
