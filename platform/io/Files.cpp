/*
 * Reads, replaces, backs up, renames, lists and deletes files through POSIX descriptors and
 * std::filesystem, reporting failures as results and log lines. A write goes through a temporary
 * file that is synced before it is renamed over the target, with the old contents optionally kept
 * under a backup name. Reading with fallback tries the same two names in turn, so BackupPath ties
 * both sides together. The helpers keep no state between calls; what they share is on disk.
 */
#include "platform/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/engine/Log.h"
#include "platform/io/DateTime.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

std::string Describe(int error) { return std::generic_category().message(error); }

// Owns one descriptor and closes it on scope exit, so early returns need no cleanup. Copying is
// disabled because two owners would close the same number twice.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closing can report a late write error, so writers close explicitly and check.
    bool Close() {
        // Cleared before closing, whatever the result, so the destructor can't close the number
        // again after the system has given it to another file.
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// write may accept only part of the text: if 4 of 10 bytes go out, the view shrinks to the other 6
// and the loop goes on. An interrupted call is repeated; after any other failure errno still tells
// the caller why.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// A rename changes the folder, not the file, so it takes an fsync on the folder to make it
// durable. A bare file name has an empty parent path, which stands for the current folder.
bool SyncFolder(const fs::path& folder) {
    FileHandle dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dir.valid() && ::fsync(dir.get()) == 0;
}

// Appends to the whole name rather than replacing the extension: "a.json" with ".tmp" gives
// "a.json.tmp", in the same folder.
fs::path WithSuffix(const fs::path& file, const char* suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// Writes and syncs the temporary file; false (logged) on any failure, with nothing left behind.
bool WriteTemporary(const fs::path& temporary, std::string_view text) {
    FileHandle out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!out.valid()) {
        const int error = errno;
        Log::Error("Files: could not create " + temporary.string() + ": " + Describe(error));
        return false;
    }
    // The chain stops at the first step that fails, so errno below still belongs to the step named
    // here.
    const char* step = nullptr;
    if (!WriteAll(out.get(), text)) {
        step = "write";
    } else if (::fsync(out.get()) != 0) {
        step = "sync";
    } else if (!out.Close()) {
        step = "close";
    }
    if (!step) return true;
    // Copied first, since building the message, logging and removing the file may all change
    // errno.
    const int error = errno;
    Log::Error(std::string("Files: could not ") + step + " " + temporary.string() + ": " + Describe(error));
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return false;
}

// A hard link keeps the file in place the whole time; a copy is the fallback where links don't work.
void KeepBackup(const fs::path& file) {
    // With no regular file to keep, as on a first save, an existing backup is left alone. Failing
    // to keep a backup is only logged and doesn't stop the write.
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return;
    const fs::path backup = Files::BackupPath(file);
    // A hard link can't be created over an existing name, so the old backup has to go first.
    fs::remove(backup, ec);
    // Both names now share the same contents. The later rename gives the main name to the new
    // file, and the backup name still holds the old one; this works only because the file is never
    // rewritten in place.
    fs::create_hard_link(file, backup, ec);
    if (!ec) return;
    fs::copy_file(file, backup, fs::copy_options::overwrite_existing, ec);
    if (ec) Log::Warning("Files: could not keep " + backup.string() + ": " + ec.message());
}

}  // namespace

