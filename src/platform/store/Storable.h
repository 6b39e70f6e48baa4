#pragma once

#include <concepts>
#include <utility>

#include "platform/math/Color.h"
#include "platform/store/StoredValue.h"

/// Conversions between the program's types and stored values. `FromStored` gives false and leaves its target
/// alone when the value is of another type or does not fit. A record lists its fields once:
///
///     struct QuestInfo {
///         std::string title;
///         bool removed = false;
///
///         static void StoredFields(auto& self, auto&& field) {
///             field("title", self.title);
///             field("removed", self.removed);
///         }
///     };
///
/// A field that a stored record lacks, or holds with another type, keeps the value that the target had.
namespace hm {

/// Stands for any visitor of a record's fields.
struct AnyFieldVisitor {
    void operator()(std::string_view, auto&) const {}
};

template <class T>
concept StorableRecord = requires(T& record) {
    T::StoredFields(record, AnyFieldVisitor{});
};

template <class T>
concept StorableInteger = std::integral<T> && !std::same_as<T, bool>;

template <class T>
concept StorableEnum = std::is_enum_v<T>;

StoredValue ToStored(bool value);
StoredValue ToStored(double value);
StoredValue ToStored(const char* value);
StoredValue ToStored(std::string_view value);
StoredValue ToStored(const Bytes& value);
StoredValue ToStored(Vec2 value);
StoredValue ToStored(Vec3 value);
StoredValue ToStored(Quat value);
StoredValue ToStored(Color value);
StoredValue ToStored(const StoredValue& value);
template <class T>
StoredValue ToStored(const std::vector<T>& values);
template <StorableRecord T>
StoredValue ToStored(const T& record);

bool FromStored(const StoredValue& stored, bool& target);
bool FromStored(const StoredValue& stored, float& target);
bool FromStored(const StoredValue& stored, double& target);
bool FromStored(const StoredValue& stored, std::string& target);
bool FromStored(const StoredValue& stored, Bytes& target);
bool FromStored(const StoredValue& stored, Vec2& target);
bool FromStored(const StoredValue& stored, Vec3& target);
bool FromStored(const StoredValue& stored, Quat& target);
bool FromStored(const StoredValue& stored, Color& target);
bool FromStored(const StoredValue& stored, StoredValue& target);
template <class T>
bool FromStored(const StoredValue& stored, std::vector<T>& target);
template <StorableRecord T>
bool FromStored(const StoredValue& stored, T& target);

template <StorableInteger T>
StoredValue ToStored(T value) {
    return StoredValue(static_cast<std::int64_t>(value));
}

template <StorableInteger T>
bool FromStored(const StoredValue& stored, T& target) {
    const auto* whole = stored.As<std::int64_t>();
    if (!whole || (sizeof(T) < sizeof(*whole) && !std::in_range<T>(*whole))) return false;
    target = static_cast<T>(*whole);
    return true;
}

/// Enumerations are stored as their numbers; a reader must expect a number that names no member.
template <StorableEnum T>
StoredValue ToStored(T value) {
    return ToStored(static_cast<std::underlying_type_t<T>>(value));
}

template <StorableEnum T>
bool FromStored(const StoredValue& stored, T& target) {
    std::underlying_type_t<T> number{};
    if (!FromStored(stored, number)) return false;
    target = static_cast<T>(number);
    return true;
}

template <class T>
StoredValue ToStored(const std::vector<T>& values) {
    StoredList list;
    list.reserve(values.size());
    for (const T& value : values) list.push_back(ToStored(value));
    return StoredValue(std::move(list));
}

template <class T>
bool FromStored(const StoredValue& stored, std::vector<T>& target) {
    const auto* list = stored.As<StoredList>();
    if (!list) return false;
    std::vector<T> values;
    values.reserve(list->size());
    for (const StoredValue& element : *list) {
        T value{};
        if (!FromStored(element, value)) return false;
        values.push_back(std::move(value));
    }
    target = std::move(values);
    return true;
}

template <StorableRecord T>
StoredValue ToStored(const T& record) {
    StoredRecord fields;
    T::StoredFields(record, [&](std::string_view name, const auto& member) {
        fields.push_back({std::string(name), ToStored(member)});
    });
    return StoredValue(std::move(fields));
}

template <StorableRecord T>
bool FromStored(const StoredValue& stored, T& target) {
    if (!stored.As<StoredRecord>()) return false;
    T::StoredFields(target, [&](std::string_view name, auto& member) {
        if (const StoredValue* field = stored.Field(name)) FromStored(*field, member);
    });
    return true;
}

}  // namespace hm
