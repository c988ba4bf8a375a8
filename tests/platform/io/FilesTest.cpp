/*
 * Tests the file helpers on the real disk, in a temporary folder that is made for each test and
 * removed after it. A rewrite keeps the previous contents beside the file with ".bak" added, and
 * the fallback read turns to that copy when the file is missing or the caller's check refuses it.
 * Failures come back as false or an empty result, and the log is checked as part of that
 * behaviour, so it is cleared before a test counts or searches its lines.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/engine/Log.h"
#include "platform/io/Files.h"

using eng::Files;
namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the name it chose over the X's, so it needs a string it may change, and
        // root_ can be set only after the call.
        std::string pattern = (fs::temp_directory_path() / "tollymere-files-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        eng::Log::ClearRecent();
    }
    void TearDown() override { fs::remove_all(root_); }

    // Writes straight to the path with no backup, which lets a test plant torn contents. The
    // stream closes at the end of the statement, so the text is on disk before the next read.
    void Put(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

    fs::path root_;
};

TEST_F(FilesTest, WriteThenReadCreatesMissingFolders) {
    const fs::path file = root_ / "SaveGame" / "deeper" / "GameVars_1.txt";
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    ASSERT_TRUE(Files::WriteAtomic(file, std::string("a\0b\n", 4)));
    EXPECT_EQ(Files::ReadText(file), std::string("a\0b\n", 4));
    EXPECT_FALSE(Files::Exists(Files::BackupPath(file)));  // nothing to keep the first time
    // The file is alone in its folder, so the write left no temporary file behind.
    EXPECT_EQ(Files::ListFolder(file.parent_path()), std::vector<fs::path>{file});
}

TEST_F(FilesTest, RewritingKeepsThePreviousFileAsBackup) {
    const fs::path file = root_ / "save.txt";
    ASSERT_TRUE(Files::WriteAtomic(file, "one"));
    ASSERT_TRUE(Files::WriteAtomic(file, "two"));
    ASSERT_TRUE(Files::WriteAtomic(file, "three"));
    EXPECT_EQ(Files::ReadText(file), "three");
    // Only one earlier version is kept: the third write replaced "one" with "two".
    EXPECT_EQ(Files::ReadText(root_ / "save.txt.bak"), "two");
    EXPECT_EQ(Files::ListFolder(root_), (std::vector<fs::path>{root_ / "save.txt", root_ / "save.txt.bak"}));
}

TEST_F(FilesTest, FallbackReadPicksTheFirstUsableCopy) {
    struct Case {
        // No value means the file is not created at all, which the log tells apart from an empty
        // file.
        std::optional<std::string> file, backup;
        std::optional<std::string> expected;
        Files::Source source;
        const char* logged;
    };
    const Case cases[] = {
        {"{good}", "{old}", "{good}", Files::Source::File, "loaded"},
        {"{bro", "{old}", "{old}", Files::Source::Backup, "is not usable; loaded the backup"},
        {"", "{old}", "{old}", Files::Source::Backup, "is not usable; loaded the backup"},
        {std::nullopt, "{old}", "{old}", Files::Source::Backup, "is missing; loaded the backup"},
        {"{bro", "{also bro", std::nullopt, {}, "nor its backup is usable"},
        {std::nullopt, std::nullopt, std::nullopt, {}, "no backup yet"},
    };
    // Stands in for a caller's check that a save is whole. The test for empty comes first because
    // back() must not be called on an empty string.
    const auto complete = [](const std::string& text) { return !text.empty() && text.back() == '}'; };
    int n = 0;
    for (const auto& c : cases) {
        // A new name per case, so a file or backup from an earlier case is not picked up.
        const fs::path file = root_ / ("case" + std::to_string(n++));
        if (c.file) Put(file, *c.file);
        if (c.backup) Put(Files::BackupPath(file), *c.backup);
        eng::Log::ClearRecent();
        const auto loaded = Files::ReadWithFallback(file, complete);
        SCOPED_TRACE(file.filename().string());
        ASSERT_EQ(loaded.has_value(), c.expected.has_value());
        if (loaded) {
            EXPECT_EQ(loaded->text, *c.expected);
            EXPECT_EQ(loaded->source, c.source);
        }
        // One line per read, even when both copies were tried and refused.
        EXPECT_EQ(eng::Log::Recent().size(), 1u);
        EXPECT_TRUE(eng::Log::Contains(c.logged));
    }
}

TEST_F(FilesTest, AtomicWriteThenCorruptFileFallsBackToThePreviousSave) {
    const fs::path file = root_ / "save.txt";
    ASSERT_TRUE(Files::WriteAtomic(file, "{first}"));
    ASSERT_TRUE(Files::WriteAtomic(file, "{second}"));
    // Only the file itself is overwritten. The backup still holds what was there before "{second}"
    // was written, so that is the text that comes back.
    Put(file, "{sec");  // torn by something outside our writer
    auto loaded = Files::ReadWithFallback(file, [](const std::string& t) { return !t.empty() && t.back() == '}'; });
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->text, "{first}");
    EXPECT_EQ(loaded->source, Files::Source::Backup);

    fs::remove(file);
    // Without a check the contents are not judged; here the missing file alone leads to the
    // backup, which the earlier fallback read left in place.
    loaded = Files::ReadWithFallback(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->text, "{first}");
}

TEST_F(FilesTest, FailuresComeBackAsResults) {
    Put(root_ / "plain", "x");
    // "plain" is a regular file, so no folder can be made at that path and nothing can be written
    // below it.
    EXPECT_FALSE(Files::WriteAtomic(root_ / "plain" / "under-a-file.txt", "x"));
    EXPECT_FALSE(Files::CreateDirectories(root_ / "plain" / "folder"));
    EXPECT_TRUE(eng::Log::Contains("could not create the folder"));

    eng::Log::ClearRecent();
    EXPECT_EQ(Files::ReadText(root_ / "missing"), std::nullopt);
    EXPECT_TRUE(eng::Log::Recent().empty());  // a missing file is normal, not worth a line
    // Unlike a missing file, a folder at the path does get a log line.
    EXPECT_EQ(Files::ReadText(root_), std::nullopt);
    EXPECT_TRUE(eng::Log::Contains("is not a readable file"));
    EXPECT_TRUE(Files::ListFolder(root_ / "missing").empty());
}

TEST_F(FilesTest, DeleteRemovesFilesAndWholeFolders) {
    const fs::path folder = root_ / "CachedDownloads";
    ASSERT_TRUE(Files::CreateDirectories(folder / "inner"));
    Put(folder / "inner" / "a.png", "png");
    Put(root_ / "b.txt", "b");
    EXPECT_TRUE(Files::Delete(root_ / "b.txt"));
    EXPECT_TRUE(Files::Delete(folder));
    // Deleting what is not there succeeds, since the path is already free.
    EXPECT_TRUE(Files::Delete(root_ / "never-was"));
    EXPECT_FALSE(Files::Exists(folder));
    EXPECT_TRUE(Files::ListFolder(root_).empty());
}

}  // namespace

TEST_F(FilesTest, OnlyRegularFilesAreRead) {
    const fs::path fifo = root_ / "GameVars_1.txt";
    // The pipe carries the name of a save file, so it has to be refused for its type, not its
    // name.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // With no writer at the other end a blocking open would wait for ever.
    EXPECT_EQ(Files::ReadText(fifo), std::nullopt);
    EXPECT_EQ(Files::ReadText(root_), std::nullopt);
    // This device never reaches an end, so it too has to be refused before its contents are read.
    EXPECT_EQ(Files::ReadText("/dev/zero"), std::nullopt);
    EXPECT_TRUE(eng::Log::Contains("is not a readable file"));
    EXPECT_FALSE(Files::IsRegularFile(fifo));
    Put(root_ / "plain", "x");
    EXPECT_TRUE(Files::IsRegularFile(root_ / "plain"));
}

TEST_F(FilesTest, AFileLongerThanTheLimitIsNotRead) {
    const fs::path file = root_ / "big";
    Put(file, "12345");
    // The limit itself is allowed: 5 bytes pass a limit of 5. With 4 the whole read is refused
    // rather than cut short.
    EXPECT_EQ(Files::ReadText(file, 5), "12345");
    EXPECT_EQ(Files::ReadText(file, 4), std::nullopt);
    EXPECT_TRUE(eng::Log::Contains("is larger than 4 bytes"));
}
