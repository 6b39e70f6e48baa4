/*
 * Maps scene operations to outbound addresses. Each operation goes to Open, which finds the asset,
 * opens its address with the ending added, and sends the label and the scene's name to analytics.
 * OnStart has to store the scene's name first, because both the report and the Steam ending use
 * it.
 */
#include "game/Social/SocialLinks.h"

#include "game/Social/AnalyticsStatus.h"
#include "platform/core/Build.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Type.h"
#include "platform/services/Links.h"

namespace hm {

HM_COMPONENT(SocialLinks);

void SocialLinks::Describe(Type<SocialLinks>& type) {
    type.Operation("OpenURL_VK", &SocialLinks::OpenURL_VK)
        .Operation("OpenURL_TikTok", &SocialLinks::OpenURL_TikTok)
        .Operation("OpenURL_Instagram", &SocialLinks::OpenURL_Instagram)
        .Operation("OpenURL_Facebook", &SocialLinks::OpenURL_Facebook)
        .Operation("OpenURL_YouTube", &SocialLinks::OpenURL_YouTube)
        .Operation("OpenURL_Twitter", &SocialLinks::OpenURL_Twitter)
        .Operation("OpenURL_PrivacyPolicy", &SocialLinks::OpenURL_PrivacyPolicy)
        .Operation("OpenURL_Tarnwick", &SocialLinks::OpenURL_Tarnwick)
        .Operation("OpenURL_Steam", &SocialLinks::OpenURL_Steam)
        .Operation("OpenURL_Hollowmere1", &SocialLinks::OpenURL_Hollowmere1)
        .Operation("OpenURL_Rate", &SocialLinks::OpenURL_Rate);
}

void SocialLinks::OnStart() {
    sceneName = Scenes::Current();
}

void SocialLinks::Open(const std::string& label, const std::string& ending, Where where) const {
    // On Android "Rate" becomes "Rate Android" for the lookup, while analytics gets plain "Rate",
    // so the platforms share one label. When the asset is missing, nothing is opened or reported.
    const std::string name = where == Where::DevicesStore ? label + (kOnIos ? " iOS" : " Android") : label;
    const auto* link = FindAsset<Link>(name);
    if (!link) return log::Error("There is no link '{}'", name);
    OpenAddress(link->address + ending);
    AnalyticsStatus::Send("open_url", {{sceneName, label}});
}

}  // namespace hm
