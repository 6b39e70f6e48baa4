#pragma once

#include "platform/scene/Component.h"

namespace hm {

class Text;

/// One row of the objective list.
class QuestInfoTemplate final : public Component {
public:
    static void Describe(Type<QuestInfoTemplate>& type);

    void SetTitle(const std::string& title);

private:
    Ref<Text> questInfoTitle;
};

}  // namespace hm
