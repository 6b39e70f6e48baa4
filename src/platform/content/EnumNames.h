#pragma once

#include <array>
#include <span>
#include <string_view>
#include <utility>

namespace hm {
namespace detail {

/// The enumerator's own name, cut from the compiler's name for this function; empty when `Value` has none.
template <auto Value>
constexpr std::string_view EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = ") + std::string_view("Value = ").size());
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":)") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class E, size_t Count = 0>
constexpr size_t EnumeratorCount() {
    if constexpr (EnumeratorName<static_cast<E>(Count)>().empty()) {
        return Count;
    } else {
        return EnumeratorCount<E, Count + 1>();
    }
}

template <class E>
inline constexpr auto kEnumNames = []<size_t... I>(std::index_sequence<I...>) {
    return std::array<std::string_view, sizeof...(I)>{EnumeratorName<static_cast<E>(I)>()...};
}
(std::make_index_sequence<EnumeratorCount<E>()>());

}  // namespace detail

/// The names of an `enum class` whose values count up from 0.
template <class E>
constexpr std::span<const std::string_view> EnumNames() {
    return detail::kEnumNames<E>;
}

template <class E>
constexpr std::string_view NameOf(E value) {
    const auto index = static_cast<size_t>(value);
    return index < EnumNames<E>().size() ? EnumNames<E>()[index] : std::string_view();
}

}  // namespace hm
