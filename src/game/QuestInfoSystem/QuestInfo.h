#pragma once

#include <string>

#include "platform/content/Reader.h"

namespace hm {

/// One objective. In data it is written as its title.
struct QuestInfo {
    static void StoredFields(auto& self, auto&& field) {
        field("title", self.title);
        field("removed", self.removed);
    }

    const std::string& LocalizedTitle() const;

    std::string title;     ///< A term, and the objective's identity.
    bool removed = false;  ///< It can never be added again.
};

void ReadValue(Reader& reader, const Node& node, QuestInfo& info);

}  // namespace hm
