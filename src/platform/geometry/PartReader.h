#pragma once

#include <memory>

namespace hm {

class Node;
class Reader;
struct ModelPart;

/// Reads a model's outermost part and all within it. Never null: what is wrong is reported and left out.
std::shared_ptr<const ModelPart> ReadModelPart(Reader& reader, const Node& node);

}  // namespace hm
