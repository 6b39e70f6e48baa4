#pragma once

#include "platform/services/Links.h"

namespace hm {

/// The system's handler of web addresses. The address is passed as one argument, never through a shell.
class SdlBrowser final : public Browser {
public:
    void Open(const std::string& address) override;
};

}  // namespace hm
