#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// Says which weapon an ammunition pickup feeds, so that spawners and gifts hand out what the player can use.
class WeaponName final : public Component {
public:
    static void Describe(Type<WeaponName>& type);

    /// That of the weapon's item.
    const std::string& Name() const { return _name; }

private:
    std::string _name;
};

}  // namespace hm
