/*
 * Adds up play time frame by frame, counts kills and gifts through two static events, and hands
 * the three values to the saver. Time does not count until StartTime, which OnStart calls when
 * there is no saved run and OnLoad calls after loading one. Each of these two also reports the
 * start as new or loaded.
 */
#include "game/core/Statistics.h"

#include "game/Save/SaveManager.h"
#include "game/Social/AnalyticsStatus.h"
#include "game/core/DifficultyManager.h"
#include "platform/core/Time.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {

HM_COMPONENT(Statistics);

Statistics* Statistics::Instance() {
    return Single<Statistics>();
}

std::string Statistics::PlayTime() {
    return Instance() ? Instance()->GetElapsedTime() : Statistics().GetElapsedTime();
}

std::string Statistics::GetElapsedTime() const {
    constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
    // A run of 90065 s wraps to 3665 s and reads 01:01:05. The modulo after rounding is needed
    // too: 86399.9996 s rounds up to 86400000 ms, which would otherwise read 24:00:00.
    const auto milliseconds = std::llround(std::fmod(std::max(elapsedTime, 0.0), kDay) * 1000);
    const auto seconds = milliseconds / 1000 % kDay;
    return fmt::format("{:02}:{:02}:{:02}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

void Statistics::ListSaved(const SavedValues& values) {
    values.Keep("ElapsedTime", elapsedTime);
    values.Keep("KilledSnowmen", killedSnowmen);
    values.Keep("OpenGifts", openGifts);
}

void Statistics::OnLoad(const std::string& fileName, const SaveSettings& settings) {
    BaseSaver::OnLoad(fileName, settings);
    StartTime();
    SendAnalytics("Load_Game");
}

void Statistics::OnStart() {
    onKillSnowman.Subscribe(*this, [this] { OnKillSnowman(); });
    onOpenGift.Subscribe(*this, [this] { OnOpenGift(); });
    if (SaveManager::SaveExists()) return;
    StartTime();
    SendAnalytics("New_Game");
}

void Statistics::OnFrame() {
    if (allowElapsedTime) elapsedTime += Time::Delta();
}

void Statistics::CountUp(int& count) {
    // Stays at the largest int, since signed overflow is undefined.
    if (count < std::numeric_limits<int>::max()) ++count;
}

void Statistics::SendAnalytics(const std::string& startType) {
    AnalyticsStatus::Send("level_start",
                          {{"Difficulty", DifficultyManager::StoredDifficulty()}, {"Start_Type", startType}});
}

}  // namespace hm
