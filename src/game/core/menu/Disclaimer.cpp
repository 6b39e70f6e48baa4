/*
 * Agreeing loads the next scene and disagreeing quits. The toggle only stores a flag, which
 * OnStart reads at a later start to agree in the player's place.
 */
#include "game/core/menu/Disclaimer.h"

#include "game/core/menu/SceneNames.h"
#include "platform/core/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Type.h"
#include "platform/store/Store.h"

namespace hm {
namespace {

constexpr std::string_view kFile = "Disclaimer.save";
constexpr std::string_view kSkipKey = "StartDisclaimer_2";

}  // namespace

void Disclaimer::Describe(Type<Disclaimer>& type) {
    type.Field("m_Loading", &Disclaimer::m_Loading)
        .Operation("Agree", &Disclaimer::Agree)
        .Operation("Disagree", &Disclaimer::Disagree)
        .Operation("Toggle", &Disclaimer::Toggle);
}
HM_COMPONENT(Disclaimer);

void Disclaimer::Agree() {
    if (m_Loading) m_Loading->SetActive(true);
    Scenes::Load(SceneNames::kInitialize);
}

void Disclaimer::Disagree() {
    Engine::Current().Quit();
}

// False is saved as well as true, so clearing the toggle brings the screen back at later starts.
void Disclaimer::Toggle(bool value) {
    Provided<Store>()->File(kFile).Save(kSkipKey, value);
}

void Disclaimer::OnStart() {
    // With nothing stored the flag reads as false, and the screen waits for an answer.
    if (Provided<Store>()->File(kFile).LoadOr(kSkipKey, false)) Agree();
}

}  // namespace hm
