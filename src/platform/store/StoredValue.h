#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hm {

class StoredValue;
struct StoredField;

using Bytes = std::vector<std::uint8_t>;
using StoredList = std::vector<StoredValue>;
/// Named values in the order in which they were written.
using StoredRecord = std::vector<StoredField>;

/// One value as a stored file holds it: nothing, a plain value, a list or a record.
class StoredValue {
public:
    using Content = std::variant<std::monostate, bool, std::int64_t, double, std::string, Bytes, StoredList,
                                 StoredRecord>;

    StoredValue();
    explicit StoredValue(Content content);
    StoredValue(const StoredValue&);
    StoredValue(StoredValue&&) noexcept;
    StoredValue& operator=(const StoredValue&);
    StoredValue& operator=(StoredValue&&) noexcept;
    ~StoredValue();

    /// The content, or null when it is of another kind.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&content);
    }
    const Content& Get() const { return content; }
    /// The field of that name, or null when there is none or this is no record.
    const StoredValue* Field(std::string_view name) const;

    bool operator==(const StoredValue& other) const;

private:
    Content content;
};

struct StoredField {
    std::string name;
    StoredValue value;

    bool operator==(const StoredField&) const = default;
};

/// The value on one line, for logs and reports.
std::string ToText(const StoredValue& value);

}  // namespace hm
