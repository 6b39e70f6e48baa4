/*
 * Keeps one body's state under keys that begin with uniqueKey, and reads the same keys back on a
 * load. OnSave and OnLoad must agree on those keys, and the inventory snapshot passes through
 * RecordData and ApplyData with the saver's slot. OnCreate ties the body's death and respawn to
 * the save manager's permission to save.
 */
#include "game/Save/CharacterSaver.h"

#include "game/Save/SaveManager.h"
#include "game/player/bodies/SnowmanClothes.h"
#include "platform/character/CharacterEvents.h"
#include "platform/character/health/AttributeManager.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/inventory/saving/InventorySaves.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

// Each name both finds the attribute and ends its key, so with uniqueKey "hero" the health is
// stored as "heroHealth". A renamed entry no longer finds the value in an older save.
constexpr const char* kSavedAttributes[] = {"Health", "Shield"};

Attribute* AttributeOf(const SceneObject& body, std::string_view name) {
    auto* attributeManager = body.Get<AttributeManager>();
    return attributeManager ? attributeManager->GetAttribute(name) : nullptr;
}

}  // namespace

HM_COMPONENT(CharacterSaver);

void CharacterSaver::Describe(Type<CharacterSaver>& type) {
    type.Base<BaseSaver>()
        .Field("isHumanCharacter", &CharacterSaver::isHumanCharacter)
        .Field("saveSlot", &CharacterSaver::saveSlot);
}

StoredValue CharacterSaver::RecordData() const {
    return Use<InventorySaves>().Record(saveSlot);
}

void CharacterSaver::ApplyData(const StoredValue& data) const {
    Use<InventorySaves>().Apply(saveSlot, data);
}

void CharacterSaver::OnSave(const std::string&, const SaveSettings& settings) {
    settings.Save(uniqueKey + "Position", Object().Position());
    settings.Save(uniqueKey + "Rotation", Object().Rotation());
    for (const char* name : kSavedAttributes) {
        if (const Attribute* attribute = AttributeOf(Object(), name))
            settings.Save(uniqueKey + name, attribute->Value());
    }
    settings.Save(uniqueKey + "Inventory", RecordData());
    if (const auto* snowmanClothes = Object().Get<SnowmanClothes>(); snowmanClothes && !isHumanCharacter)
        settings.Save(uniqueKey + "SnowmanClothes", snowmanClothes->CurrentClothes());
}

void CharacterSaver::OnLoad(const std::string&, const SaveSettings& settings) {
    // The pose is set through the locomotion component, so a body without one stays where it is. A
    // missing key falls back to the current value.
    if (auto* characterLocomotion = Object().Get<CharacterLocomotion>()) {
        characterLocomotion->SetPositionAndRotation(
            settings.LoadOr(uniqueKey + "Position", Object().Position()),
            settings.LoadOr(uniqueKey + "Rotation", Object().Rotation()));
    }
    for (const char* name : kSavedAttributes) {
        if (Attribute* attribute = AttributeOf(Object(), name))
            attribute->SetValue(settings.LoadOr(uniqueKey + name, attribute->Value()));
    }
    // Without the entry an empty StoredValue is still applied; the call is not skipped.
    ApplyData(settings.LoadOr(uniqueKey + "Inventory", StoredValue()));
    auto* snowmanClothes = Object().Get<SnowmanClothes>();
    ClothSnowman clothes{};
    // OnSave writes this key only for bodies that are not human, so a body whose save has no
    // outfit keeps the one it wears.
    if (snowmanClothes && settings.Load(uniqueKey + "SnowmanClothes", clothes))
        snowmanClothes->ChangeClothes(clothes);
}

void CharacterSaver::OnCreate() {
    // The saver itself is the holder, so one respawn lifts the ban however many deaths were
    // reported, and a saver that is destroyed stops blocking saves.
    Object().Bus(kOnDeath).Subscribe(*this, [this](Vec3, Vec3, SceneObject*) {
        if (SaveManager* manager = SaveManager::Instance()) manager->ForbidSaving(*this);
    });
    Object().Bus(kOnRespawn).Subscribe(*this, [this] {
        if (SaveManager* manager = SaveManager::Instance()) manager->AllowSaving(*this);
    });
}

}  // namespace hm
