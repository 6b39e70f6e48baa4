#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Sprite.h"

namespace hm {

class Image;
class Text;

/// One button of the choice pop-up, with a label or an icon.
class CreateButtonsHelper final : public Component {
public:
    static void Describe(Type<CreateButtonsHelper>& type);

    void ShowTerm(const std::string& term) const;
    void ShowIcon(const Sprite& icon) const;
    /// Shows both again, empty, for the pool's next use.
    void Reset() const;

private:
    Ref<Text> labelText;
    Ref<Image> image;
};

}  // namespace hm
