#pragma once

#include "game/Save/BaseSaver.h"

namespace hm {

/// Saves a body's pose, health, shield and outfit, with a snapshot of all inventories. It joins no list:
/// `SwitchCharacter` calls it, also on a body that has never been active. While its body is dead, the game
/// cannot be saved.
class CharacterSaver final : public BaseSaver {
public:
    static void Describe(Type<CharacterSaver>& type);

    StoredValue RecordData() const;
    void ApplyData(const StoredValue& data) const;

    void OnSave(const std::string& fileName, const SaveSettings& settings) override;
    void OnLoad(const std::string& fileName, const SaveSettings& settings) override;
    void OnCreate() override;
    void OnEnable() override {}
    void OnDisable() override {}

private:
    bool isHumanCharacter = true;
    int saveSlot = 0;
};

}  // namespace hm
