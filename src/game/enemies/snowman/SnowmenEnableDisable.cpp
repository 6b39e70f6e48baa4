/*
 * Keeps one on/off choice in the store under a single key. One component saves it and shows it by
 * colour and label; the other reads it once, at its start, and switches its own object off if the
 * choice is false. A later change does not reach a listener that has already started.
 */
#include "game/enemies/snowman/SnowmenEnableDisable.h"

#include "platform/core/Engine.h"
#include "platform/scene/Type.h"
#include "platform/store/Store.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"

namespace hm {
namespace {

constexpr std::string_view kKey = "SnowmenEnableDisable";

}  // namespace

HM_COMPONENT(SnowmenEnableDisable);
HM_COMPONENT(SnowmenEnableDisableListener);

void SnowmenEnableDisable::Describe(Type<SnowmenEnableDisable>& type) {
    type.Field("imageBackground", &SnowmenEnableDisable::imageBackground)
        .Field("text", &SnowmenEnableDisable::text)
        .Field("colorTrue", &SnowmenEnableDisable::colorTrue)
        .Field("colorFalse", &SnowmenEnableDisable::colorFalse)
        .Operation("ToggleChange", &SnowmenEnableDisable::ToggleChange);
}

void SnowmenEnableDisable::OnStart() {
    bool value = true;
    // With no saved choice the widgets stay as they were laid out, and nothing is written.
    if (!Provided<Store>()->Defaults().Load(kKey, value)) return;
    if (auto* toggle = Object().Get<Toggle>()) toggle->SetOn(value);
    ToggleChange(value);
}

void SnowmenEnableDisable::ToggleChange(bool value) {
    if (imageBackground) imageBackground->SetColor(value ? colorTrue : colorFalse);
    // Bound to the term, so that the label follows a change of language while the window is open.
    if (text) text->SetTerm(value ? "Snowmen Are On" : "Snowmen Are Off");
    Provided<Store>()->Defaults().Save(kKey, value);
}

void SnowmenEnableDisableListener::OnStart() {
    // No saved choice counts as on.
    if (!Provided<Store>()->Defaults().LoadOr(kKey, true)) Object().SetActive(false);
}

}  // namespace hm
