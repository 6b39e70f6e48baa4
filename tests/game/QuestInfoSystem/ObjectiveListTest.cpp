/*
 * Adds and removes objectives by title and compares the visible rows with the titles that the
 * addition event reports. The two can differ, since a title may raise the event without getting a
 * row. Changes take effect in later frames, so the tests step before they look. Several tests save
 * and load midway to check that barred titles, the elapsed time and used helpers are remembered.
 */
#include <algorithm>

#include "game/QuestInfoSystem/QuestInfoHelper.h"
#include "game/QuestInfoSystem/QuestInfoSystem.h"
#include "platform/core/Time.h"
#include "platform/widgets/Text.h"
#include "support/ProfileTest.h"

namespace hm {
namespace {

// Once keeps the default of its flag while Always turns it off. The title Nowhere, which the tests
// add, is deliberately absent from allQuestInfos.
const std::string kList = R"(
language en: English
terms Objectives:
  Quest Info Look Around: {en: Look around}
  Fire: {en: Find the fire}
  Key: {en: Find the key}
  Door: {en: Open the door}
template Row:
  QuestInfoTemplate: {questInfoTitle: Title}
  children: [{name: Title, Text: {}}]
scene Test:
  - {name: Saves, SaveManager: {}}
  - name: Objectives
    QuestInfoStartCheck: {uniqueKey: opening}
    QuestInfoSystem: {uniqueKey: objectives, questInfosParent: Rows, questInfoTemplate: Row, allQuestInfos: [Quest Info Look Around, Fire, Key, Door]}
    children: [{name: Rows}]
  - {name: Once, QuestInfoHelper: {uniqueKey: once, title: Fire}}
  - {name: Always, QuestInfoHelper: {uniqueKey: always, title: Key, once: false}}
)";

/// The objective list as its rows show it, and its additions as its event reports them.
class ObjectiveListTest : public ProfileTest {
protected:
    // Subscribes after the first step, so anything added by then is not in the record.
    void Begin() {
        LoadScene(kList);
        Step();
        Listen();
    }

    // A load brings a new QuestInfoSystem, so a test that reads the record after loading has to
    // call this again.
    void Listen() {
        QuestInfoSystem::Instance()->onAddQuestInfo.Subscribe(
            Object("Saves"), [this](const std::string& title) { added += title + " "; });
    }

    // Joins the texts of the active rows in child order, each followed by "; ". The first child of
    // a row must carry a Text, as it does in the Row template.
    static std::string Rows() {
        std::string shown;
        for (const SceneObject* row : Object("Objectives/Rows").Children()) {
            if (row->IsActive()) shown += row->Children().front()->Get<Text>()->Value() + "; ";
        }
        return shown;
    }

    static void Add(const std::string& title) { QuestInfoSystem::AddToCurrentQuestInfos(title); }
    static void Remove(const std::string& title) { QuestInfoSystem::RemoveFromCurrentQuestInfos(title); }

    std::string added;
};

TEST_F(ObjectiveListTest, ARemovalTakesEveryRowOfItsTitleAndBarsItsReturnAlsoAfterALoad) {
    Begin();
    Add("Fire");
    EXPECT_EQ(Rows(), "");  // not during the call, even without a delay
    Step();
    // The same title again makes a second row instead of being dropped.
    Add("Fire");
    Add("Key");
    Step(2);
    EXPECT_EQ(Rows(), "Find the fire; Find the fire; Find the key; ");

    Remove("Fire");
    Remove("Door");  // before it was ever shown
    Step(2);
    EXPECT_EQ(Rows(), "Find the key; ");
    Add("Fire");
    Step(2);
    EXPECT_EQ(Rows(), "Find the key; ");

    SaveAndContinue(kList);
    Listen();
    EXPECT_EQ(Rows(), "Find the key; ");
    added.clear();
    Add("Door");
    Add("Nowhere");  // not in the catalogue: no row, and yet an addition
    Step(2);
    EXPECT_EQ(Rows(), "Find the key; ");
    // Door was barred by its removal before the save, so it gives neither a row nor an event.
    EXPECT_EQ(added, "Nowhere ");
}

TEST_F(ObjectiveListTest, TheOpeningObjectiveGoesAtTheFourthAdditionOrAfterFifteenMinutes) {
    Begin();
    Add("Quest Info Look Around");
    Add("Fire");
    Add("Nowhere");
    Step(2);
    EXPECT_EQ(Rows(), "Look around; Find the fire; ");
    // Nowhere counts although it has no row: the opening objective, Fire and Nowhere make three,
    // so Key is the fourth addition and takes the opening row away.
    Add("Key");
    Step(3);
    EXPECT_EQ(Rows(), "Find the fire; Find the key; ");

    RestartOn();
    Begin();
    Add("Quest Info Look Around");
    Step(2);
    // With the longest frames allowed, the long run takes the fewest steps.
    frameSeconds = Time::kLongestFrame;
    // 899 seconds are one short of fifteen minutes. The row survives the load, and 1.5 seconds
    // more pass the limit of 900, which works only if the elapsed time was saved too.
    RunFor(899);
    EXPECT_EQ(Rows(), "Look around; ");
    SaveAndContinue(kList);
    EXPECT_EQ(Rows(), "Look around; ");
    RunFor(1.5f);
    EXPECT_EQ(Rows(), "");
}

TEST_F(ObjectiveListTest, AHelperThatIsOnceActsOncePerRunAlsoAcrossALoad) {
    Begin();
    for (const char* helper : {"Once", "Always"}) {
        Get<QuestInfoHelper>(helper).AddNewQuestInfo();
        Get<QuestInfoHelper>(helper).AddNewQuestInfo();
    }
    Step(2);
    EXPECT_EQ(added, "Fire Key Key ");
    // Fire once and Key twice give three rows, counted by their semicolons.
    EXPECT_EQ(std::ranges::count(Rows(), ';'), 3);

    SaveAndContinue(kList);
    Listen();
    added.clear();
    Get<QuestInfoHelper>("Once").AddNewQuestInfo();
    Get<QuestInfoHelper>("Always").AddNewQuestInfo();
    Step(2);
    EXPECT_EQ(added, "Key ");
}

}  // namespace
}  // namespace hm
