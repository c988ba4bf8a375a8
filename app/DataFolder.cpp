#include "app/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace tollymere {

std::string DataFolderProblem(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path path(dir);
    if (fs::exists(path, ec) && !fs::is_directory(path, ec)) return "is a file, not a folder";
    fs::create_directories(path, ec);
    if (ec) return "cannot be created: " + ec.message();
    // A folder whose owner took away every write permission is read-only to the game even for a
    // user the system would let through.
    const auto perms = fs::status(path, ec).permissions();
    if (!ec && (perms & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) == fs::perms::none)
        return "is read-only";
    const std::string probe = (path / (".write-check-" + std::to_string(::getpid()))).string();
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return "cannot be written: " + std::string(std::strerror(errno));
    const bool wrote = ::write(fd, "ok", 2) == 2;
    const int writeErr = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!wrote) return "cannot be written: " + std::string(std::strerror(writeErr));
    return {};
}

}  // namespace tollymere
