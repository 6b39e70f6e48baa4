#pragma once

#include "game/Save/BaseSaver.h"

namespace hm {

/// The run's code of four digits, drawn when a new game starts.
class SecurityCode final : public BaseSaver {
public:
    /// Empty until it has been drawn or loaded.
    const std::string& Code() const { return code; }

    void OnStart() override;
    void OnLoad(const std::string& fileName, const SaveSettings& settings) override;

    /// Raised one frame after the code is drawn or loaded.
    Event<const std::string&> OnCodeReceived;

private:
    void ListSaved(const SavedValues& values) override { values.Keep("SecurityCode", code); }
    Routine Announce();

    std::string code;
};

}  // namespace hm
