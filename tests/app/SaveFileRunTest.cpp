#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/state/SaveState_GameVars.h"
#include "platform/io/Json.h"

#include "tests/support/RunCommand.h"

namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

// A headless run starts from the splash scene: it reads the save file and writes it again on quit.
TEST(SaveFileRun, HeadlessRunCreatesAndKeepsTheSaveFile) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("tollymere-save-run-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    const std::filesystem::path save = data / "SaveGame" / "GameVars_1.txt";

    const std::string first = RunTollymere("--data-dir " + data.string() + " run --frames 30").out;
    ASSERT_NE(first.find("ran 30 frames"), std::string::npos) << first;
    auto tree = eng::json::Parse(ReadAll(save));
    ASSERT_TRUE(tree && tree->is_object()) << first;
    EXPECT_EQ(tree->size(), 35u);
    EXPECT_EQ((*tree)["ownedShopItems"]["list"].size(), 4u);  // the fresh state's starting content

    SaveState_GameVars state;
    ASSERT_TRUE(state.FromJson(ReadAll(save)));
    state.progress.numGamesPlayed = 7;
    std::ofstream(save, std::ios::binary) << state.ToJson();
    // After a login the backend's copy is read over the file; a backend without one leaves the file's.
    std::filesystem::remove_all(data / "local-backend");
    const std::string second = RunTollymere("--data-dir " + data.string() + " run --frames 30").out;
    ASSERT_NE(second.find("ran 30 frames"), std::string::npos) << second;
    SaveState_GameVars after;
    ASSERT_TRUE(after.FromJson(ReadAll(save)));
    EXPECT_EQ(after.progress.numGamesPlayed, 7);
    EXPECT_TRUE(std::filesystem::exists(save.string() + ".bak"));
    std::filesystem::remove_all(data);
}
