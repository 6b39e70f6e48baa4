#pragma once

#include "platform/scene/Component.h"

namespace hm {

class CharacterLocomotion;
class Doc;
class InventoryBridge;

/// The reading service: it knows the reading spot, clears the screen while a document is open, and lets the
/// player turn the document.
class DocManager final : public Component {
public:
    static void Describe(Type<DocManager>& type);
    /// Null in a scene without one.
    static DocManager* Instance();

    bool DocIsOpen() const;
    /// Null closes. The interact abilities go off and on again on the body that began to read.
    void SetCurrentDoc(Doc* doc);

    SceneObject* EndPosition() const { return endPosition; }
    float MoveDuration() const { return moveDuration; }
    /// Of the current body; null before there is one.
    hm::CharacterLocomotion* CharacterLocomotion() const;
    /// The human's, whichever body is current.
    hm::InventoryBridge* InventoryBridge() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    bool AllowRotate = false;

private:
    Ref<SceneObject> endPosition;
    std::vector<Ref<SceneObject>> disableObjects;
    std::vector<Ref<SceneObject>> enableObjects;
    float moveDuration = 0.3f;

    Ref<SceneObject> currentCharacter;
    Ref<SceneObject> reader;
    Ref<hm::InventoryBridge> inventoryBridge;
    Ref<Doc> currentDoc;
};

}  // namespace hm
