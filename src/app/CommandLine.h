#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace hm {

/// The options of one program, and its help text.
class CommandLine {
public:
    /// `usage` follows the program's name in the help.
    CommandLine(std::string program, std::string usage, std::string purpose);

    void Switch(std::string name, std::string help, bool& value);
    void Folder(std::string name, std::string help, std::filesystem::path& value);
    void Number(std::string name, std::string help, int& value, int least = 0);

    /// Returns the arguments that are not options. Ends the program after `--help` and `--version`, and with
    /// status 2 on a mistake, which includes having fewer than `least` or more than `most` such arguments.
    std::vector<std::string> Parse(int argc, char** argv, size_t least = 0, size_t most = 0) const;

private:
    struct Option {
        std::string name;
        std::string valueName;  ///< Empty for a switch.
        std::string help;
        std::function<bool(const std::string&)> take;
    };

    [[noreturn]] void Refuse(const std::string& why) const;
    [[noreturn]] void ShowHelp() const;

    std::string program;
    std::string usage;
    std::string purpose;
    std::vector<Option> options;
};

}  // namespace hm
