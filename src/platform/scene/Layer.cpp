/*
 * Reads layers and sets of layers from data, where a layer is a number or the name of a
 * `LayerName` asset.
 */
#include "platform/scene/Layer.h"

#include <cctype>

#include "platform/content/Asset.h"

namespace hm {
namespace {

struct LayerName final : Asset {
    int number = 0;
};

int ReadLayerNumber(Reader& reader, const Node& node) {
    int number = 0;
    ReadValue(reader, node, number);
    // Falling back to 0 keeps the shift in `LayerMask::Of` below 32.
    return reader.Expect(number >= 0 && number < kLayerCount, node, "a layer from 0 to 31") ? number : 0;
}

void ReadValue(Reader& reader, const Node& node, LayerName& layer) {
    layer.number = ReadLayerNumber(reader, node);
}

}  // namespace

HM_ASSET(LayerName, "layer");

int ReadLayer(Reader& reader, const Node& node) {
    // Text that does not begin with a letter, even empty text, is read as a number.
    if (!std::isalpha(static_cast<unsigned char>(node.Text().c_str()[0])))
        return ReadLayerNumber(reader, node);
    const LayerName* layer = nullptr;
    ReadValue(reader, node, layer);
    return layer ? layer->number : 0;
}

void ReadValue(Reader& reader, const Node& node, LayerMask& mask) {
    mask = {};
    if (node.Text() == "all") {
        mask = LayerMask::All();
    } else if (node.Entries().size() == 1 && !node["except"].IsNull()) {
        ReadValue(reader, node["except"], mask);
        // Reads the inner set first and then flips it: `{except: [0, 1]}` gives bits 3, then all
        // but the lowest two.
        mask.bits = ~mask.bits;
    } else if (node.IsList()) {
        for (const Node& layer : node.Items()) mask.bits |= LayerMask::Of(ReadLayer(reader, layer)).bits;
    } else {
        mask = LayerMask::Of(ReadLayer(reader, node));
    }
}

}  // namespace hm
