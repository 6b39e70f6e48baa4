#include "platform/scene/Type.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/WidgetTweens.h"

namespace hm {
namespace {

constexpr float kPanelFadeSeconds = 3;
constexpr float kTextFadeSeconds = 0.5f;

}  // namespace

/// A cover shown while its scene starts, where an advertisement may appear, so that no tap meant for it lands
/// on what is below. It fades away after a while; its first child is its text.
class AdvertisingHelper final : public Component {
public:
    static void Describe(Type<AdvertisingHelper>& type) {
        type.Field("maxTimerToFadeAdvertisingPanel", &AdvertisingHelper::maxTimerToFadeAdvertisingPanel,
                   NotNegative)
            .Operation("StartAdvertisingPanelFade", &AdvertisingHelper::StartAdvertisingPanelFade);
    }

    /// Runs once; touches pass through the cover from the first call.
    void StartAdvertisingPanelFade() {
        if (advertisingPanelIsFade) return;
        advertisingPanelIsFade = true;
        if (advertisingPanel) {
            advertisingPanel->SetBlocksTouches(false);
            tween::Alpha(*advertisingPanel, 0, kPanelFadeSeconds);
        }
        if (advertisingPanelText) tween::Alpha(*advertisingPanelText, 0, kTextFadeSeconds);
    }

    bool IsFading() const { return advertisingPanelIsFade; }

    void OnCreate() override {
        advertisingPanel = Object().Get<CanvasGroup>();
        const auto children = Object().Children();
        if (!children.empty()) advertisingPanelText = children.front()->Get<CanvasGroup>();
    }

    void OnStart() override { Start(FadeLater()); }

private:
    Routine FadeLater() {
        co_await Seconds(maxTimerToFadeAdvertisingPanel);
        StartAdvertisingPanelFade();
    }

    float maxTimerToFadeAdvertisingPanel = 5;  ///< Seconds of game time.
    Ref<CanvasGroup> advertisingPanel;
    Ref<CanvasGroup> advertisingPanelText;
    bool advertisingPanelIsFade = false;
};

HM_COMPONENT(AdvertisingHelper);

}  // namespace hm
