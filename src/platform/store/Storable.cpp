/*
 * Converts basic and math types to stored values and back. Vectors, turns and colours become lists
 * of real numbers through `Numbers` and return through `ReadNumbers`, which checks them before the
 * target is touched.
 */
#include "platform/store/Storable.h"

#include <cmath>
#include <limits>

namespace hm {
namespace {

// Takes the value only when it is held as exactly `T`; otherwise the target stays as it was.
template <class T>
bool Copy(const StoredValue& stored, T& target) {
    const T* value = stored.As<T>();
    if (value) target = *value;
    return value != nullptr;
}

StoredValue Numbers(std::initializer_list<float> numbers) {
    StoredList list;
    list.reserve(numbers.size());
    // Each float is stored as a double. An infinite one becomes an empty value, which makes
    // `ReadNumbers` refuse the whole list later.
    for (float number : numbers) list.push_back(ToStored(number));
    return StoredValue(std::move(list));
}

/// No place, turn or colour of the game lies beyond this. Larger ones come only from damaged files, and would
/// send physics and navigation, which divide space into cells, into loops without end.
constexpr float kLargestStoredCoordinate = 1e6f;

template <int Count>
bool ReadNumbers(const StoredValue& stored, glm::vec<Count, float>& target) {
    const auto* list = stored.As<StoredList>();
    if (!list || list->size() != Count) return false;
    // Gathers into a local first, so a list that fails at its third number leaves no half-changed
    // target.
    glm::vec<Count, float> numbers{};
    for (int i = 0; i < Count; ++i) {
        if (!FromStored((*list)[i], numbers[i]) || std::abs(numbers[i]) > kLargestStoredCoordinate)
            return false;
    }
    target = numbers;
    return true;
}

}  // namespace

StoredValue ToStored(bool value) {
    return StoredValue(value);
}

StoredValue ToStored(double value) {
    // Infinities and NaN are stored as no value, so reading them back as a number fails and the
    // reader keeps its own.
    return std::isfinite(value) ? StoredValue(value) : StoredValue();
}

// Without this overload a string literal would become a `bool`, since that conversion ranks above
// the one to `std::string_view`.
StoredValue ToStored(const char* value) {
    return ToStored(std::string_view(value));
}

StoredValue ToStored(std::string_view value) {
    return StoredValue(std::string(value));
}

StoredValue ToStored(const Bytes& value) {
    return StoredValue(value);
}

StoredValue ToStored(Vec2 value) {
    return Numbers({value.x, value.y});
}

StoredValue ToStored(Vec3 value) {
    return Numbers({value.x, value.y, value.z});
}

StoredValue ToStored(Quat value) {
    return Numbers({value.x, value.y, value.z, value.w});
}

StoredValue ToStored(Color value) {
    return Numbers({value.r, value.g, value.b, value.a});
}

StoredValue ToStored(const StoredValue& value) {
    return value;
}

bool FromStored(const StoredValue& stored, bool& target) {
    return Copy(stored, target);
}

bool FromStored(const StoredValue& stored, float& target) {
    const auto* real = stored.As<double>();
    // The range is checked before the cast, because casting a double beyond the float range is
    // undefined. 1e39 is refused.
    if (!real || std::abs(*real) > std::numeric_limits<float>::max()) return false;
    target = static_cast<float>(*real);
    return true;
}

bool FromStored(const StoredValue& stored, double& target) {
    return Copy(stored, target);
}

bool FromStored(const StoredValue& stored, std::string& target) {
    return Copy(stored, target);
}

bool FromStored(const StoredValue& stored, Bytes& target) {
    return Copy(stored, target);
}

bool FromStored(const StoredValue& stored, Vec2& target) {
    return ReadNumbers(stored, target);
}

bool FromStored(const StoredValue& stored, Vec3& target) {
    return ReadNumbers(stored, target);
}

// Accepts only turns of nearly unit length: 1.005 passes, while 1.02 and four zeros are refused.
bool FromStored(const StoredValue& stored, Quat& target) {
    constexpr float kUnitTolerance = 0.01f;
    Vec4 numbers;
    if (!ReadNumbers(stored, numbers) || std::abs(length(numbers) - 1) > kUnitTolerance) return false;
    // The list holds x, y, z, w, but the constructor takes w first.
    target = Quat(numbers.w, numbers.x, numbers.y, numbers.z);
    return true;
}

bool FromStored(const StoredValue& stored, Color& target) {
    Vec4 numbers;
    if (!ReadNumbers(stored, numbers)) return false;
    target = Color::From(numbers);
    return true;
}

// Accepts a value of any type, so callers can load one without knowing what it holds.
bool FromStored(const StoredValue& stored, StoredValue& target) {
    target = stored;
    return true;
}

}  // namespace hm
