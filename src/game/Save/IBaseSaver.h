#pragma once

#include <string>

#include "platform/store/SaveSettings.h"

namespace hm {

/// Anything that takes part in a save or a load.
class IBaseSaver {
public:
    virtual void OnSave(const std::string& fileName, const SaveSettings& settings) = 0;
    virtual void OnLoad(const std::string& fileName, const SaveSettings& settings) = 0;

protected:
    ~IBaseSaver() = default;
};

/// The save manager's lists, in the order of a pass.
enum class SaveList { First, Doors, General, Characters, Ends, None };

}  // namespace hm
