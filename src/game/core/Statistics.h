#pragma once

#include "game/Save/BaseSaver.h"

namespace hm {

/// Counts the run: play time, snowmen killed and gifts opened.
class Statistics final : public BaseSaver {
public:
    static inline Event<> onKillSnowman;
    static inline Event<> onOpenGift;

    /// Null in a scene without one.
    static Statistics* Instance();
    /// `GetElapsedTime` of the instance; zero without one.
    static std::string PlayTime();

    int KilledSnowmen() const { return killedSnowmen; }
    int OpenGifts() const { return openGifts; }
    /// Hours, minutes and seconds, as 01:02:05. Whole days are dropped.
    std::string GetElapsedTime() const;
    double ElapsedSeconds() const { return elapsedTime; }
    void StartTime() { allowElapsedTime = true; }
    void StopTime() { allowElapsedTime = false; }

    void OnLoad(const std::string& fileName, const SaveSettings& settings) override;
    void OnStart() override;
    void OnFrame() override;

private:
    void ListSaved(const SavedValues& values) override;
    void OnKillSnowman() { CountUp(killedSnowmen); }
    void OnOpenGift() { CountUp(openGifts); }
    static void CountUp(int& count);
    static void SendAnalytics(const std::string& startType);

    double elapsedTime =
        0;  ///< Seconds of game time. A float would stop counting frames evenly within hours.
    bool allowElapsedTime = false;
    int killedSnowmen = 0;
    int openGifts = 0;
};

}  // namespace hm
