#pragma once

#include <memory>
#include <string_view>

#include "platform/geometry/Look.h"

namespace hm {

class Node;
class Reader;

/// A handle to a material; in data, its name. Copies of the handle share the material, so a change shows on
/// everything drawn with it and outlasts the scene. An unset one draws plainly and ignores changes.
class Material {
public:
    struct Properties;

    /// Unset when there is none of that name.
    static Material Find(std::string_view name);
    /// A material of its own that starts out like this one.
    Material Duplicate() const;

    explicit operator bool() const { return properties != nullptr; }
    bool operator==(const Material&) const = default;

    hm::Color Color() const;
    void SetColor(hm::Color color) const;

    /// "_EmissionColor".
    hm::Color EmissionColor() const;
    void SetEmissionColor(hm::Color color) const;
    /// The keyword "_EMISSION": while it is off, the emission colour is kept but does not show.
    void SetEmitting(bool on) const;

    /// "_MBDefaultBending": from 0 in calm air to 10 in a gust.
    void SetBending(float bending) const;

    Vec2 TextureOffset() const;
    void SetTextureOffset(Vec2 offset) const;

    Look CurrentLook() const;

    friend void ReadValue(Reader& reader, const Node& node, Material& value);

private:
    const Properties& Read() const;

    std::shared_ptr<Properties> properties;
};

}  // namespace hm
