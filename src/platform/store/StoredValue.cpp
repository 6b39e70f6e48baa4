/*
 * Holds the parts of a stored value that need its nested types complete, finds record fields by
 * name, and renders a value as text by recursing through lists and records.
 */
#include "platform/store/StoredValue.h"

#include <fmt/core.h>

namespace hm {

// Defaulted here and not in the class, because the variant holds vectors of `StoredField`, which
// is still incomplete there.
StoredValue::StoredValue() = default;
StoredValue::StoredValue(Content content) : content(std::move(content)) {}
StoredValue::StoredValue(const StoredValue&) = default;
StoredValue::StoredValue(StoredValue&&) noexcept = default;
StoredValue& StoredValue::operator=(const StoredValue&) = default;
StoredValue& StoredValue::operator=(StoredValue&&) noexcept = default;
StoredValue::~StoredValue() = default;

// A linear search; of fields with the same name the first one wins.
const StoredValue* StoredValue::Field(std::string_view name) const {
    if (const auto* record = As<StoredRecord>()) {
        for (const StoredField& field : *record) {
            if (field.name == name) return &field.value;
        }
    }
    return nullptr;
}

bool StoredValue::operator==(const StoredValue& other) const {
    // Kinds must match too: whole 1 differs from real 1.0, and records with the same fields in
    // another order differ.
    return content == other.content;
}

std::string ToText(const StoredValue& value) {
    if (const auto* flag = value.As<bool>()) return *flag ? "true" : "false";
    if (const auto* whole = value.As<std::int64_t>()) return fmt::format("{}", *whole);
    // Seven significant digits, so 1234567.89 reads 1234568 and 1.0 reads 1, just like a whole
    // number.
    if (const auto* real = value.As<double>()) return fmt::format("{:.7g}", *real);
    if (const auto* text = value.As<std::string>()) return fmt::format("\"{}\"", *text);
    if (const auto* bytes = value.As<Bytes>()) return fmt::format("<{} bytes>", bytes->size());
    std::string parts;
    if (const auto* list = value.As<StoredList>()) {
        for (const StoredValue& element : *list) parts += (parts.empty() ? "" : ", ") + ToText(element);
        return fmt::format("[{}]", parts);
    }
    if (const auto* record = value.As<StoredRecord>()) {
        for (const StoredField& field : *record) {
            parts += fmt::format("{}{}: {}", parts.empty() ? "" : ", ", field.name, ToText(field.value));
        }
        return fmt::format("{{{}}}", parts);
    }
    return "nothing";
}

}  // namespace hm
