#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/io/Files.h"
#include "tests/support/RunCommand.h"
#include "tests/support/RunData.h"

// Sets the saved amount of a currency in a save's json, adding its entry when there is none.
inline void SetSavedAmount(nlohmann::json& save, int currencyType, int amount) {
    auto& currencies = save["currency"]["list"];
    for (auto& item : currencies)
        if (item.value("currencyType", -1) == currencyType) {
            item["amt"] = amount;
            return;
        }
    currencies.push_back({{"currencyType", currencyType}, {"amt", amount}});
}

// Where each page of the shipped first album ends, in pieces used from the album's start.
inline std::vector<int> AlbumPageEnds() {
    const auto db = nlohmann::json::parse(
        eng::Files::ReadText(eng::Application::contentPath() + "/defs/PictureAlbumDB.json").value_or("{}"), nullptr,
        false);
    std::vector<int> ends;
    int end = 0;
    for (const auto& page : db["albums"][0]["pages"]) {
        const int side = db["revealerDifficultyList"][page.value("revealDifficulty", 0)].get<int>();
        end += side * side;
        ends.push_back(end);
    }
    return ends;
}

// The steps after the first album's "Use pieces" with pieces waiting from its start: each page they
// complete shows its story, closed; the waits are long enough for every piece and page turn before
// it (the story waits for its OK however long it takes). pages is set to the pages completed.
inline std::string AlbumUsePiecesSteps(int pieces, int& pages) {
    std::string steps;
    int from = 0;
    pages = 0;
    for (int end : AlbumPageEnds()) {
        if (end > pieces) break;
        steps += "wait " + std::to_string(3 + (end - from)) + "\nexpect \"Picture revealed!\"\nclick \"OK\"\n";
        from = end;
        ++pages;
    }
    return steps + "wait " + std::to_string(3 + (pieces - from)) +
           "\nexpect \"Find pieces\"\nexpect-not \"Use pieces\"\n";
}

// A fresh data folder of its own for runs of the tollymere binary, with the scripts beside it.
class DataFolderRun : public ::testing::Test {
protected:
    explicit DataFolderRun(const std::string& prefix, std::string size = "100x50")
        : data(std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()))),
          scripts(data.parent_path() / (data.filename().string() + "-scripts")),
          size(std::move(size)) {}
    void SetUp() override {
        std::filesystem::remove_all(data);
        std::filesystem::remove_all(scripts);
    }
    void TearDown() override {
        std::filesystem::remove_all(data);
        std::filesystem::remove_all(scripts);
    }
    // Runs a script headless on the data folder (from the scene when one is named); answers its output.
    std::string Run(const std::string& name, const std::string& steps, const std::string& scene = "") {
        const std::string script = WriteScript(scripts, name, steps);
        const std::string sceneArg = scene.empty() ? "" : " --scene " + scene;
        return RunTollymere("--data-dir " + data.string() + " run --size " + size + sceneArg + " --script " + script)
            .out;
    }
    // The backend account of this data folder's device; empty when there is none yet.
    std::string Player() {
        const auto device = eng::Files::ReadText(data / "local-device" / "device-id");
        auto store = OpenStore(data);
        return device ? store->PlayerForLogin(svc::backend::LoginIdentityProvider::AndroidDevice, *device).value_or("")
                      : "";
    }
    // The save file of the data folder (a failure when it cannot be read).
    SaveState_GameVars Saved() {
        SaveState_GameVars saved;
        EXPECT_TRUE(ReadSaveFile(data, saved));
        return saved;
    }
    // How many of an inventory item the player owns on the backend, uses counted.
    int Owned(const std::string& id) {
        const std::string player = Player();
        int n = 0;
        for (const auto& item : OpenStore(data)->Inventory(player))
            if (item.ItemId == id) n += item.RemainingUses.value_or(1);
        return n;
    }

    // A first start that logs in and continues, then the save as edit leaves it, in the data folder
    // and on the backend (standing in for games played before); answers the player, empty when the
    // first start failed.
    std::string FirstStartWithSave(const std::function<void(nlohmann::json&)>& edit) {
        const std::string first = Run("first.txt", "wait 3\nclick \"Log In\"\nwait 3\nclick \"Continue\"\nwait 3\n");
        const std::string player = Player();
        if (first.find("steps passed") == std::string::npos || player.empty()) return "";
        return EditSave(edit) ? player : "";
    }
    // The save as edit leaves it, in the data folder and on the backend; false when there is no
    // player or save to edit.
    bool EditSave(const std::function<void(nlohmann::json&)>& edit) {
        const std::string player = Player();
        const auto file = data / "SaveGame" / "GameVars_1.txt";
        auto save = nlohmann::json::parse(eng::Files::ReadText(file).value_or("{}"), nullptr, false);
        if (player.empty() || !save.is_object()) return false;
        edit(save);
        if (!eng::Files::WriteAtomic(file, save.dump(), false)) return false;
        OpenStore(data)->SetPlayerData(player, "SaveState", save.dump(), svc::backend::UserDataPermission::Public);
        return true;
    }

    std::filesystem::path data, scripts;
    std::string size;  // the terminal the runs play on
};
