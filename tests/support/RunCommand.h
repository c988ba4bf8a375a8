#pragma once
#include <string>

// A shell command's exit code (-1 when it did not exit normally) and its output, stderr included.
struct CommandResult {
    int code = -1;
    std::string out;
};
CommandResult RunCommand(const std::string& command);
// The game's binary with these arguments.
CommandResult RunTollymere(const std::string& args);
