/*
 * Makes altered copies of a save to try the game with forged ones. Both public functions walk the
 * keys of the original, rebuild the values through the recursive helper of the same name and leave
 * the original as it was.
 */
#include "support/ForgedSave.h"

namespace hm {
namespace {

StoredValue Repeated(const StoredValue& value, int times) {
    if (const auto* list = value.As<StoredList>()) {
        // The first element decides for the whole list. Its records are copied as they are,
        // without going deeper, so lists inside them do not grow as well: 3 records taken 4 times
        // make 12. Lists of plain values and empty ones stay the same.
        const bool ofRecords =
            !list->empty() && (list->front().As<StoredRecord>() || list->front().As<StoredList>());
        StoredList repeated;
        for (int i = 0; i < (ofRecords ? times : 1); ++i)
            repeated.insert(repeated.end(), list->begin(), list->end());
        return StoredValue(std::move(repeated));
    }
    if (const auto* record = value.As<StoredRecord>()) {
        StoredRecord changed;
        for (const StoredField& field : *record)
            changed.push_back({field.name, Repeated(field.value, times)});
        return StoredValue(std::move(changed));
    }
    return value;
}

StoredValue WithOwnIds(const StoredValue& value, std::int64_t& next) {
    if (const auto* list = value.As<StoredList>()) {
        StoredList changed;
        for (const StoredValue& each : *list) changed.push_back(WithOwnIds(each, next));
        return StoredValue(std::move(changed));
    }
    if (const auto* record = value.As<StoredRecord>()) {
        StoredRecord changed;
        for (const StoredField& field : *record) {
            // An `instanceID` that holds no integer is copied like other fields.
            if (field.name == "instanceID" && field.value.As<std::int64_t>())
                changed.push_back({field.name, StoredValue(next++)});
            else
                changed.push_back({field.name, WithOwnIds(field.value, next)});
        }
        return StoredValue(std::move(changed));
    }
    return value;
}

}  // namespace

KeyedValues WithOwnIds(const KeyedValues& save) {
    KeyedValues forged;
    // One counter runs through all keys, so no new number is given twice.
    std::int64_t next = 1'000'000;
    for (const auto& [key, value] : save.All()) forged.Put(key, WithOwnIds(value, next));
    return forged;
}

KeyedValues Repeated(const KeyedValues& save, int times,
                     const std::function<bool(const StoredValue& value)>& chosen) {
    KeyedValues forged;
    for (const auto& [key, value] : save.All())
        forged.Put(key, chosen(value) ? Repeated(value, times) : value);
    return forged;
}

}  // namespace hm
