#pragma once

#include <string>

namespace hm {

/// The component of the scene through which a pass reaches the whole state of the quests.
class QuestRecorder {
public:
    virtual std::string RecordQuests() = 0;
    virtual void ApplyQuests(const std::string& state) = 0;

protected:
    ~QuestRecorder() = default;
};

}  // namespace hm
