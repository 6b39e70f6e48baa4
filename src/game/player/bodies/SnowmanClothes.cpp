/*
 * Shows the pieces of one outfit and hides those of the other, so that the bucket and the
 * professor's hat and glasses alternate. Any piece may be unset.
 */
#include "game/player/bodies/SnowmanClothes.h"

#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(SnowmanClothes);

void SnowmanClothes::Describe(Type<SnowmanClothes>& type) {
    type.Field("currentClothes", &SnowmanClothes::currentClothes)
        .Field("vedro", &SnowmanClothes::vedro)
        .Field("glasses", &SnowmanClothes::glasses)
        .Field("hat", &SnowmanClothes::hat);
}

void SnowmanClothes::ChangeClothes(ClothSnowman clothes) {
    currentClothes = clothes;
    const bool professor = clothes == ClothSnowman::Professor;
    // Leaves the pieces as they were for any other value.
    if (!professor && clothes != ClothSnowman::Default) return;
    if (vedro) vedro->SetActive(!professor);
    if (glasses) glasses->SetActive(professor);
    if (hat) hat->SetActive(professor);
}

}  // namespace hm
