/*
 * Keeps each material's properties in one shared object that the asset and the handles found by
 * its name point to. Setters write straight into that object, so the asset itself changes, while
 * getters go through `Read`, which stands in plain defaults for an unset handle. `CurrentLook`
 * turns the stored values into what is drawn.
 */
#include "platform/geometry/Material.h"

#include "platform/content/Asset.h"
#include "platform/content/Fields.h"

namespace hm {

// The `Look` part holds what data sets directly. The members added here are inputs from which
// `CurrentLook` works out the emission and the final sway.
struct Material::Properties : Look {
    static void Describe(Fields<Properties>& fields) {
        fields.Field("color", &Properties::color)
            .Field("_EmissionColor", &Properties::emissionColor)
            .Field("_EMISSION", &Properties::emitting)
            .Field("_MBDefaultBending", &Properties::bending)
            .Field("sway", &Properties::sway, NotNegative)
            .Field("blend", &Properties::blend)
            .Field("lit", &Properties::lit)
            .Field("fogged", &Properties::fogged)
            .Field("fogPiercing", &Properties::fogPiercing, NotNegative)
            .Field("fogScale", &Properties::fogScale, Positive)
            .Field("twoSided", &Properties::twoSided)
            .Field("softEdges", &Properties::softEdges)
            .Field("drawnFirst", &Properties::drawnFirst)
            .Field("keepsDetail", &Properties::keepsDetail)
            .Field("texture", &Properties::texture)
            .Field("tiling", &Properties::tiling);
    }

    hm::Color emissionColor = kBlack;
    // On from the start, yet nothing glows until a colour is given, as the emission colour starts
    // out black.
    bool emitting = true;
    float bending = 0;
};

namespace {

/// Each unit of bending adds this share of the calm air's sway.
constexpr float kSwayPerBending = 0.6f;

struct MaterialAsset : Asset {
    std::shared_ptr<Material::Properties> properties = std::make_shared<Material::Properties>();
};

void ReadValue(Reader& reader, const Node& node, MaterialAsset& asset) {
    ReadFields(reader, node, *asset.properties);
}

HM_ASSET(MaterialAsset, "material");

}  // namespace

Material Material::Find(std::string_view name) {
    Material material;
    if (const auto* asset = FindAsset<MaterialAsset>(name)) material.properties = asset->properties;
    return material;
}

void ReadValue(Reader& reader, const Node& node, Material& value) {
    const MaterialAsset* asset = nullptr;
    ReadValue(reader, node, asset);
    // Where no asset was read, the handle keeps what it had.
    if (asset) value.properties = asset->properties;
}

Material Material::Duplicate() const {
    Material copy;
    // Copies the values, not the pointer. Duplicating an unset handle gives a set one with plain
    // defaults, which then does take changes.
    copy.properties = std::make_shared<Properties>(Read());
    return copy;
}

const Material::Properties& Material::Read() const {
    // Shared by all unset handles, so it must stay unchanged; the setters test `properties` and
    // never write through `Read`.
    static const Properties kPlain;
    return properties ? *properties : kPlain;
}

Color Material::Color() const {
    return Read().color;
}

// Const because the handle stays the same and only the shared properties change.
void Material::SetColor(hm::Color color) const {
    if (properties) properties->color = color;
}

Color Material::EmissionColor() const {
    return Read().emissionColor;
}

void Material::SetEmissionColor(hm::Color color) const {
    if (properties) properties->emissionColor = color;
}

void Material::SetEmitting(bool on) const {
    if (properties) properties->emitting = on;
}

void Material::SetBending(float bending) const {
    if (properties) properties->bending = bending;
}

Vec2 Material::TextureOffset() const {
    return Read().textureOffset;
}

void Material::SetTextureOffset(Vec2 offset) const {
    if (properties) properties->textureOffset = offset;
}

Look Material::CurrentLook() const {
    const Properties& now = Read();
    Look look = now;
    look.emission = now.emitting ? now.emissionColor.Rgb() : Vec3(0);
    // Works on the copy, so repeated calls do not add up. A sway of 0.1 at a bending of 10 becomes
    // 0.1 * (1 + 6) = 0.7, while a sway of 0 stays still in any wind.
    look.sway *= 1 + now.bending * kSwayPerBending;
    return look;
}

}  // namespace hm