std::optional<std::string> Files::ReadText(const fs::path& file, size_t maxBytes) {
    // Non-blocking, so that a FIFO or a device in the file's place can't hold the open for ever;
    // anything but a regular file is refused before a byte is read.
    FileHandle in(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!in.valid()) {
        const int error = errno;
        if (error != ENOENT) Log::Warning("Files: could not open " + file.string() + ": " + Describe(error));
        return std::nullopt;
    }
    struct stat info {};
    // Asks the open descriptor, not the path, so the answer is about the very file that will be
    // read.
    if (::fstat(in.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        Log::Warning("Files: " + file.string() + " is not a readable file");
        return std::nullopt;
    }
    try {
        if (static_cast<uint64_t>(info.st_size) > maxBytes) {
            Log::Warning("Files: " + file.string() + " is larger than " + std::to_string(maxBytes) +
                         " bytes; not read");
            return std::nullopt;
        }
        std::string text;
        // The size is only a hint for the allocation; the loop reads until end of file. An
        // allocation failure ends up in the catch below.
        text.reserve(static_cast<size_t>(info.st_size));
        char buffer[64 * 1024];
        for (;;) {
            const ssize_t got = ::read(in.get(), buffer, sizeof buffer);
            if (got == 0) break;
            if (got < 0) {
                const int error = errno;
                if (error == EINTR) continue;
                Log::Warning("Files: could not read " + file.string() + ": " + Describe(error));
                return std::nullopt;
            }
            // text never exceeds maxBytes, so the subtraction can't wrap. With a limit of 100 and
            // 90 bytes held, a read of 20 is more than the 10 left and is refused.
            if (static_cast<size_t>(got) > maxBytes - text.size()) {  // grew while being read
                Log::Warning("Files: " + file.string() + " is larger than " + std::to_string(maxBytes) +
                             " bytes; not read");
                return std::nullopt;
            }
            text.append(buffer, static_cast<size_t>(got));
        }
        return text;
    } catch (const std::exception& e) {
        Log::Warning("Files: could not read " + file.string() + ": " + e.what());
        return std::nullopt;
    }
}

bool Files::WriteAtomic(const fs::path& file, std::string_view text, bool keepBackup) {
    try {
        const fs::path folder = file.parent_path();
        if (!folder.empty() && !CreateDirectories(folder)) return false;
        const fs::path temporary = WithSuffix(file, ".tmp");
        if (!WriteTemporary(temporary, text)) return false;
        // Done after the temporary is complete, so a failed write leaves the old backup untouched,
        // and before the rename, which takes the old contents off the main name.
        if (keepBackup) KeepBackup(file);
        std::error_code ec;
        fs::rename(temporary, file, ec);
        if (ec) {
            Log::Error("Files: could not put " + file.string() + " in place: " + ec.message());
            fs::remove(temporary, ec);
            return false;
        }
        // Without this the rename itself may not survive a power cut.
        if (!SyncFolder(folder)) Log::Warning("Files: could not sync the folder of " + file.string());
        return true;
    } catch (const std::exception& e) {
        Log::Error("Files: could not write " + file.string() + ": " + e.what());
        return false;
    }
}

std::optional<Files::Loaded> Files::ReadWithFallback(const fs::path& file, const Check& usable) {
    // A caller's check replaces the test for empty text, so it has to refuse empty text itself if
    // that isn't acceptable.
    auto accept = [&usable](const std::optional<std::string>& text) {
        return text && (usable ? usable(*text) : !text->empty());
    };
    auto text = ReadText(file);
    if (accept(text)) {
        Log::Info("Files: loaded " + file.string());
        return Loaded{std::move(*text), Source::File};
    }
    // ReadText gives nothing for both a missing and an unreadable file; this tells them apart for
    // the log messages.
    const bool fileExisted = text.has_value() || Exists(file);
    const fs::path backup = BackupPath(file);
    auto backupText = ReadText(backup);
    if (accept(backupText)) {
        Log::Warning("Files: " + file.string() + (fileExisted ? " is not usable" : " is missing") +
                     "; loaded the backup " + backup.string());
        return Loaded{std::move(*backupText), Source::Backup};
    }
    if (!fileExisted && !Exists(backup)) {
        Log::Info("Files: no " + file.string() + " and no backup yet");
    } else {
        Log::Warning("Files: neither " + file.string() + " nor its backup is usable");
    }
    return std::nullopt;
}

fs::path Files::BackupPath(const fs::path& file) { return WithSuffix(file, ".bak"); }

fs::path Files::StampedName(const fs::path& file, std::string_view tag) {
    const DateTime now = DateTime::UtcNow();
    char stamp[32];
    // Zero-padded from the largest unit down, so names sort by time: 2024-03-05 07:08:09 UTC gives
    // "20240305-070809".
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second());
    const std::string base = file.string() + std::string(tag) + stamp;
    fs::path target = base;
    std::error_code ec;
    // The link itself is looked at, not its target, so a dangling link also counts as a taken
    // name.
    for (int n = 2; fs::symlink_status(target, ec).type() != fs::file_type::not_found; ++n)
        target = base + "-" + std::to_string(n);
    return target;
}

std::optional<fs::path> Files::MoveAside(const fs::path& file, std::string_view tag) {
    const fs::path target = StampedName(file, tag);
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) {
        Log::Error("Files: could not move " + file.string() + " aside: " + ec.message());
        return std::nullopt;
    }
    return target;
}

bool Files::CreateDirectories(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The outcome is judged by whether the folder is there, so one that already existed counts as
    // success.
    if (fs::is_directory(folder, ec)) return true;
    Log::Warning("Files: could not create the folder " + folder.string() + (ec ? ": " + ec.message() : ""));
    return false;
}

bool Files::IsRegularFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// Follows links, so a dangling link counts as missing; so does a path whose status can't be read.
bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::Delete(const fs::path& path) {
    std::error_code ec;
    fs::remove_all(path, ec);
    if (ec) Log::Warning("Files: could not delete " + path.string() + ": " + ec.message());
    // Looks at the path again instead of trusting the removal's result, so deleting something
    // already missing succeeds, while a link left behind counts as a failure.
    return fs::symlink_status(path, ec).type() == fs::file_type::not_found;
}

std::vector<fs::path> Files::ListFolder(const fs::path& folder) {
    std::vector<fs::path> entries;
    std::error_code ec;
    // An error ends the loop and keeps the entries gathered so far. A missing folder is not
    // logged.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) entries.push_back(it->path());
    if (ec && ec != std::errc::no_such_file_or_directory) {
        Log::Warning("Files: could not list " + folder.string() + ": " + ec.message());
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(entries.begin(), entries.end());
    return entries;
}

}  // namespace eng
