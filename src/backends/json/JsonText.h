#pragma once

#include <optional>

#include "platform/store/StoredValue.h"

/// Stored values as JSON. A real number always carries a point or an exponent, which tells it from a whole
/// one; bytes are an object whose only member, "$bytes", holds them in base64.
namespace hm::json {

void Append(std::string& text, const StoredValue& value);
void AppendString(std::string& text, std::string_view value);

/// Accepts any text; gives nothing and says why in `problem` when it is malformed or nested too deeply.
std::optional<StoredValue> Parse(std::string_view text, std::string& problem);

}  // namespace hm::json
