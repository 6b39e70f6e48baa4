#pragma once

#include "platform/scene/Component.h"

namespace hm {

class Image;
class Node;
class Reader;

/// On the canvas of a `Progressor`'s bar: holds the fill and keeps the bar turned to its target.
class ProgressorHelper final : public Component {
public:
    static void Describe(Type<ProgressorHelper>& type);
    void OnRead(Reader& reader, const Node& node);

    Image& ProgressBar() const { return *progressBar; }

    void OnLateFrame() override;

    Ref<SceneObject> Target;

private:
    Ref<Image> progressBar;
};

}  // namespace hm
