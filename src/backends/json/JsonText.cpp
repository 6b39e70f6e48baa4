/*
 * Writes stored values as JSON text and reads them back. Writing visits a value with a writer that
 * calls Append again for each element of a list or record, so text grows in one string. Reading
 * lets the JSON library report events to a builder, which keeps the containers still open on a
 * stack and hands each to its parent when it closes. Both directions must agree on how real
 * numbers and bytes are told apart from whole numbers and records.
 */
#include "backends/json/JsonText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/store/Base64.h"

namespace hm::json {
namespace {

// Writer and Builder share this name; with another one, bytes already stored would be read back as
// plain records.
constexpr std::string_view kBytesMember = "$bytes";
/// Copying, comparing and freeing a value recurse, so its depth must be bounded before it is built.
constexpr std::size_t kDeepestNesting = 64;

/// Writes straight into the text: building a document first would cost more than the write to storage.
struct Writer {
    std::string& text;

    void operator()(std::monostate) const { text += "null"; }
    void operator()(bool flag) const { text += flag ? "true" : "false"; }
    void operator()(std::int64_t whole) const { Digits(whole); }
    void operator()(const std::string& value) const { AppendString(text, value); }

    void operator()(double real) const {
        // JSON has no form for infinity or NaN, so these are written as null and come back as
        // null.
        if (!std::isfinite(real)) return (*this)(std::monostate());
        const std::size_t start = text.size();
        Digits(real);
        // The shortest form of 3.0 is "3", which would be read back as a whole number, so it
        // becomes "3.0"; "1e+30" has its exponent and stays. The search begins at `start` because
        // earlier text may hold a point of its own.
        if (std::none_of(text.begin() + start, text.end(), [](char c) { return c == '.' || c == 'e'; })) {
            text += ".0";
        }
    }

    void operator()(const Bytes& bytes) const {
        text.append("{\"").append(kBytesMember).append("\":\"").append(ToBase64(bytes)).append("\"}");
    }

    void operator()(const StoredList& list) const {
        text += '[';
        for (const StoredValue& element : list) {
            // Comparing addresses finds the first element, the one without a comma before it.
            if (&element != list.data()) text += ',';
            Append(text, element);
        }
        text += ']';
    }

    void operator()(const StoredRecord& record) const {
        text += '{';
        for (const StoredField& field : record) {
            if (&field != record.data()) text += ',';
            AppendString(text, field.name);
            text += ':';
            Append(text, field.value);
        }
        text += '}';
    }

    void Digits(auto number) const {
        // Room enough for the longest results: 20 characters for a whole number and 24 for a real
        // one, so the conversion cannot run out of space.
        char digits[32];
        text.append(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr);
    }
};

// Receives the parser's events in text order. An event that returns false ends the parse, and
// `problem` then says why.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit Builder(std::string& problem) : problem(problem) {}

    // Moves the value out, so it is good for one call, after the parse has succeeded.
    StoredValue TakeResult() { return std::move(result); }

    bool null() override { return Add(std::monostate()); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(std::int64_t whole) override { return Add(whole); }
    bool number_float(double real, const std::string&) override { return Add(real); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return Add(std::monostate()); }
    bool start_object(std::size_t) override { return Open(StoredRecord()); }
    bool start_array(std::size_t) override { return Open(StoredList()); }
    bool end_array() override { return Add(Close()); }

    // The library reports whole numbers without a minus sign here. Up to 9223372036854775807 they
    // stay whole; 9223372036854775808 no longer fits and becomes a real number.
    bool number_unsigned(std::uint64_t whole) override {
        return std::in_range<std::int64_t>(whole) ? Add(static_cast<std::int64_t>(whole))
                                                  : Add(static_cast<double>(whole));
    }

    bool key(std::string& name) override {
        // The field starts with a default value, and the next Add fills it in. A repeated name
        // adds a second field instead of replacing the first.
        std::get<StoredRecord>(open.back()).push_back({std::move(name)});
        return true;
    }

    bool end_object() override {
        StoredValue::Content content = Close();
        const auto& record = std::get<StoredRecord>(content);
        if (record.size() == 1 && record[0].name == kBytesMember) {
            const auto* text = record[0].value.As<std::string>();
            // If the text is not valid base64, or the member is not a string, the object stays an
            // ordinary record.
            if (auto bytes = text ? FromBase64(*text) : std::nullopt) return Add(std::move(*bytes));
        }
        return Add(std::move(content));
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
        problem = "malformed at byte " + std::to_string(position);
        return false;
    }

private:
    // Puts a finished value where it belongs: with nothing open it is the result, in a list it
    // goes to the end, and in a record it becomes the value of the field that key() added last.
    bool Add(StoredValue::Content content) {
        StoredValue value(std::move(content));
        if (open.empty()) {
            result = std::move(value);
        } else if (auto* list = std::get_if<StoredList>(&open.back())) {
            list->push_back(std::move(value));
        } else {
            std::get<StoredRecord>(open.back()).back().value = std::move(value);
        }
        return true;
    }

    bool Open(StoredValue::Content container) {
        // With 64 containers open, the 65th is refused before it is built.
        if (open.size() == kDeepestNesting) {
            problem = "nested too deeply";
            return false;
        }
        open.push_back(std::move(container));
        return true;
    }

    // Takes the innermost container off the stack. This has to happen before Add, which would
    // otherwise put the container into itself and not into its parent.
    StoredValue::Content Close() {
        StoredValue::Content container = std::move(open.back());
        open.pop_back();
        return container;
    }

    std::string& problem;
    std::vector<StoredValue::Content> open;
    StoredValue result;
};

}  // namespace

void Append(std::string& text, const StoredValue& value) {
    std::visit(Writer{text}, value.Get());
}

void AppendString(std::string& text, std::string_view value) {
    // Printable ASCII without quotes or backslashes needs no escaping and is copied as it is, as
    // is an empty string. Control characters and bytes from 0x80 up take the slower way through
    // the library.
    const auto isPlain = [](unsigned char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::all_of(value.begin(), value.end(), isPlain)) {
        text += '"';
        text += value;
        text += '"';
    } else {
        // Broken UTF-8 is replaced, or one bad string would make the whole file unreadable.
        text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

// The whole text must be one JSON value; anything but white space after it counts as malformed.
// `problem` is left alone on success.
std::optional<StoredValue> Parse(std::string_view text, std::string& problem) {
    Builder builder(problem);
    if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
    return builder.TakeResult();
}

}  // namespace hm::json
