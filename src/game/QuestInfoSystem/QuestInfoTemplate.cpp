/*
 * Writes a title into the text widget of its row as given, so the caller must translate it first.
 */
#include "game/QuestInfoSystem/QuestInfoTemplate.h"

#include "platform/scene/Type.h"
#include "platform/widgets/Text.h"

namespace hm {

HM_COMPONENT(QuestInfoTemplate);

void QuestInfoTemplate::Describe(Type<QuestInfoTemplate>& type) {
    type.Field("questInfoTitle", &QuestInfoTemplate::questInfoTitle);
}

void QuestInfoTemplate::SetTitle(const std::string& title) {
    if (questInfoTitle) questInfoTitle->SetText(title);
}

}  // namespace hm
