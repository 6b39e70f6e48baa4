#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// Makes the stored language the current one when its scene starts.
class LanguageManager final : public Component {
public:
    static void Describe(Type<LanguageManager>& type);

    /// Sets and stores the language; an unknown code changes nothing.
    static void Choose(const std::string& code);
    void SetLang(const std::string& code) { Choose(code); }

    void OnStart() override;
};

}  // namespace hm
