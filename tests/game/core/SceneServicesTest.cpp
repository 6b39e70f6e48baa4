#include "game/QuestInfoSystem/QuestInfoHelper.h"
#include "game/QuestInfoSystem/QuestInfoSystem.h"
#include "game/core/DifficultyManager.h"
#include "game/core/Statistics.h"
#include "game/core/sound/TAudioManager.h"
#include "game/ui/effects/StressReceiver.h"
#include "platform/behaviour/TreeVariables.h"
#include "platform/core/Time.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "support/ProfileTest.h"

namespace hm {
namespace {

using testing::ElementsAre;
using SceneServices = ProfileTest;

TEST_F(SceneServices, PooledSoundsGrowReturnInGameTimeAndForgetTheirCallersChanges) {
    LoadScene(R"(
        sound Creak: {seconds: 1, layers: [{}]}
        template Sound: {AudioSource: {volume: 0.8}, TAudioComponent: {}}
        scene Test: [{name: Pool, TAudioManager: {poolCount: 1, TAudioComponentTemplate: Sound}}]
    )");
    Step();
    TAudioManager& pool = *TAudioManager::Instance();
    const auto* creak = FindAsset<AudioClip>("Creak");
    EXPECT_EQ(pool.PlayOneShot(Vec3(0), nullptr), nullptr);
    TAudioComponent* first = pool.PlayOneShot({1, 2, 3}, creak);
    EXPECT_NE(pool.PlayOneShot(Vec3(0), creak), first);
    first->GetAudioSource()->SetPitch(0.5f);
    tween::Volume(*first->GetAudioSource(), 0, 3);
    {
        const Lifetime pause;
        Time::Hold(pause);
        RunFor(2);
        EXPECT_TRUE(first->Object().IsActive());
    }
    RunFor(1.1f);
    EXPECT_EQ(pool.PlayOneShot(Vec3(0), creak), first);
    RunFor(0.5f);
    EXPECT_EQ(first->GetAudioSource()->Volume(), 0.8f);
    EXPECT_EQ(first->GetAudioSource()->Pitch(), 1);
}

TEST_F(SceneServices, AShakeFallsOffWithDistanceAndLeavesOtherMotionInEffect) {
    LoadScene(R"(
        scene Test:
          - {name: Blast, position: [22.5, 0, 0], TraumaInducer: {}}
          - {name: Camera, StressReceiver: {}, CameraShakeManager: {}}
          - {name: Far, active: false, position: [70, 0, 0], StressReceiver: {}}
    )");
    EXPECT_FLOAT_EQ(Get<StressReceiver>("Camera").Trauma(), 0.45f);
    EXPECT_EQ(Get<StressReceiver>("Far").Trauma(), 0);
    Step(3);
    SceneObject& camera = Object("Camera");
    EXPECT_GT(length(camera.Position()), 0.01f);
    camera.SetPosition(camera.Position() + kUp);
    RunFor(0.5f);
    EXPECT_LT(distance(camera.Position(), kUp), 1e-4f);
    EXPECT_LT(length(camera.LocalEuler()), 1e-3f);
}

TEST_F(SceneServices, OnlyRealTimeTimersRunWhileTimeIsHeld) {
    LoadScene(R"(
        scene Test:
          - {name: Game, Timer: {duration: 1, activateOnStart: true, onTime: [[., SetActive, false]]}}
          - name: Real
            Timer: {duration: 1, activateOnEnable: true, ignoreTimeScale: true, onTime: [[., TimerDisable.StartTimerDisable]]}
            TimerDisable: {}
          - {name: No colours, Text: {}, ColorFlashing: {}}
    )");
    const Lifetime pause;
    Time::Hold(pause);
    RunFor(1.4f);
    EXPECT_TRUE(Object("Real").IsActive());
    RunFor(0.2f);
    EXPECT_FALSE(Object("Real").IsActive());
    EXPECT_TRUE(Object("Game").IsActive());
}

TEST_F(SceneServices, TheStoredDifficultyDecidesAndAnUnknownOneIsMedium) {
    for (const auto& [name, damage, flare] :
         {std::tuple{"Hard", 1.5f, false}, {"Easy", 0.5f, true}, {"hard", 1.0f, true}}) {
        RestartOn();
        Files().Defaults().Save("Difficulty", name);
        LoadScene("scene Test: [{name: Flare, Flare: {}}, {name: Manager, DifficultyManager: {}}]");
        Step();
        EXPECT_EQ(TreeGlobals().Get<float>("DamageMultiplier"), damage) << name;
        EXPECT_EQ(Object("Flare").IsActive(), flare) << name;
    }
}

TEST_F(SceneServices, PlayTimeIsRoundedToTheMillisecondAndDropsWholeDays) {
    LoadScene("scene Test: [{name: Run, Statistics: {uniqueKey: run}}]");
    for (const auto& [seconds, text] : {std::pair{3725.4, "01:02:05"},
                                        {59.9996, "00:01:00"},
                                        {90000.0, "01:00:00"},
                                        {-1e300, "00:00:00"}}) {
        const SaveSettings settings;
        settings.Save("runElapsedTime", seconds);
        Statistics::Instance()->OnLoad("", settings);
        EXPECT_EQ(Statistics::PlayTime(), text);
    }
}

class Objectives : public ProfileTest {
protected:
    static constexpr const char* kTown = R"(
        language en: English
        terms Test: {Quest Info Look Around: {en: Look}, A: {en: a}, B: {en: b}, SaveData: {en: s}, LoadData: {en: l}}
        template Row: {Text: {}, QuestInfoTemplate: {questInfoTitle: .}}
        scene Test:
          - {name: Save, Button: {}, SaveManager: {m_SaveButton: .}}
          - {name: Helper, QuestInfoHelper: {uniqueKey: helper, title: A}, QuestInfoStartCheck: {uniqueKey: start}}
          - name: List
            QuestInfoSystem: {uniqueKey: list, questInfosParent: ., questInfoTemplate: Row, allQuestInfos: [Quest Info Look Around, A, B]}
    )";

    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (SceneObject* row : Object("List").Children()) rows.push_back(row->Get<Text>()->Value());
        return rows;
    }
};

TEST_F(Objectives, AreKeptAcrossALoadAndOnceRemovedNeverReturn) {
    LoadScene(kTown);
    QuestInfoSystem::AddToCurrentQuestInfos("Quest Info Look Around", 1);
    QuestInfoSystem::RemoveFromCurrentQuestInfos("B");
    Get<QuestInfoHelper>("Helper").AddNewQuestInfo();
    RunFor(0.5f);
    EXPECT_FALSE(Get<Button>("Save").IsInteractable());
    RunFor(0.6f);
    EXPECT_TRUE(Get<Button>("Save").IsInteractable());

    SaveAndContinue(kTown);
    Get<QuestInfoHelper>("Helper").AddNewQuestInfo();
    QuestInfoSystem::AddToCurrentQuestInfos("B");
    QuestInfoSystem::AddToCurrentQuestInfos("A");
    Step(3);
    EXPECT_THAT(Rows(), ElementsAre("a", "Look", "a"));

    QuestInfoSystem::AddToCurrentQuestInfos("Unknown");
    Step(3);
    EXPECT_THAT(Rows(), ElementsAre("a", "a")) << "the fourth addition ends the opening objective";
    EXPECT_TRUE(Get<Button>("Save").IsInteractable());
}

}  // namespace
}  // namespace hm
