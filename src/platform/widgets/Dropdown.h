#pragma once

#include "platform/scene/SceneEvent.h"
#include "platform/scene/Template.h"
#include "platform/widgets/Pressable.h"

namespace hm {

class Text;

/// Chooses one of several options from a list that opens on a tap.
class Dropdown final : public Pressable {
public:
    static void Describe(Type<Dropdown>& type);

    int Value() const { return value; }
    /// Keeps the value among the options and raises the events only on a change.
    void SetValue(int index);
    const std::vector<std::string>& Options() const { return options; }
    /// The texts are shown as they are given; the caption follows.
    void SetOptions(std::vector<std::string> texts);
    void Close();

    void OnEnable() override { ShowValue(); }

    Event<int> valueChanged;

private:
    void OnTap() override;
    void AddRow(int index);
    void ShowValue() const;

    std::vector<std::string> options;
    int value = 0;
    Ref<Text> caption;
    Ref<SceneObject> popup;  ///< Active while the list is open.
    Ref<SceneObject> rows;   ///< Gets a row for each option, named "Option 0", "Option 1" and so on.
    /// Has a `Button`, a `Text`, and a child "Chosen" that shows in the row of the current value.
    Template rowTemplate;
    SceneEventOf<int> onValueChanged;
};

}  // namespace hm
