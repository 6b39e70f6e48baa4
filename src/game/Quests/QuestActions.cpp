/*
 * Supplies three quest steps that act on the display, the player's items and the objective list.
 * Each step reads its settings from quest data and, when executed, makes one call to the system
 * concerned. The delay is handed to that system and not waited for here, so `Execute` does not
 * hold the quest up for it. The steps ignore the quest passed to them and report no result back.
 */
#include "game/HUDManager/GlobalHUD.h"
#include "game/QuestInfoSystem/QuestInfoSystem.h"
#include "game/player/inventory/InventoryHelper.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/localisation/Localisation.h"
#include "platform/quests/QuestSteps.h"

namespace hm {
namespace {

/// Shows a text on the heads-up display.
class HUDManagerQuestAction final : public QuestAction {
public:
    enum class TextType { Notification, Dialog };

    static void Describe(Fields<HUDManagerQuestAction>& fields) {
        fields.Field("textType", &HUDManagerQuestAction::textType)
            .Field("textForLocalize", &HUDManagerQuestAction::textForLocalize, IsTerm)
            .Field("delay", &HUDManagerQuestAction::delay, NotNegative);
    }

    std::string Label() const override {
        // Shows the term itself and not its translation, so the label does not vary with the
        // language.
        return fmt::format("HUDManager Text: {}: {}", NameOf(textType), textForLocalize);
    }

    void Execute(Quest&) override {
        // The term goes on untranslated, with the delay beside it; both kinds of text take the
        // same arguments.
        textType == TextType::Dialog ? GlobalHUD::Dialog(textForLocalize, delay)
                                     : GlobalHUD::Notification(textForLocalize, delay);
    }

private:
    TextType textType = TextType::Dialog;
    std::string textForLocalize;
    float delay = 0;
};

/// Gives the player items or takes them away.
class InventoryQuestAction final : public QuestAction {
public:
    enum class ActionType { Add, Remove };

    static void Describe(Fields<InventoryQuestAction>& fields) {
        // The direction comes from `actionType` alone, so `count` is a positive number for
        // removals too.
        fields.Field("actionType", &InventoryQuestAction::actionType)
            .Field("itemDefinition", &InventoryQuestAction::itemDefinition)
            .Field("count", &InventoryQuestAction::count, Positive)
            .Field("m_Delay", &InventoryQuestAction::m_Delay, NotNegative);
    }

    std::string Label() const override {
        // The item may still be unset, in which case its name is left blank.
        return fmt::format("Inventory: {}: {}: {}. Delay: {}", NameOf(actionType),
                           itemDefinition ? itemDefinition->Name() : "", count, m_Delay);
    }

    void Execute(Quest&) override {
        InventoryHelper* helper = InventoryHelper::Instance();
        // Without a helper the step is skipped, and the quest gets no sign of it.
        if (!helper) return;
        if (actionType == ActionType::Add) {
            helper->Add(itemDefinition, count, m_Delay);
        } else {
            // Only a removal names a slot, and this step always gives the hand slot.
            helper->Remove(itemDefinition, InventoryBridge::kHandSlot, count, m_Delay);
        }
    }

private:
    ActionType actionType = ActionType::Add;
    const ItemDefinition* itemDefinition = nullptr;
    int count = 1;
    float m_Delay = 0;
};

/// Adds an objective to the list or removes it.
class QuestInfoHelperQuestAction final : public QuestAction {
public:
    enum class QuestInfoSendType { Add, Remove };

    static void Describe(Fields<QuestInfoHelperQuestAction>& fields) {
        fields.Field("questInfoSendType", &QuestInfoHelperQuestAction::questInfoSendType)
            .Field("title", &QuestInfoHelperQuestAction::title, IsTerm)
            .Field("delay", &QuestInfoHelperQuestAction::delay, NotNegative);
    }

    std::string Label() const override {
        return fmt::format("QuestInfoSendType: {}: {}", NameOf(questInfoSendType), title);
    }

    // The list applies the change on a later frame even with a delay of 0, so a step that follows
    // at once can still see the old list. In a scene without a list neither call does anything.
    void Execute(Quest&) override {
        if (questInfoSendType == QuestInfoSendType::Add) {
            QuestInfoSystem::AddToCurrentQuestInfos(title, delay);
        } else {
            QuestInfoSystem::RemoveFromCurrentQuestInfos(title, delay);
        }
    }

private:
    QuestInfoSendType questInfoSendType = QuestInfoSendType::Add;
    std::string title;
    float delay = 0;
};

// The classes are local to this file, so quest data can reach them only through these
// registrations.
HM_VARIANT(QuestAction, HUDManagerQuestAction);
HM_VARIANT(QuestAction, InventoryQuestAction);
HM_VARIANT(QuestAction, QuestInfoHelperQuestAction);

}  // namespace
}  // namespace hm
