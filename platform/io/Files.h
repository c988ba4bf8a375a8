#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Small file helpers. None of them throws; failures come back as results and, where they are
// worth knowing about, one log line.
class Files {
public:
    // The whole file, or nothing when it is missing (silently) or can't be read (logged). Only a
    // regular file is read: a folder, FIFO or device is refused without waiting on it. A file
    // longer than maxBytes is refused too (logged), without reading past the limit.
    static std::optional<std::string> ReadText(const std::filesystem::path& file, size_t maxBytes = SIZE_MAX);

    // Replaces the file so that a crash at any moment leaves either the old or the new contents
    // in place: the text goes to "<name>.tmp" in the same folder and is synced, the previous file
    // is kept as "<name>.bak", the temporary is renamed over the file and the folder is synced.
    // Missing folders are created. False (logged) when the new contents could not be put in place.
    // Without keepBackup no "<name>.bak" is kept (caches, whose files can be fetched again).
    static bool WriteAtomic(const std::filesystem::path& file, std::string_view text, bool keepBackup = true);

    enum class Source { File, Backup };
    struct Loaded {
        std::string text;
        Source source = Source::File;
    };
    using Check = std::function<bool(const std::string& text)>;
    // The file if it reads and passes the check, else its backup if that does; nothing when
    // neither does. The default check refuses empty text. Logs which one it used.
    static std::optional<Loaded> ReadWithFallback(const std::filesystem::path& file, const Check& usable = {});

    static std::filesystem::path BackupPath(const std::filesystem::path& file);

    // "<file><tag><UTC time as YYYYMMDD-HHMMSS>", with "-2", "-3", ... added while that name is
    // taken: where a damaged or replaced file is kept for whoever wants to look at it.
    static std::filesystem::path StampedName(const std::filesystem::path& file, std::string_view tag);
    // Renames whatever is at the path to StampedName(file, tag). The new path, or nothing (logged).
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string_view tag);

    // True when the folder exists afterwards.
    static bool CreateDirectories(const std::filesystem::path& folder);
    static bool Exists(const std::filesystem::path& path);
    // True for a regular file (or a link to one): not a folder, FIFO or device.
    static bool IsRegularFile(const std::filesystem::path& path);
    // Removes a file, or a folder with everything in it. True when nothing is left at the path.
    static bool Delete(const std::filesystem::path& path);
    // The folder's entries, sorted by name; empty when the folder is missing or unreadable.
    static std::vector<std::filesystem::path> ListFolder(const std::filesystem::path& folder);
};

}  // namespace eng
