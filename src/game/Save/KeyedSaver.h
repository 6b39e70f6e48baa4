#pragma once

#include "game/Save/IBaseSaver.h"

namespace hm {

/// Saves or loads, whichever the pass does, the members that it is shown.
class SavedValues {
public:
    enum class Pass { Save, Load };

    SavedValues(Pass pass, const SaveSettings& settings, const std::string& uniqueKey)
        : pass(pass), settings(settings), uniqueKey(uniqueKey) {}

    /// A load keeps `member` when the file lacks the value.
    template <class T>
    void Keep(std::string_view suffix, T& member) const {
        const std::string key = uniqueKey + std::string(suffix);
        if (pass == Pass::Save) {
            settings.Save(key, member);
        } else {
            settings.Load(key, member);
        }
    }

private:
    Pass pass;
    const SaveSettings& settings;
    const std::string& uniqueKey;
};

/// A saver whose values are named by its unique key and a suffix. Most only list their members:
///
///     void Printer::ListSaved(const SavedValues& values) { values.Keep("Printed", printed); }
///
/// One that has more to do replaces `OnSave` or `OnLoad` and calls this class's for the listed members.
class KeyedSaver : public IBaseSaver {
public:
    const std::string& UniqueKey() const { return uniqueKey; }
    void SetUniqueKey(std::string key) { uniqueKey = std::move(key); }

    void OnSave(const std::string&, const SaveSettings& settings) override {
        ListSaved({SavedValues::Pass::Save, settings, uniqueKey});
    }
    void OnLoad(const std::string&, const SaveSettings& settings) override {
        ListSaved({SavedValues::Pass::Load, settings, uniqueKey});
    }

protected:
    ~KeyedSaver() = default;

    virtual void ListSaved(const SavedValues&) {}
    /// The list that it is in while enabled.
    virtual SaveList List() const { return SaveList::General; }

    std::string uniqueKey;
};

}  // namespace hm
