#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// Opens the outbound links, each the `link` asset named like its label, and reports where from. A page of a
/// platform's store is the asset named like its label followed by " Android" or " iOS".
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
    void OpenURL_Hollowmere1() { Open("Hollowmere1", "", Where::DevicesStore); }
    void OpenURL_Rate() { Open("Rate", "", Where::DevicesStore); }

    void OnStart() override;

private:
    enum class Where { Anywhere, DevicesStore };

    void Open(const std::string& label, const std::string& ending = "", Where where = Where::Anywhere) const;

    std::string sceneName;
};

}  // namespace hm
