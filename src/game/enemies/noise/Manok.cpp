/*
 * Answers the beginning of the item's use with a sound and an event that carries the object's
 * position at that moment.
 */
#include "game/enemies/noise/Manok.h"

#include "platform/audio/AudioSource.h"
#include "platform/inventory/hand/HeldItem.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(Manok);

void Manok::Describe(Type<Manok>& type) {
    type.Field("magicActionSound", &Manok::magicActionSound).Operation("MagicAction", &Manok::MagicAction);
}

void Manok::OnCreate() {
    magicSource = Object().Get<AudioSource>();
}

void Manok::MagicAction(HeldItem&, bool used, bool begins) const {
    if (!used || !begins) return;
    if (magicSource) magicSource->PlayOnce(magicActionSound);
    // Raised even where there is no source to play the sound.
    onMagicAction.Raise(Object().Position());
}

}  // namespace hm
