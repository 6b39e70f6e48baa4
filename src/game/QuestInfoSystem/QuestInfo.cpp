/*
 * Reads an objective's title straight from its node, leaving `removed` alone, and looks up the
 * translation at each call.
 */
#include "game/QuestInfoSystem/QuestInfo.h"

#include "platform/content/Values.h"
#include "platform/localisation/Localisation.h"

namespace hm {

const std::string& QuestInfo::LocalizedTitle() const {
    return Localisation::Translate(title);
}

void ReadValue(Reader& reader, const Node& node, QuestInfo& info) {
    ReadValue(reader, node, info.title);
    IsTerm(reader, node);
}

}  // namespace hm
