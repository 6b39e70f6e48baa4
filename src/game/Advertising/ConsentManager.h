#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace hm {

class ConsentForm;

/// Asks whether the player must consent to advertising, and shows the form when that is required.
class ConsentManager final : public Component {
public:
    static void Describe(Type<ConsentManager>& type);

    void OnStart() override;

private:
    void LoadForm();

    std::string testDeviceHashedId;  ///< The device that answers as if it stood where consent is required.
    std::shared_ptr<ConsentForm> _consentForm;
};

}  // namespace hm
