/*
 * Describes the fields of a skin asset and works out its texts and icon on request. Name and
 * description are stored as terms and translated at each call.
 */
#include "game/Skins/Skin.h"

#include "platform/geometry/Model.h"
#include "platform/localisation/Localisation.h"
#include "platform/render/ModelIcon.h"

namespace hm {

HM_ASSET(Skin, "skin");

void Skin::Describe(Fields<Skin>& fields) {
    fields.Field("_name", &Skin::_name, IsTerm)
        .Field("description", &Skin::description, IsTerm)
        .Field("ID", &Skin::ID)
        .Field("model", &Skin::model);
}

std::string Skin::GetLocalizedName() const {
    return Localisation::Translate(_name);
}

std::string Skin::GetLocalizedDescription() const {
    return Localisation::Translate(description);
}

// A skin without a model gives an empty sprite, not an error.
Sprite Skin::GetIcon() const {
    return model ? Sprite::FromPicture(ModelIcon(*model)) : Sprite();
}

}  // namespace hm
