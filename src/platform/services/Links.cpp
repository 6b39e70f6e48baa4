/*
 * Checks outbound addresses with one test, both when a link is read from content and when an
 * address is opened.
 */
#include "platform/services/Links.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace hm {
namespace {

bool IsWebAddress(std::string_view address) {
    // The scheme must be in lower case. Letters are taken as unsigned, so bytes above 127 fail the
    // upper bound, just as spaces and control characters fail the lower.
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::ranges::all_of(address, [](unsigned char letter) { return letter > ' ' && letter <= '~'; });
}

}  // namespace

HM_ASSET(Link, "link");

void ReadValue(Reader& reader, const Node& node, Link& link) {
    if (reader.Expect(IsWebAddress(node.Text()), node, "an http or https address"))
        link.address = node.Text();
}

void OpenAddress(const std::string& address) {
    if (!IsWebAddress(address)) return log::Error("Refusing to open '{}': it is no web address", address);
    log::Info("Opening {}", address);
    if (auto* browser = Provided<Browser>()) browser->Open(address);
}

}  // namespace hm
