/*
 * Folds counted holds and blocks into one pressed state, which changes only in `Set`, so that each
 * real change also marks its edge until `BeginFrame`.
 */
#include "platform/input/VirtualButton.h"

namespace hm {

void VirtualButton::Hold() {
    ++holds;
    if (blocks == 0) Set(!toggleMode || !pressed);
}

void VirtualButton::Release() {
    if (--holds == 0 && !toggleMode) Set(false);
}

void VirtualButton::SetToggleMode(bool on) {
    if (toggleMode == on) return;
    toggleMode = on;
    Reset();
}

void VirtualButton::Block() {
    ++blocks;
    Reset();
}

void VirtualButton::Set(bool down) {
    if (pressed == down) return;
    pressed = down;
    (down ? justPressed : justReleased) = true;
}

}  // namespace hm
