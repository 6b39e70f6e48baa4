/*
 * Reads a map of data into an object through a table of named readers that know the object only as
 * a `void*`. Read looks up each key among the entries put in by Add and Inherit, and carries on
 * past unknown ones.
 */
#include "platform/content/Fields.h"

#include <algorithm>

namespace hm {

struct FieldTable::Entry {
    std::string_view name;
    ReadField read;
    FieldCheck check;
};

FieldTable::FieldTable() = default;
FieldTable::FieldTable(FieldTable&&) noexcept = default;
FieldTable::~FieldTable() = default;

void FieldTable::Read(Reader& reader, const Node& node, void* object) const {
    if (!reader.Expect(node.IsMap() || node.IsNull(), node, "a map of fields")) return;
    for (const auto& [key, value] : node.Entries()) {
        const Reader::InField inField(reader, key.Text());
        const auto entry = std::ranges::find(entries, key.Text(), &Entry::name);
        if (entry == entries.end()) {
            reader.Error(key, "unknown field");
        } else if (!value.IsNull()) {
            entry->read(reader, value, object);
            // The check gets the written node, not the value read from it, and runs even if the
            // read reported a mistake.
            if (entry->check) entry->check(reader, value);
        }
    }
}

void FieldTable::Add(std::string_view name, ReadField read, FieldCheck check) {
    entries.push_back({name, std::move(read), check});
}

// The new readers refer to the entries of `base`, which must therefore outlive this table and gain
// no more fields. A base part may start at another address than the whole object, hence `toBase`.
void FieldTable::Inherit(const FieldTable& base, void* (*toBase)(void*)) {
    for (const Entry& entry : base.entries) {
        Add(
            entry.name,
            [&entry, toBase](Reader& reader, const Node& node, void* object) {
                entry.read(reader, node, toBase(object));
            },
            entry.check);
    }
}

}  // namespace hm
