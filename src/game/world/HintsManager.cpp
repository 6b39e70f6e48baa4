/*
 * Counts down frame by frame and puts up a new translated hint each time the count runs out.
 * Nothing happens until `StartHints` has run; calling it again shows another hint at once and
 * restarts the wait.
 */
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/localisation/Localisation.h"
#include "platform/scene/Type.h"
#include "platform/widgets/Text.h"

namespace hm {

/// Shows one random hint after another, once a scene event has asked for it.
class HintsManager final : public Component {
public:
    static void Describe(Type<HintsManager>& type) {
        type.Field("hints", &HintsManager::hints, IsTerm)
            .Field("hintTime", &HintsManager::hintTime, Positive)
            .Field("hintsText", &HintsManager::hintsText)
            .Operation("StartHints", &HintsManager::StartHints);
    }

    void StartHints() {
        startHints = true;
        ShowHint();
    }

    void OnFrame() override {
        if (!startHints) return;
        secondsLeft -= Time::Delta();
        if (secondsLeft <= 0) ShowHint();
    }

private:
    void ShowHint() {
        // The wait restarts in full, even with no text or hints to show, so an empty list is not
        // tried again on every frame.
        secondsLeft = hintTime;
        if (hintsText && !hints.empty()) hintsText->SetText(Localisation::Translate(Random::Pick(hints)));
    }

    std::vector<std::string> hints;
    float hintTime = 6;  ///< Seconds for each.
    Ref<Text> hintsText;

    bool startHints = false;
    float secondsLeft = 0;
};

HM_COMPONENT(HintsManager);

}  // namespace hm
