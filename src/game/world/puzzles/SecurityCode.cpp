/*
 * Draws the code for a new game or takes it from the save, then announces it a frame later so that
 * displays created meanwhile can subscribe. Each display picks one digit by its index, both from
 * the announcement and by reading the code directly when it is created.
 */
#include "game/world/puzzles/SecurityCode.h"

#include "game/Save/SaveManager.h"
#include "platform/core/Random.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"
#include "platform/widgets/Text.h"

namespace hm {
namespace {

constexpr int kDigits = 4;
/// No code holds a 9.
constexpr int kDigitLimit = 9;

}  // namespace

HM_COMPONENT(SecurityCode);

void SecurityCode::OnStart() {
    // Digits are appended to the string, so drawing over a loaded code would lengthen it.
    if (SaveManager::SaveExists()) return;
    // Each draw lies between 0 and 8 and adds exactly one character. As text the code keeps its
    // leading zeros, such as 0417.
    for (int i = 0; i < kDigits; ++i) code += std::to_string(Random::Range(0, kDigitLimit));
    Start(Announce());
}

void SecurityCode::OnLoad(const std::string& fileName, const SaveSettings& settings) {
    BaseSaver::OnLoad(fileName, settings);
    if (!code.empty()) Start(Announce());
}

Routine SecurityCode::Announce() {
    co_await NextFrame();
    OnCodeReceived.Raise(code);
}

/// Shows one digit of the code.
class GetSecurityCode final : public Component {
public:
    static void Describe(Type<GetSecurityCode>& type) {
        type.Field("indexCode", &GetSecurityCode::indexCode).Field("digitText", &GetSecurityCode::digitText);
    }

    void OnCreate() override {
        auto* securityCode = Single<SecurityCode>();
        if (!securityCode) return;
        securityCode->OnCodeReceived.Subscribe(*this,
                                               [this](const std::string& code) { OnCodeReceived(code); });
        // A display that is created late has missed the announcement.
        OnCodeReceived(securityCode->Code());
    }

private:
    void OnCodeReceived(const std::string& code) const {
        // With the code 0417, index 2 shows 1. A code that is still empty fails the range test and
        // leaves the text as it was.
        if (digitText && indexCode >= 0 && indexCode < std::ssize(code))
            digitText->SetText(code.substr(indexCode, 1));
    }

    int indexCode = 0;
    Ref<Text> digitText;
};

HM_COMPONENT(GetSecurityCode);

}  // namespace hm
