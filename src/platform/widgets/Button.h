#pragma once

#include "platform/scene/SceneEvent.h"
#include "platform/widgets/Pressable.h"

namespace hm {

class Image;

/// A click fires the calls bound in data, then the listeners added by code. A finger or the shortcut on a
/// button that is not interactable fires its refusal instead, so that the player can be told why nothing
/// happened.
class Button final : public Pressable {
public:
    static void Describe(Type<Button>& type);

    /// The image on the button's own object, or null.
    Image* GetImage() const;

    /// The listener lasts as long as `owner`.
    void AddClickListener(const Lifetime& owner, std::function<void()> listener);
    /// Leaves the calls bound in data.
    void RemoveClickListeners() { listenerSpan.EndTies(); }
    /// The listener lasts as long as `owner`.
    void AddRefusalListener(const Lifetime& owner, std::function<void()> listener);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Widgets;

    bool ShortcutJustPressed() const;
    void Click() { Tap(); }
    void OnTap() override;
    void OnRefuse() override;

    SceneEvent onClick;
    SceneEvent onRefused;
    std::string shortcut;  ///< A named input button that clicks this one whenever a finger could.

    Event<> clicked;
    Event<> refused;
    Lifetime listenerSpan;
};

}  // namespace hm
