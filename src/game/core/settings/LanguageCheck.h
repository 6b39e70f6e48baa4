#pragma once

#include "platform/scene/Component.h"

namespace hm {

class Button;
class Image;

/// The check mark of a language button. The button is its parent, named like "Language: en".
class LanguageCheck final : public Component {
public:
    static void Describe(Type<LanguageCheck>& type);

    void SetLang();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    void ShowMark() const;

    std::string languageCode;
    Ref<Image> image;
    Ref<Button> button;
};

}  // namespace hm
