#pragma once

#include "platform/scene/SceneEvent.h"
#include "platform/widgets/Pressable.h"

namespace hm {

class Text;

/// One line of text. A tap begins editing with the keyboard; buttons can also `Append`.
class InputField final : public Pressable {
public:
    static void Describe(Type<InputField>& type);

    const std::string& Value() const { return value; }
    /// Leaves out what the field does not allow, and raises the event only on a change.
    void SetValue(const std::string& text);
    void Append(const std::string& text) { SetValue(value + text); }
    void BeginEditing();
    void EndEditing();

    void OnEnable() override { ShowValue(); }
    void OnFrame() override;
    void OnDisable() override;
    void Paint(Painter& painter, const Rect& rect) override;

private:
    void OnTap() override { BeginEditing(); }
    /// Removes the last letter.
    void Erase();
    void ShowValue() const;

    std::string value;
    std::optional<int> maxLength;  ///< In letters.
    bool digitsOnly = false;
    Ref<Text> label;
    Ref<SceneObject> placeholder;  ///< Shown while the field is empty and not being edited.
    SceneEventOf<std::string> onValueChanged;
    SceneEvent onSubmit;  ///< Return was pressed.

    bool editing = false;
};

}  // namespace hm
