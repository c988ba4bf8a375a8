// The data folder is checked before any screen: one that can't keep the player's progress stops the
// game with one line naming it, instead of playing on with nothing kept.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/RunCommand.h"

namespace {
namespace fs = std::filesystem;

// Gives each test an empty folder of its own, named after the process id and the running test. The
// "data" folder under it is left for the test to make, or for the game.
class DataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tollymere-datafolder-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        // Entries can't be deleted from a folder without write permission, so it is given back
        // first. The error code takes the failure when a test made no "data" folder; the throwing
        // form would end the clean-up there.
        fs::permissions(dir / "data", fs::perms::owner_all, ec);
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

// Counts line ends, not pieces of text: "a\n" gives 1, and "a" without its line end gives 0.
int Lines(const std::string& s) {
    int n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

TEST_F(DataFolder, AFileOrAReadOnlyFolderStopsWithOneLineNamingIt) {
    const fs::path data = dir / "data";
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; each gets
        // the path to set up as its argument.
        void (*make)(const fs::path&);
        const char* reason;
    } cases[] = {
        {"a file", [](const fs::path& p) { std::ofstream(p) << "not a folder"; }, "is a file, not a folder"},
        {"a read-only folder",
         [](const fs::path& p) {
             fs::create_directories(p);
             // Read and execute let the folder be listed and entered, while creating a file in it
             // needs the missing write permission.
             fs::permissions(p, fs::perms::owner_read | fs::perms::owner_exec);
         },
         "is read-only"},
    };
    // The read-only folder has to stay the last case: the emptiness check after the loop looks at
    // what the final round left behind.
    for (auto& c : cases) {
        std::error_code ec;
        // Undoes a read-only folder from an earlier round before deleting it. In the first round
        // there is nothing at this path, and the error code absorbs that.
        fs::permissions(data, fs::perms::owner_all, ec);
        fs::remove_all(data);
        c.make(data);
        for (const char* command : {"play", "run --frames 3"}) {
            auto r = RunTollymere("--data-dir " + data.string() + " " + std::string(command) + " < /dev/null");
            EXPECT_EQ(r.code, 2) << c.name << ": " << command << "\n" << r.out;
            EXPECT_EQ(r.out, "tollymere: the data folder " + data.string() + " " + c.reason + "\n") << c.name;
            EXPECT_EQ(Lines(r.out), 1) << r.out;
        }
    }
    // Nothing was written into the read-only folder.
    EXPECT_TRUE(fs::is_empty(data));
}

TEST_F(DataFolder, AMissingFolderIsCreatedAndKept) {
    // Two levels are missing here, "new" and "data", so creating only the last one would not be
    // enough.
    const fs::path data = dir / "new" / "data";
    auto r = RunTollymere("--data-dir " + data.string() + " run --frames 3");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(fs::exists(data / "local-backend" / "backend.db"));
}

}  // namespace
