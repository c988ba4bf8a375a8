/*
 * Starts the real game binary as a child process on a data folder damaged in one known way, then
 * judges it by its exit code, its printed output and the files it leaves. The first test damages
 * the save and starts from an otherwise empty folder per case. The second needs a played account
 * first: it takes copies of the healthy store and device id, and puts them back before each case
 * so that one case's damage can't reach the next.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/state/SaveState_GameVars.h"
#include "platform/io/Files.h"
#include "platform/services/backend/Database.h"

#include "tests/support/RunCommand.h"
#include "tests/support/RunData.h"

// Whole starts of the game on data folders an unlucky player or an attacker could leave behind.
// Every run is bounded by `timeout`, so a hang fails the test instead of holding the suite.

namespace {

namespace fs = std::filesystem;

class BadInputRun : public ::testing::Test {
protected:
    // The process id and the test's name make the folder unique, so tests running at the same time
    // in separate processes don't share one.
    void SetUp() override {
        root = fs::temp_directory_path() / ("tollymere-bad-input-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so leftovers under the same name go first.
        fs::remove_all(root);
        data = root / "data";
        save = data / "SaveGame" / "GameVars_1.txt";
        store = data / "local-backend" / "backend.db";
    }
    // The read-only case can leave the store without write permission, so its permissions are
    // restored before the tree is removed. The error code takes the failure when there is no
    // store.
    void TearDown() override {
        std::error_code ec;
        fs::permissions(store, fs::perms::owner_all, ec);
        fs::remove_all(root);
    }

    CommandResult Start(const std::string& args) {
        return RunCommand("timeout 60 " + std::string(TOLLYMERE_BINARY) + " --data-dir " + data.string() + " " + args);
    }
    // Scripts live beside the data folder, not in it, so wiping the data between cases leaves them
    // alone and the game doesn't find them among its own files.
    CommandResult Script(const std::string& name, const std::string& steps) {
        return Start("run --script " + WriteScript(root / "scripts", name, steps));
    }
    // A first run that makes the account and reaches the hub, then quits.
    void FirstRun() {
        const auto first = Script("first.txt",
                                  "wait 3\nclick \"Log In\"\nwait 3\nclick \"Continue\"\nwait 3\n"
                                  "expect-scene scene_mainhub_first_time\n");
        ASSERT_NE(first.out.find("steps passed"), std::string::npos) << first.out;
    }
    static std::optional<std::string> Bytes(const fs::path& file) { return eng::Files::ReadText(file); }

    fs::path root, data, save, store;
};

}  // namespace

TEST_F(BadInputRun, ASaveThatIsNotAReadableFileIsKeptAsideAndTheGameStarts) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> plant;
    };
    // The nested text is well-formed, with 100000 opening brackets matched by as many closing
    // ones, so only its depth is hard on a parser. Opening a FIFO for reading normally blocks
    // until a writer appears, and none does here: a start that simply read it would sit there
    // until the timeout.
    const Case cases[] = {
        {"deep nesting",
         [](const fs::path& f) {
             std::ofstream(f, std::ios::binary)
                 << "{\"a\":" << std::string(100000, '[') << std::string(100000, ']') << ",\"b\":0}";
         }},
        {"a FIFO", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Wiping the data also removes the copy kept by the previous case, which the count of
        // exactly one below depends on.
        fs::remove_all(data);
        fs::create_directories(save.parent_path());
        c.plant(save);
        const auto run = Start("run --frames 10");
        EXPECT_EQ(run.code, 0) << run.out;  // timeout answers 124, a crash a signal
        EXPECT_NE(run.out.find("ran 10 frames"), std::string::npos) << run.out;
        int kept = 0;
        // rfind with position 0 can match only at the start of the name, so this is a prefix test;
        // its true or false adds 1 or 0.
        for (const auto& p : eng::Files::ListFolder(save.parent_path()))
            kept += p.filename().string().rfind("GameVars_1.txt.bad-", 0) == 0;
        EXPECT_EQ(kept, 1);
        SaveState_GameVars state;
        EXPECT_TRUE(ReadSaveFile(data, state)) << "the quit wrote a good save again";
    }
}

TEST_F(BadInputRun, ABrokenStoreStopsTheStartOrIsKeptAsideAndTheSaveStaysAsItWas) {
    FirstRun();
    // Two more starts so that the save and its backup both hold the account's game.
    ASSERT_NE(Start("run --frames 5").out.find("ran 5 frames"), std::string::npos);
    const auto goodStore = Bytes(store);
    const auto device = Bytes(data / "local-device" / "device-id");
    ASSERT_TRUE(device);
    // All of these must have been read: the copies are dereferenced later, and two missing values
    // would compare equal and prove nothing.
    ASSERT_TRUE(goodStore && Bytes(save) && Bytes(eng::Files::BackupPath(save)));
    struct Case {
        const char* what;
        // What plant returns is kept until the run has ended. Only the locked case needs that; the
        // others change files and return null.
        std::function<std::shared_ptr<void>()> plant;
        int code;          // 2: stopped with one line
        const char* said;  // on the terminal
    };
    const Case cases[] = {
        {"garbage",
         [&] {
             std::ofstream(store, std::ios::binary | std::ios::trunc) << std::string(4096, '#');
             return nullptr;
         },
         0, "is kept as backend.db.bad-"},
        {"empty",
         [&] {
             std::ofstream(store, std::ios::binary | std::ios::trunc);
             return nullptr;
         },
         0, "was empty; it is kept as backend.db.bad-"},
        {"read-only",
         [&] {
             fs::permissions(store, fs::perms::owner_read);
             return nullptr;
         },
         2, "is read-only"},
        {"locked",
         [&] {
             // The transaction is never ended here, so the connection must outlive this lambda for
             // the lock to stand during the run. The shared pointer to void still destroys it as a
             // Database.
             auto other = std::make_shared<svc::backend::Database>();
             EXPECT_TRUE(other->Open(store.string()));
             other->Exec("BEGIN EXCLUSIVE");
             return std::shared_ptr<void>(other);
         },
         2, "database is locked"},
        {"a folder",
         [&] {
             // The file has to go first, since a directory can't be made where a file of that name
             // exists.
             fs::remove(store);
             fs::create_directories(store / "x");
             return nullptr;
         },
         2, "is not a file"},
        {"a device id the game did not write",
         [&] {
             std::ofstream(data / "local-device" / "device-id", std::ios::binary | std::ios::trunc) << "someone else\n";
             return nullptr;
         },
         2, "is not one this game wrote"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ec;
        // The previous case may have left the store read-only or as a folder, so permissions come
        // back first and the removal is recursive. The loop below clears whatever else lies beside
        // it, such as a kept bad copy.
        fs::permissions(store, fs::perms::owner_all, ec);
        fs::remove_all(store, ec);
        for (const auto& p : eng::Files::ListFolder(store.parent_path())) fs::remove_all(p, ec);
        std::ofstream(store, std::ios::binary) << *goodStore;
        std::ofstream(data / "local-device" / "device-id", std::ios::binary | std::ios::trunc) << *device;
        const auto saveBefore = Bytes(save);
        const auto backupBefore = Bytes(eng::Files::BackupPath(save));
        auto holder = c.plant();
        // A player who then logs in as asked: with a fresh store that is a new account.
        const auto run = Script("broken.txt", "wait 3\nclick \"Log In\"\nwait 3\n");
        // The lock is let go only after the game has exited, and before the next case replaces the
        // store.
        holder.reset();
        if (c.code == 2) {
            EXPECT_EQ(run.code, 2) << run.out;
            // The prefix is 11 characters long, so the substring is the text between it and the
            // first newline. For "tollymere: x" and a newline, the newline is at 12 and the length
            // is 1. Any second line makes the two sides differ.
            EXPECT_EQ(run.out, "tollymere: " + run.out.substr(11, run.out.find('\n') - 11) + "\n") << "one line";
            EXPECT_NE(run.out.find(c.said), std::string::npos) << run.out;
            EXPECT_NE(run.out.find(data.string()), std::string::npos) << "names the file: " << run.out;
            // A refused start must leave the save and its backup byte for byte as they were.
            EXPECT_EQ(Bytes(save), saveBefore);
            EXPECT_EQ(Bytes(eng::Files::BackupPath(save)), backupBefore);
        } else {
            EXPECT_NE(run.out.find(c.said), std::string::npos) << run.out;
            // The new account's reset saved over the game, but a copy of both files is kept.
            int copies = 0;
            for (const auto& p : eng::Files::ListFolder(save.parent_path())) {
                const std::string name = p.filename().string();
                if (name.rfind("GameVars_1.txt.replaced-", 0) == 0) {
                    EXPECT_EQ(Bytes(p), saveBefore);
                    ++copies;
                } else if (name.rfind("GameVars_1.txt.bak.replaced-", 0) == 0) {
                    EXPECT_EQ(Bytes(p), backupBefore);
                    ++copies;
                }
            }
            EXPECT_EQ(copies, 2);
            // Copies left here would be counted again in the next case and break its total of two.
            for (const auto& p : eng::Files::ListFolder(save.parent_path()))
                if (p.filename().string().find(".replaced-") != std::string::npos) fs::remove(p, ec);
            // Put the player's files back for the next case.
            std::ofstream(save, std::ios::binary | std::ios::trunc) << *saveBefore;
            std::ofstream(eng::Files::BackupPath(save), std::ios::binary | std::ios::trunc) << *backupBefore;
        }
    }
}
