/*
 * Opens and closes a panel by switching its object's active state, which is also the only record
 * of whether it is open. A call that would change nothing plays no sound and fires no event.
 */
#include "platform/inventory/screens/DisplayPanel.h"

#include "platform/audio/Audio.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(DisplayPanel);

void DisplayPanel::Describe(Type<DisplayPanel>& type) {
    type.Field("openSound", &DisplayPanel::openSound)
        .Field("closeSound", &DisplayPanel::closeSound)
        .Field("onOpen", &DisplayPanel::onOpen)
        .Field("onClose", &DisplayPanel::onClose)
        .Operation("Open", &DisplayPanel::Open)
        .Operation("Close", &DisplayPanel::Close);
}

void DisplayPanel::Open() {
    if (IsOpen()) return;
    Object().SetActive(true);
    Use<Audio>().PlayInterface(openSound);
    onOpen.Fire();
}

void DisplayPanel::Close() {
    if (!IsOpen()) return;
    Object().SetActive(false);
    Use<Audio>().PlayInterface(closeSound);
    onClose.Fire();
    // Comes after the deactivation, so listeners already find `IsOpen` false.
    closed.Raise();
}

}  // namespace hm
