#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// Opens the outbound links, each the `link` asset named like its label, and reports where from.
class SocialLinks final : public Component {
public:
    static void Describe(Type<SocialLinks>& type);

    void OpenURL_VK() { Open("VK"); }
    void OpenURL_TikTok() { Open("TikTok"); }
    void OpenURL_Instagram() { Open("Instagram"); }
    void OpenURL_Facebook() { Open("Facebook"); }
    void OpenURL_YouTube() { Open("YouTube"); }
    void OpenURL_Twitter() { Open("Twitter"); }
    void OpenURL_PrivacyPolicy() { Open("PrivacyPolicy"); }
    void OpenURL_Tarnwick() { Open("Tarnwick"); }
    void OpenURL_Steam() { Open("Steam", sceneName); }
    void OpenURL_Hollowmere1() { Open("Hollowmere1"); }
    void OpenURL_Rate() { Open("Rate"); }

    void OnStart() override;

private:
    void Open(const std::string& label, const std::string& ending = "") const;

    std::string sceneName;
};

}  // namespace hm
