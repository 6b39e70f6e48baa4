/*
 * Converts nodes into the basic types that fields are made of. Each ReadValue checks the text or
 * items of its node and reports a mismatch through the reader. Vectors and colours read their
 * components through the float version, and the checks at the end look at the node again after it
 * has been read.
 */
#include "platform/content/Values.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace hm {
namespace {

template <class T, class... Base>
bool Parse(std::string_view text, T& value, Base... base) {
    // Succeeds only if the number takes up the whole text: "12" passes, while "12px", " 12" and an
    // empty text fail.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc() && end == text.data() + text.size();
}

template <int Size>
void ReadVector(Reader& reader, const Node& node, glm::vec<Size, float>& value) {
    // One number fills every component: 2 is read as (2, 2, 2) into a Vec3.
    if (node.IsScalar()) {
        float each = value.x;
        ReadValue(reader, node, each);
        value = glm::vec<Size, float>(each);
    } else if (node.Items().size() == Size) {
        for (int i = 0; i < Size; ++i) ReadValue(reader, node.Items()[i], value[i]);
    } else {
        reader.Expect(false, node, "a list of " + std::to_string(Size) + " numbers");
    }
}

}  // namespace

void ReadValue(Reader& reader, const Node& node, bool& value) {
    if (reader.Expect(node.Text() == "true" || node.Text() == "false", node, "true or false")) {
        value = node.Text() == "true";
    }
}

void ReadValue(Reader& reader, const Node& node, int& value) {
    // Parsed into a local, because "12px" stores 12 before it is rejected, and the field must then
    // keep its default.
    int number = 0;
    if (reader.Expect(Parse(node.Text(), number), node, "a whole number")) value = number;
}

void ReadValue(Reader& reader, const Node& node, float& value) {
    float number = 0;
    // The parser accepts "inf" and "nan", so these have to be turned away separately.
    if (reader.Expect(Parse(node.Text(), number) && std::isfinite(number), node, "a number")) value = number;
}

void ReadValue(Reader& reader, const Node& node, std::string& value) {
    if (reader.Expect(node.IsScalar(), node, "a text")) value = node.Text();
}

void ReadValue(Reader& reader, const Node& node, Vec2& value) {
    ReadVector(reader, node, value);
}

void ReadValue(Reader& reader, const Node& node, Vec3& value) {
    ReadVector(reader, node, value);
}

void ReadValue(Reader& reader, const Node& node, Vec4& value) {
    ReadVector(reader, node, value);
}

void ReadValue(Reader& reader, const Node& node, Color& value) {
    // Starts at 1 so that a list of three numbers gets an alpha of 1. List numbers are used as
    // written; only hex digits are scaled.
    Vec4 channels(1);
    if (const auto items = node.Items(); items.size() == 3 || items.size() == 4) {
        for (size_t i = 0; i < items.size(); ++i) ReadValue(reader, items[i], channels[static_cast<int>(i)]);
    } else {
        const std::string_view text = node.Text();
        unsigned bits = 0;
        const bool isHex =
            (text.size() == 7 || text.size() == 9) && text[0] == '#' && Parse(text.substr(1), bits, 16);
        if (!reader.Expect(isHex, node, "a colour (\"#rrggbb\", \"#rrggbbaa\" or a list of numbers)")) return;
        // Appends a full alpha so that both forms unpack alike: "#ff8000" becomes 0xff8000ff, then
        // about (1, 0.5, 0, 1).
        if (text.size() == 7) bits = bits << 8 | 0xff;
        channels = Vec4(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.0f;
    }
    value = Color::From(channels);
}

void ReadValue(Reader&, const Node& node, Node& value) {
    value = node;
}

// Returns the position in `names`, which for EnumNames equals the enumerator's value. A text that
// matches none is reported with all the choices, as in "expected one of A, B, C", and gives
// `fallback`.
size_t ReadChoice(Reader& reader, const Node& node, std::span<const std::string_view> names,
                  size_t fallback) {
    if (const auto name = std::ranges::find(names, node.Text()); name != names.end())
        return name - names.begin();
    std::string choices;
    for (const std::string_view name : names) choices.append(choices.empty() ? "one of " : ", ").append(name);
    reader.Expect(false, node, choices);
    return fallback;
}

// Stays silent about text that is not a number, since reading the field has already reported that.
// Lists are checked item by item, so in [1, 0, 2] just the 0 is reported, at its own place.
void Positive(Reader& reader, const Node& node) {
    if (float number = 0; Parse(node.Text(), number)) reader.Expect(number > 0, node, "a number above 0");
    for (const Node& item : node.Items()) Positive(reader, item);
}

void NotNegative(Reader& reader, const Node& node) {
    if (float number = 0; Parse(node.Text(), number)) reader.Expect(number >= 0, node, "0 or more");
    for (const Node& item : node.Items()) NotNegative(reader, item);
}

}  // namespace hm
