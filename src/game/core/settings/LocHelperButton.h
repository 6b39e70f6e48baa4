#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// Lets scene events change a button's label to another term.
class LocHelperButton final : public Component {
public:
    static void Describe(Type<LocHelperButton>& type);

    void ChangeText(const std::string& term);
};

}  // namespace hm
