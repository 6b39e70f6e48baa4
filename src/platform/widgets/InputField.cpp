/*
 * Edits one line of text from the keyboard or from other code. BeginEditing asks the input for
 * text, OnFrame then passes typed letters to Append or Erase, and both end in SetValue, which
 * filters, stores, shows and announces the value. A press outside, the back button or disabling
 * ends the editing.
 */
#include "platform/widgets/InputField.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/Type.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/paint/Painter.h"

namespace hm {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretWidth = 4;
constexpr float kCaretHeightShare = 0.5f;

}  // namespace

void InputField::Describe(Type<InputField>& type) {
    type.Base<Pressable>()
        .Field("value", &InputField::value)
        .Field("maxLength", &InputField::maxLength, Positive)
        .Field("digitsOnly", &InputField::digitsOnly)
        .Field("label", &InputField::label)
        .Field("placeholder", &InputField::placeholder)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onSubmit", &InputField::onSubmit)
        .Operation("SetValue", &InputField::SetValue)
        .Operation("Append", &InputField::Append)
        .Operation("EndEditing", &InputField::EndEditing);
}
HM_COMPONENT(InputField);

void InputField::SetValue(const std::string& text) {
    std::string allowed;
    int length = 0;
    for (std::string_view rest = text; !rest.empty() && length != maxLength;) {
        const char* first = rest.data();
        const char32_t letter = TakeLetter(rest);
        // Skipped letters do not count towards maxLength: with digits only and a limit of 3,
        // "1a234" gives "123".
        if (letter < ' ' || (digitsOnly && (letter < '0' || letter > '9'))) continue;
        allowed.append(first, rest.data());
        ++length;
    }
    if (value == allowed) return;
    value = allowed;
    ShowValue();
    // The local copy is passed because a listener may call SetValue and change value meanwhile.
    onValueChanged.Fire(allowed);
}

void InputField::Erase() {
    std::size_t lastStart = 0;
    // Letters may take several bytes, so the text is walked from the front to find where the last
    // one begins. An empty value stays empty and raises nothing.
    for (std::string_view rest = value; !rest.empty(); TakeLetter(rest))
        lastStart = value.size() - rest.size();
    SetValue(value.substr(0, lastStart));
}

void InputField::BeginEditing() {
    if (editing || !IsLive()) return;
    editing = true;
    Use<Input>().SetTextWanted(true);
    ShowValue();
}

void InputField::EndEditing() {
    // Does nothing unless editing is on, so OnDisable can call this at any time.
    if (!std::exchange(editing, false)) return;
    Use<Input>().SetTextWanted(false);
    if (IsLive()) ShowValue();
}

void InputField::OnFrame() {
    if (!editing) return;
    const Input& input = Use<Input>();
    for (std::string_view typed = input.TypedText(); !typed.empty();) {
        const char* first = typed.data();
        const char32_t letter = TakeLetter(typed);
        if (letter == '\b') {
            Erase();
        } else if (letter == '\n') {
            onSubmit.Fire();
        } else {
            Append({first, typed.data()});
        }
    }
    // Comes after the typed text, so letters that arrive in the same frame as the closing press
    // are kept.
    for (const FingerEvent& event : input.FingerEvents()) {
        if (event.phase == FingerEvent::Phase::Down && !GetWidget().ScreenRect().Contains(event.position))
            EndEditing();
    }
    if (input.BackJustPressed()) EndEditing();
}

void InputField::OnDisable() {
    Pressable::OnDisable();
    EndEditing();
}

void InputField::Paint(Painter& painter, const Rect& rect) {
    if (!editing || !label || std::fmod(Time::RealNow(), kBlinkSeconds) > kBlinkSeconds / 2) return;
    const Placement& labelPlace = label->GetWidget().Placed();
    // Takes the label's text box to the surface and from there back into the field's own units, in
    // which Paint draws.
    const Rect letters = label->Extent(labelPlace.rect)
                             .Transformed(inverse(GetWidget().Placed().toSurface) * labelPlace.toSurface);
    painter.DrawRect(Rect::Around({letters.max.x + kCaretWidth, rect.Center().y},
                                  {kCaretWidth, rect.Size().y * kCaretHeightShare}),
                     label->color);
}

void InputField::ShowValue() const {
    if (label) label->SetText(value);
    if (placeholder) placeholder->SetActive(value.empty() && !editing);
}

}  // namespace hm
