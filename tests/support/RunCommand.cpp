/*
 * Runs a shell command, merging stderr into the captured output, and returns the text with the
 * exit code.
 */
#include "tests/support/RunCommand.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

CommandResult RunCommand(const std::string& command) {
    CommandResult r;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return r;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p)) r.out += buf.data();
    // pclose waits for the command to end and yields its wait status.
    const int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

CommandResult RunTollymere(const std::string& args) { return RunCommand(std::string(TOLLYMERE_BINARY) + " " + args); }
