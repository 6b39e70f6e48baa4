#pragma once

#include "game/Save/BaseSaver.h"

namespace hm {

class CharacterSaver;

/// Moves the player between the human and the snowman body, and saves and loads both.
class SwitchCharacter final : public BaseSaver {
public:
    enum class Characters { Human, Snowman };

    static void Describe(Type<SwitchCharacter>& type);

    /// `Human` in a scene without a switch, and in every scene until its first switch.
    static Characters CurrentCharacter();
    /// With the body that is now current: after every switch, and at the start of a new game.
    static inline Event<Characters, SceneObject&> onSwitchCharacter;

    /// Both take all their steps even if that body is current already.
    void SwitchToSnowman();
    void SwitchToHuman();

    CharacterSaver* CharacterSaverHuman() const;
    CharacterSaver* CharacterSaverSnowman() const;

    void OnSave(const std::string& fileName, const SaveSettings& settings) override;
    void OnLoad(const std::string& fileName, const SaveSettings& settings) override;
    void OnStart() override;

private:
    SaveList List() const override { return SaveList::Characters; }
    std::string BodyKey() const { return uniqueKey + "CurrentCharacter"; }
    bool HasBothBodies() const;
    void SwitchTo(Characters character);
    static Routine RadarCenterReactivation();
    Routine LoadBodies(std::string fileName, SaveSettings settings);

    Ref<SceneObject> humanCharacter;
    Ref<SceneObject> snowmanCharacter;
    std::vector<Ref<SceneObject>> disableOnSwitchToSnowman;
    std::vector<Ref<SceneObject>> enableOnSwitchToSnowman;

    Characters currentCharacter = Characters::Human;
};

}  // namespace hm
