/*
 * Builds a row for each option when tapped, and turns a click on a row into a new value. Every
 * change of value goes through SetValue, which updates the caption before it fires the call bound
 * in data and then the event for code. Close destroys the rows, so each opening starts from the
 * current options and value.
 */
#include "platform/widgets/Dropdown.h"

#include "platform/scene/Type.h"
#include "platform/scene/World.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

namespace hm {

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Base<Pressable>()
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value, NotNegative)
        .Field("caption", &Dropdown::caption)
        .Field("popup", &Dropdown::popup)
        .Field("rows", &Dropdown::rows)
        .Field("rowTemplate", &Dropdown::rowTemplate)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Operation("SetValue", &Dropdown::SetValue)
        .Operation("Close", &Dropdown::Close);
}
HM_COMPONENT(Dropdown);

void Dropdown::SetValue(int index) {
    // The lower bound is applied last, so an empty list gives 0 and not -1.
    index = std::max(std::min(index, int(options.size()) - 1), 0);
    if (value == index) return;
    value = index;
    ShowValue();
    onValueChanged.Fire(index);
    valueChanged.Raise(index);
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    SetValue(value);
    // Needed even when the index stays the same, because SetValue then returns early while the
    // text behind that index may be new.
    ShowValue();
}

void Dropdown::Close() {
    if (!popup || !rows) return;
    popup->SetActive(false);
    for (SceneObject* row : rows->Children()) Destroy(*row);
}

void Dropdown::OnTap() {
    if (!popup || !rows || !rowTemplate) return;
    // Removes the rows of a list that is still open, which would otherwise appear twice.
    Close();
    for (int index = 0; index < int(options.size()); ++index) AddRow(index);
    popup->SetActive(true);
}

void Dropdown::AddRow(int index) {
    SceneObject& row = *rowTemplate.Instantiate(rows);
    row.SetName(fmt::format("Option {}", index));
    if (Text* label = row.GetInChildren<Text>()) label->SetText(options[index]);
    if (SceneObject* mark = row.FindChild("Chosen")) mark->SetActive(index == value);
    if (Button* button = row.Get<Button>()) {
        button->AddClickListener(*this, [this, index] {
            // Closing first lets the listeners of the change find the list already closed.
            Close();
            SetValue(index);
        });
    }
}

void Dropdown::ShowValue() const {
    // With no options the value is 0, which is not below the size, so the caption is cleared.
    if (caption) caption->SetText(value < int(options.size()) ? options[value] : "");
}

}  // namespace hm
