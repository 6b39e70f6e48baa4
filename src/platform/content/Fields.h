#pragma once

#include <functional>

#include "platform/content/Values.h"

namespace hm {

/// The fields of one type, with the type erased.
class FieldTable {
public:
    using ReadField = std::function<void(Reader&, const Node&, void* object)>;

    FieldTable();
    FieldTable(FieldTable&&) noexcept;
    ~FieldTable();

    /// Reads a map of fields into `object`. A field left out or written `~` keeps its default.
    void Read(Reader& reader, const Node& node, void* object) const;

protected:
    void Add(std::string_view name, ReadField read, FieldCheck check);
    void Inherit(const FieldTable& base, void* (*toBase)(void*));

private:
    struct Entry;

    std::vector<Entry> entries;
};

/// A type lists what data may set in `static void Describe(Fields<T>& fields)`. To check or prepare what
/// was read, it may also have a public `void OnRead(Reader&, const Node&)`.
template <class T>
class Fields : public FieldTable {
public:
    template <class Member, class Owner>
    Fields& Field(std::string_view name, Member Owner::*member, FieldCheck check = nullptr) {
        Add(
            name,
            [member](Reader& reader, const Node& node, void* object) {
                ReadValue(reader, node, static_cast<T*>(object)->*member);
            },
            check);
        return *this;
    }

    /// Takes over the fields of a base class.
    template <class B>
    Fields& Base() {
        Inherit(Fields<B>::Get(), &ToBase<B>);
        return *this;
    }

    static const Fields& Get();

protected:
    template <class B>
    static void* ToBase(void* object) {
        return static_cast<B*>(static_cast<T*>(object));
    }
};

namespace detail {

/// Names the class that a `Describe` belongs to: a class without one of its own sees its base's.
template <template <class> class List, class T>
T* DescribedClass(void (*)(List<T>&));

template <class T>
void FinishReading(Reader& reader, const Node& node, T& value) {
    if constexpr (requires { value.OnRead(reader, node); }) value.OnRead(reader, node);
}

/// Fills `list` from the `Describe` of `T`, or from its base's, or leaves it empty.
template <class T, class List>
void DescribeInto(List& list) {
    if constexpr (requires { T::Describe(list); }) {
        T::Describe(list);
    } else if constexpr (requires { &T::Describe; }) {
        list.template Base<std::remove_pointer_t<decltype(DescribedClass(&T::Describe))>>();
    }
}

}  // namespace detail

template <class T>
const Fields<T>& Fields<T>::Get() {
    static const Fields fields = [] {
        Fields described;
        detail::DescribeInto<T>(described);
        return described;
    }();
    return fields;
}

template <class T>
concept Described = requires(Fields<T>& fields) {
    T::Describe(fields);
};

/// Reads a map of the fields of `T`.
template <class T>
void ReadFields(Reader& reader, const Node& node, T& value) {
    Fields<T>::Get().Read(reader, node, &value);
    detail::FinishReading(reader, node, value);
}

template <Described T>
void ReadValue(Reader& reader, const Node& node, T& value) {
    ReadFields(reader, node, value);
}

}  // namespace hm
