/*
 * Turns the key names in the data's `bindings` assets into bindings on an Input, and reports bound
 * buttons that nothing reads. Reading fills KeyBindings through the Describe functions, with
 * ReadValue turning names into keys. ApplyBindings walks those assets, while CheckBindings
 * compares their button names with two sets: one filled by ButtonName constructors, the other by
 * ReadsButton as data fields are read. The check must follow all reading, or a button whose field
 * is still unread would be reported.
 */
#include "platform/input/Bindings.h"

#include <set>

#include "platform/content/Asset.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace hm {
namespace {

struct NamedKey {
    // Empty when the name is unknown: ReadValue reports it, and the binding loops skip it.
    std::optional<Key> key;
};

void ReadValue(Reader& reader, const Node& node, NamedKey& value) {
    value.key = KeyNamed(node.Text());
    reader.Expect(value.key.has_value(), node, "the name of a key");
}

struct AxisKeys {
    static void Describe(Fields<AxisKeys>& fields) {
        fields.Field("positive", &AxisKeys::positive)
            .Field("negative", &AxisKeys::negative)
            .Field("perSecond", &AxisKeys::perSecond, Positive);
    }

    std::vector<NamedKey> positive;
    std::vector<NamedKey> negative;
    std::optional<float> perSecond;  ///< For an axis that tells of movement; otherwise a key gives 1.
};

struct MouseAxes {
    static void Describe(Fields<MouseAxes>& fields) {
        fields.Field("x", &MouseAxes::x).Field("y", &MouseAxes::y).Field("perCount", &MouseAxes::perCount);
    }

    std::string x;
    std::string y;
    float perCount = 1;
};

struct KeyBindings final : Asset {
    static void Describe(Fields<KeyBindings>& fields) {
        fields.Field("buttons", &KeyBindings::buttons)
            .Field("axes", &KeyBindings::axes)
            .Field("mouse", &KeyBindings::mouse);
    }

    void OnRead(Reader&, const Node& node) {
        for (const NodeEntry& entry : node["buttons"].Entries()) buttonNames.push_back(entry.key);
    }

    std::map<std::string, std::vector<NamedKey>> buttons;
    std::vector<Node> buttonNames;  ///< As written, for their places.
    std::map<std::string, AxisKeys> axes;
    std::optional<MouseAxes> mouse;
};

/// The buttons that the code reads; filled before `main`, so it outlives every engine.
std::set<std::string, std::less<>>& CodeButtons() {
    // A local static is built on the first call, so ButtonName globals in other source files can
    // register in whatever order they are initialised.
    static std::set<std::string, std::less<>> names;
    return names;
}

/// The buttons that the data's fields read.
struct DataButtons {
    std::set<std::string, std::less<>> names;
};

void BindAxis(Input& input, const std::string& axis, const AxisKeys& keys, float sign) {
    for (const auto [key] : sign > 0 ? keys.positive : keys.negative) {
        // With `perSecond` at 90 a negative key gives -90 a second; without it, -1 in each frame
        // that it is held.
        if (key) input.BindAxis(*key, axis, sign * keys.perSecond.value_or(1), keys.perSecond.has_value());
    }
}

}  // namespace

HM_ASSET(KeyBindings, "bindings");

// The set copies the name but the member is a view, so the characters passed in must outlive this
// object, as a literal's do.
ButtonName::ButtonName(std::string_view name) : name(name) {
    CodeButtons().emplace(name);
}

void ReadsButton(Reader&, const Node& node) {
    if (!node.Text().empty()) Use<DataButtons>().names.insert(node.Text());
}

void CheckBindings(Problems& problems) {
    const auto& read = Use<DataButtons>().names;
    for (const KeyBindings* bindings : AllAssets<KeyBindings>()) {
        for (const Node& name : bindings->buttonNames) {
            if (CodeButtons().contains(name.Text()) || read.contains(name.Text())) continue;
            problems.Add(name.Where(), fmt::format("{}.buttons.{}", bindings->Name(), name.Text()),
                         "no control reads this button, so its keys would do nothing");
        }
    }
}

void ApplyBindings(Input& input) {
    for (const KeyBindings* bindings : AllAssets<KeyBindings>()) {
        for (const auto& [button, keys] : bindings->buttons) {
            for (const auto [key] : keys) {
                if (key) input.BindButton(*key, button);
            }
        }
        for (const auto& [axis, keys] : bindings->axes) {
            BindAxis(input, axis, keys, 1);
            BindAxis(input, axis, keys, -1);
        }
        // Keys from several assets add up, but BindMouse overwrites, so the last asset with a
        // `mouse` decides.
        if (const auto& mouse = bindings->mouse) input.BindMouse(mouse->x, mouse->y, mouse->perCount);
    }
}

}  // namespace hm
