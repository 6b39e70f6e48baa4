#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"

namespace hm {

/// A named figure of a character, such as "Health", between 0 and a maximum.
class Attribute {
public:
    static void Describe(Fields<Attribute>& fields);

    const std::string& Name() const { return name; }
    float Value() const { return value; }
    float MaxValue() const { return max; }
    /// Brings it within range; a change raises "OnAttributeUpdateValue" on the manager's object.
    void SetValue(float newValue);
    /// Back to the value that it began with.
    void Reset() { SetValue(start.value_or(max)); }

private:
    friend class AttributeManager;

    std::string name;
    float max = 100;
    std::optional<float> start;  ///< The maximum unless given.
    float value = 0;
    SceneObject* owner = nullptr;
};

/// Holds an object's attributes. They can be read and set before the object has ever been active.
class AttributeManager final : public Component {
public:
    static void Describe(Type<AttributeManager>& type);
    void OnRead(Reader& reader, const Node& node);

    /// Null when there is none of that name.
    Attribute* GetAttribute(std::string_view name);

private:
    std::vector<Attribute> attributes;
};

}  // namespace hm
