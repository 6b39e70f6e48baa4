/*
 * Carries a character along a ladder by a single number, travel, which PointAt turns into a
 * position up the rungs and then in over the top. The start picks the ladder and a travel near the
 * character's own height. Updates first bring the body to that point, and only then does move
 * input change travel, until it reaches 0 or Length() and the ability stops.
 */
#include "platform/character/abilities/LadderClimb.h"

#include "platform/audio/Audio.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/core/Time.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

/// The climber's distance from the rungs, and how far past them the climb ends, in metres.
constexpr float kStandOff = 0.45f;
constexpr float kStepIn = 0.5f;
/// A climb starts at least this far from either end.
constexpr float kFirstRung = 0.25f;
constexpr float kMetresPerSound = 0.7f;
constexpr float kBoardingSpeed = 3.5f;
constexpr float kThere = 0.01f;
constexpr float kLookingDown = 25;

}  // namespace

void Ladder::Describe(Type<Ladder>& type) {
    type.Field("height", &Ladder::height, Positive);
}
HM_COMPONENT(Ladder);

// With a height of 3, a travel of 2 is 2 m up and 0.45 m in front of the rungs, and a travel of
// 3.95, the full length, is 3 m up and 0.5 m beyond them.
Vec3 Ladder::PointAt(float travel) const {
    return Object().Position() + kUp * std::min(travel, height) +
           Object().Forward() * (std::max(travel - height, 0.0f) - kStandOff);
}

float Ladder::Length() const {
    return height + kStandOff + kStepIn;
}

void LadderClimb::Describe(Type<LadderClimb>& type) {
    type.Base<DetectObjectAbility>()
        .Field("speed", &LadderClimb::speed, Positive)
        .Field("rungSound", &LadderClimb::rungSound);
}
HM_COMPONENT(LadderClimb);

bool LadderClimb::ValidateObject(SceneObject& object, const CastHit* hit) {
    return DetectObjectAbility::ValidateObject(object, hit) && object.GetInParents<Ladder>();
}

void LadderClimb::AbilityStarted() {
    ladder = DetectedObject()->GetInParents<Ladder>();
    const float level = Object().Position().y - ladder->Object().Position().y;
    // On a 3 m ladder a level of 0 becomes 0.25 and a level of 3 becomes 2.75. Without this margin
    // a climb begun at the foot would have a travel of 0 and end as soon as boarding is over. The
    // lower bound is applied last, so it wins on a very short ladder.
    travel = std::max(std::min(level, ladder->Height() - kFirstRung), kFirstRung);
    boarding = true;
}

void LadderClimb::Update() {
    if (!IsActive()) return;
    if (!ladder) return StopAbility();
    if (boarding) {
        // From above, the way to the rungs leads over the edge and only then down.
        const Vec3 rung = ladder->PointAt(travel);
        const Vec3 from = Object().Position();
        const bool overhead = from.y > rung.y && distance(Flat(from), Flat(rung)) > kThere;
        Object().SetPosition(
            MoveTowards(from, overhead ? Flat(rung) + kUp * from.y : rung, kBoardingSpeed * Time::Delta()));
        boarding = distance(Object().Position(), rung) > kThere;
        return;
    }

    const float push =
        Locomotion().MoveInput().y * (Locomotion().LookAngles().x > kLookingDown ? -1.0f : 1.0f);
    const float before = travel;
    // Above the rungs the input is ignored and the way in finishes by itself at full speed. The
    // clamp lands exactly on 0 or Length(), which the equality test at the end relies on.
    travel = clamp(travel + (travel > ladder->Height() ? 1 : push) * speed * Time::Delta(), 0.0f,
                   ladder->Length());
    Object().SetPosition(ladder->PointAt(travel));
    // A sound plays when travel enters another 0.7 m band, in either direction: from 1.39 to 1.41
    // the band changes from 1 to 2.
    if (std::floor(before / kMetresPerSound) != std::floor(travel / kMetresPerSound)) {
        Use<Audio>().PlayAt(rungSound, Object().Position(), {.channel = AudioChannel::Steps});
    }
    if (travel == 0 || travel == ladder->Length()) StopAbility();
}

}  // namespace hm
