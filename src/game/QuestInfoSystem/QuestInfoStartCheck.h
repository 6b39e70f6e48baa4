#pragma once

#include "game/Save/BaseSaver.h"

namespace hm {

/// Removes the opening objective once the player has found other things to do, or has looked around for long.
class QuestInfoStartCheck final : public BaseSaver {
public:
    void OnEnable() override;
    void OnFrame() override;

private:
    void ListSaved(const SavedValues& values) override;
    void CountAddition();
    void RemoveOpeningObjective();

    int questInfosCount = 0;
    bool removed = false;
    float timer = 0;
};

}  // namespace hm
