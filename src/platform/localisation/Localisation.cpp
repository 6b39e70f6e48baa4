/*
 * Gathers languages and term tables into one shared Dictionary and answers lookups from it. The
 * dictionary takes its languages when it is made, each table adds its terms while it is read, and
 * the first lookup of a term asks for all tables. A term's texts lie in the order of the
 * languages, so the one index `current` picks both the language and the text.
 */
#include "platform/localisation/Localisation.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "platform/content/Library.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace hm {
namespace {

struct LanguageAsset final : Asset {
    std::string ownName;
};

void ReadValue(Reader& reader, const Node& node, LanguageAsset& language) {
    ReadValue(reader, node, language.ownName);
}

/// A brace in a text only ever opens a placeholder, a digit then a closing brace, as in "{0}".
void CheckPlaceholders(Reader& reader, const Node& text) {
    const std::string& written = text.Text();
    for (size_t at = written.find('{'); at != std::string::npos; at = written.find('{', at + 1)) {
        // For a brace at position 4, position 5 must be a digit and position 6 the closing brace.
        // The length is tested first, so a text that ends early is not read past its end.
        const bool closed = at + 2 < written.size() && written[at + 2] == '}' &&
                            std::isdigit(static_cast<unsigned char>(written[at + 1]));
        if (!closed) return reader.Error(text, "a '{' that opens no placeholder such as {0}");
    }
}

/// The languages and every term's text in each. The tables add themselves as they are read.
struct Dictionary {
    struct Term {
        Place place;
        std::vector<std::string> texts;  ///< In the order of `languages`.
    };

    // The languages must be known before a term is added, since Add stores one text for each of
    // them.
    Dictionary() {
        for (const LanguageAsset* language : AllAssets<LanguageAsset>()) {
            languages.push_back({language->Name(), language->ownName});
        }
    }

    void Add(Reader& reader, const NodeEntry& entry) {
        const auto& [name, texts] = entry;
        const Reader::InField inField(reader, name.Text());
        // An existing term is left as it is, so the error can name the place of the first
        // definition.
        const auto [term, isNew] = terms.try_emplace(name.Text(), Term{name.Where(), {}});
        if (!isNew)
            return reader.Error(name, fmt::format("already defined at {}", term->second.place.Text()));
        for (const Localisation::Language& language : languages) {
            const Node& text = texts[language.code];
            if (!text.IsScalar())
                reader.Error(name, fmt::format("missing from the language '{}'", language.code));
            const Reader::InField inLanguage(reader, language.code);
            CheckPlaceholders(reader, text);
            // The loop skips no language, which keeps `texts[i]` the text for `languages[i]`.
            term->second.texts.push_back(text.Text());
        }
        // The loop above looks only for known languages; this one finds codes that belong to none,
        // such as a misspelt one.
        for (const NodeEntry& text : texts.Entries()) {
            if (std::ranges::count(languages, text.key.Text(), &Localisation::Language::code) == 0) {
                reader.Error(text.key, fmt::format("unknown language '{}'", text.key.Text()));
            }
        }
    }

    std::vector<Localisation::Language> languages;
    std::map<std::string, Term, std::less<>> terms;
    std::set<std::string, std::less<>> missing;
    size_t current = 0;
    bool complete = false;
};

struct TermTable final : Asset {};

void ReadValue(Reader& reader, const Node& node, TermTable&) {
    reader.Expect(node.IsMap(), node, "a map of terms");
    for (const NodeEntry& entry : node.Entries()) Use<Dictionary>().Add(reader, entry);
}

Dictionary& WholeDictionary() {
    Dictionary& dictionary = Use<Dictionary>();
    // The flag is set before the tables are requested, so a lookup that arrives while they are
    // being read does not start the load again.
    if (!std::exchange(dictionary.complete, true)) AllAssets<TermTable>();
    return dictionary;
}

struct LanguageEvents {
    Event<> changed;
};

}  // namespace

HM_ASSET(LanguageAsset, "language");
HM_ASSET(TermTable, "terms");

const std::vector<Localisation::Language>& Localisation::Languages() {
    return Use<Dictionary>().languages;
}

const std::string& Localisation::LanguageCode() {
    static const std::string none;
    return Languages().empty() ? none : Languages()[Use<Dictionary>().current].code;
}

bool Localisation::SetLanguageCode(std::string_view code) {
    const auto language = std::ranges::find(Languages(), code, &Language::code);
    if (language == Languages().end()) return false;
    const size_t index = language - Languages().begin();
    // The exchange gives back the old index, so choosing the current language again raises
    // nothing. Listeners run with the new index in place and can translate at once.
    if (std::exchange(Use<Dictionary>().current, index) != index) OnLanguageChanged().Raise();
    return true;
}

Event<>& Localisation::OnLanguageChanged() {
    return Use<LanguageEvents>().changed;
}

bool Localisation::HasTerm(std::string_view term) {
    return WholeDictionary().terms.contains(term);
}

const std::string& Localisation::Translate(std::string_view term) {
    Dictionary& dictionary = WholeDictionary();
    const auto known = dictionary.terms.find(term);
    // Without languages a term has no texts, and indexing them would run out of range.
    if (known != dictionary.terms.end() && !dictionary.languages.empty())
        return known->second.texts[dictionary.current];
    // The set owns the name, and its elements do not move, so the returned reference outlives both
    // the argument and later insertions. `isNew` limits the warning to the first request.
    const auto [missing, isNew] = dictionary.missing.emplace(term);
    if (isNew && !term.empty()) log::Warning("The term '{}' has no translation", term);
    return *missing;
}

std::string Localisation::Fill(std::string_view text, std::span<const std::string> values) {
    std::string filled;
    for (size_t i = 0; i < text.size(); ++i) {
        // One digit means that only the first ten values can be reached. With the values "a" and
        // "b", "{1}-{2}" becomes "b-{2}", as there is no third value. Inserted text is not
        // searched for placeholders.
        const bool isPlaceholder = text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}' &&
                                   text[i + 1] >= '0' &&
                                   static_cast<size_t>(text[i + 1] - '0') < values.size();
        if (isPlaceholder) {
            filled += values[text[i + 1] - '0'];
            i += 2;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

void IsTerm(Reader& reader, const Node& node) {
    for (const Node& item : node.Items()) IsTerm(reader, item);
    // HasTerm asks for all the tables first, so it does not matter which of them holds the term.
    if (!node.Text().empty() && !Localisation::HasTerm(node.Text())) {
        reader.Error(node, fmt::format("unknown term '{}'", node.Text()));
    }
}

}  // namespace hm
