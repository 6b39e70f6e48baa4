/*
 * Turns a program's arguments into values for variables that the caller owns. `Switch`, `Folder`
 * and `Number` each store a closure that holds a reference to such a variable, and `Parse` finds
 * the closure by the option's name and runs it, so the variables must still be alive then. A
 * mistake ends the process instead of returning.
 */
#include "app/CommandLine.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "platform/core/Build.h"

namespace hm {

CommandLine::CommandLine(std::string programName, std::string usageText, std::string purposeText)
    : program(std::move(programName)), usage(std::move(usageText)), purpose(std::move(purposeText)) {}

void CommandLine::Switch(std::string name, std::string help, bool& value) {
    options.push_back(
        {std::move(name), "", std::move(help), [&value](const std::string&) { return value = true; }});
}

void CommandLine::Folder(std::string name, std::string help, std::filesystem::path& value) {
    options.push_back({std::move(name), "DIR", std::move(help), [&value](const std::string& text) {
                           value = text;
                           return !text.empty();
                       }});
}

void CommandLine::Number(std::string name, std::string help, int& value, int least) {
    options.push_back({std::move(name), "N", std::move(help), [&value, least](const std::string& text) {
                           const auto [end, error] =
                               std::from_chars(text.data(), text.data() + text.size(), value);
                           // `from_chars` stops at the first character that does not fit, so "12x"
                           // leaves `end` on the x and is refused; reaching the string's closing
                           // null means that all of it was read.
                           return error == std::errc() && *end == '\0' && value >= least;
                       }});
}

std::vector<std::string> CommandLine::Parse(int argc, char** argv, size_t least, size_t most) const {
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        // Acts as soon as it is reached, so a mistake further left is reported first.
        if (word == "--help") ShowHelp();
        if (word == "--version") {
            fmt::print("Hollowmere {}\n", BuildVersion());
            std::exit(0);
        }
        // In "-5" the first digit is at index 1, which makes it a plain argument; in "-x5" it is
        // at index 2, so the word is looked up as an option.
        const bool isNegativeNumber = word.find_first_of("0123456789") == 1;
        if (!word.starts_with("-") || isNegativeNumber) {
            rest.push_back(word);
            continue;
        }
        const auto option = std::ranges::find(options, word, &Option::name);
        if (option == options.end()) Refuse("unknown option " + word);
        // Steps on to the next word only for an option that takes a value; a switch is handed its
        // own name, which it ignores.
        if (!option->valueName.empty() && ++i == argc) Refuse(word + " needs a value");
        if (!option->take(argv[i])) Refuse(fmt::format("'{}' is not a value for {}", argv[i], word));
    }
    if (rest.size() < least) Refuse("an argument is missing");
    if (rest.size() > most) Refuse("unexpected argument " + rest[most]);
    return rest;
}

void CommandLine::Refuse(const std::string& why) const {
    fmt::print(stderr, "{0}: {1}; see {0} --help\n", program, why);
    std::exit(2);
}

void CommandLine::ShowHelp() const {
    fmt::print("Usage: {} {}\n{}\n\n", program, usage, purpose);
    for (const Option& option : options)
        fmt::print("  {:<16}{}\n", option.name + ' ' + option.valueName, option.help);
    fmt::print("  {:<16}Show the version.\n  {:<16}Show this help.\n", "--version", "--help");
    std::exit(0);
}

}  // namespace hm
