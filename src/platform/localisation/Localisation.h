#pragma once

#include <fmt/core.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"

namespace hm {

class Node;
class Reader;

/// Turns terms into the player's language. Data names the languages (`language en: English`; the first is
/// the default) and holds the terms in any number of tables (`terms Doors: {NeedKey: {en: ..., ru: ...}}`).
namespace Localisation {

struct Language {
    std::string code;
    std::string name;  ///< In the language itself.
};

const std::vector<Language>& Languages();
const std::string& LanguageCode();
/// Raises `OnLanguageChanged` on a change. An unknown code changes nothing and gives false.
bool SetLanguageCode(std::string_view code);
Event<>& OnLanguageChanged();

bool HasTerm(std::string_view term);
/// The term in the current language. A missing term shows as itself and is logged once.
const std::string& Translate(std::string_view term);

/// Puts `values` in place of `{0}`, `{1}` and so on; anything else in braces stays as it is.
std::string Fill(std::string_view text, std::span<const std::string> values);

/// Translates `term` and fills its placeholders.
template <class... Values>
std::string Format(std::string_view term, const Values&... values) {
    const std::string texts[] = {fmt::format("{}", values)...};
    return Fill(Translate(term), texts);
}

}  // namespace Localisation

/// A field check: the text, or each text of the list, is empty or a term of the tables.
void IsTerm(Reader& reader, const Node& node);

}  // namespace hm
