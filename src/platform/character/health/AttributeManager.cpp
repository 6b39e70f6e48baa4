/*
 * Keeps named values within 0 and their maximum and announces changes on the owning object. OnRead
 * gives each attribute its owner and first value, and must come before SetValue, which raises its
 * event through that owner.
 */
#include "platform/character/health/AttributeManager.h"

#include <algorithm>

#include "platform/character/CharacterEvents.h"
#include "platform/scene/Type.h"

namespace hm {

void Attribute::Describe(Fields<Attribute>& fields) {
    fields.Field("name", &Attribute::name)
        .Field("max", &Attribute::max, Positive)
        .Field("start", &Attribute::start, NotNegative);
}

void Attribute::SetValue(float newValue) {
    // NaN would pass the clamp and differ from every value, itself included.
    if (std::isnan(newValue)) return;
    newValue = clamp(newValue, 0.0f, max);
    // The new value is stored before the event is raised, so listeners read it; setting an equal
    // value raises nothing.
    if (std::exchange(value, newValue) != newValue) owner->Bus(kOnAttributeUpdateValue).Raise(*this);
}

void AttributeManager::Describe(Type<AttributeManager>& type) {
    type.Field("attributes", &AttributeManager::attributes);
}
HM_COMPONENT(AttributeManager);

void AttributeManager::OnRead(Reader&, const Node&) {
    for (Attribute& attribute : attributes) {
        attribute.owner = &Object();
        // A start of 150 with a maximum of 100 begins at 100. It is assigned directly, so reading
        // raises no event.
        attribute.value = std::min(attribute.start.value_or(attribute.max), attribute.max);
    }
}

Attribute* AttributeManager::GetAttribute(std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

}  // namespace hm
