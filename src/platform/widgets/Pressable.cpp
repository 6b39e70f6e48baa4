/*
 * Gives tappable controls their sound, tint and sinking. A release that counts as a tap plays the
 * sound and then calls OnTap, where a subclass acts.
 */
#include "platform/widgets/Pressable.h"

#include "platform/audio/Audio.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

constexpr Color kUnusableTint{0.8f, 0.8f, 0.8f, 0.45f};
constexpr Color kLitTint{1.25f, 1.25f, 1.25f, 1};
/// How far the longer sides of a pressed control move in, in canvas units.
constexpr float kSinkDepth = 5;

}  // namespace

void Pressable::Describe(Type<Pressable>& type) {
    type.Base<Control>().Field("sound", &Pressable::sound).Field("feedback", &Pressable::feedback);
}

void Pressable::Adjust(Placement& placement) {
    if (!feedback || !IsEnabled()) return;
    if (!IsInteractable()) {
        placement.tint = placement.tint * kUnusableTint;
    } else if (placement.interactable && (IsHeld() || IsHovered())) {
        placement.tint = placement.tint * kLitTint;
    }
    if (IsHeld()) {
        const float extent = std::max(placement.rect.Size().x, placement.rect.Size().y);
        // Moves each end of the longer side in by almost kSinkDepth: 90 units give 90 / 100 = 0.9,
        // so 81 remain.
        const float scale = extent / (extent + 2 * kSinkDepth);
        // The translation by center * (1 - scale) keeps the centre still, wherever the pivot lies.
        placement.toSurface *=
            Mat3({scale, 0, 0}, {0, scale, 0}, Vec3(placement.rect.Center() * (1 - scale), 1));
    }
}

void Pressable::Tap() {
    Use<Audio>().PlayInterface(sound);
    OnTap();
}

void Pressable::OnRelease(const Finger& lifted) {
    if (IsTap(lifted)) Tap();
}

}  // namespace hm
