#pragma once

#include <string>

#include "platform/content/Asset.h"

namespace hm {

/// The device's browser or store.
class Browser {
public:
    virtual ~Browser() = default;
    virtual void Open(const std::string& address) = 0;
};

/// The target of an outbound link, written `link Name: https://...`.
struct Link final : Asset {
    std::string address;
};

void ReadValue(Reader& reader, const Node& node, Link& link);

/// Hands an http or https address to the browser, if there is one; anything else is logged and refused.
void OpenAddress(const std::string& address);

}  // namespace hm
