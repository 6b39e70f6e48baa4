/*
 * Registers the detonator and its no-fire zone as scene components.
 */
#include "game/world/bombs/Walkie.h"

namespace hm {

HM_COMPONENT(TriggerBoom);
HM_COMPONENT(Walkie);

}  // namespace hm
