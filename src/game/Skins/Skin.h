#pragma once

#include "platform/content/Asset.h"
#include "platform/widgets/Sprite.h"

namespace hm {

class Model;

/// One look of a shop weapon, written `skin Name:`. Its icon is the drawing of its model.
class Skin final : public Asset {
public:
    static void Describe(Fields<Skin>& fields);

    std::string GetLocalizedName() const;
    std::string GetLocalizedDescription() const;
    const std::string& GetID() const { return ID; }
    Sprite GetIcon() const;

private:
    std::string _name;        ///< A term.
    std::string description;  ///< A term.
    std::string ID;           ///< Unique among its weapon's skins.
    const Model* model = nullptr;
};

}  // namespace hm
