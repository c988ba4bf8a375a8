/*
 * Checks that ResetRegistry::ResetAll takes registered static state back to its start values, so
 * that one process can be reused as if freshly started. Keep and Entry objects register themselves
 * when the file's statics are constructed, while an asset slot joins only once it holds something
 * and leaves when it is destroyed. The tests change the state, call ResetAll and look at the
 * values again.
 */
#include "foundation/core/ResetRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bingo/BingoGameResultTally.h"
#include "bingo/BingoGameplaySettings.h"
#include "foundation/core/DBBase.h"
#include "foundation/core/GlobalDatabase.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/GameVars.h"

namespace {

// Statics of a pretend owner, registered as an owner's .cpp registers its own.
int counter = 7;
std::string label = "start";
std::vector<int> list = {1, 2};
std::optional<int> cached;
std::function<int()> hook;
// Has to stand below the variables it names. Statics in one file are constructed in the order
// written, so the values are already set when they are kept.
const ResetRegistry::Keep kept{"ResetRegistryTest", counter, label, list, cached, hook};

// An asset that code provides; no file stands behind it.
struct SlotTestAsset {
    static constexpr const char* kTypeName = "SlotTestAsset";
    int value = 0;
};

// Must come before the two entries, whose resets append to it; the order of their definitions is
// the order of registration.
std::vector<std::string> calls;
const ResetRegistry::Entry first{"ResetRegistryTest.first", [] { calls.push_back("first"); }};
const ResetRegistry::Entry second{"ResetRegistryTest.second", [] { calls.push_back("second"); }};

// Counts how often an owner's name is listed, which reveals double registration.
size_t Count(const std::string& owner) {
    auto owners = ResetRegistry::Owners();
    return static_cast<size_t>(std::count(owners.begin(), owners.end(), owner));
}

}  // namespace

TEST(ResetRegistryTest, KeptStaticsGoBackToTheValuesTheyStartedWith) {
    counter = 99;
    label = "changed";
    list.push_back(3);
    cached = 5;
    hook = [] { return 1; };
    ResetRegistry::ResetAll();
    EXPECT_EQ(counter, 7);
    EXPECT_EQ(label, "start");
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
    EXPECT_FALSE(cached.has_value());
    EXPECT_FALSE(hook);
}

TEST(ResetRegistryTest, ResetsRunOnceEachInTheOrderTheyWereRegistered) {
    // Other tests in this process call ResetAll too and leave their entries here.
    calls.clear();
    ResetRegistry::ResetAll();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    // The five variables in one Keep count as a single owner.
    EXPECT_EQ(Count("ResetRegistryTest"), 1u);
}

TEST(ResetRegistryTest, ADefinitionSlotJoinsWhenItFirstHoldsAnAssetAndLeavesWithItsOwner) {
    const size_t before = Count("SlotTestAsset");
    {
        DBAssetSlot<SlotTestAsset> slot;
        EXPECT_EQ(Count("SlotTestAsset"), before);  // nothing held yet
        slot.Provide(SlotTestAsset{});
        // Providing a second asset must not register the slot again.
        slot.Provide(SlotTestAsset{});
        EXPECT_EQ(Count("SlotTestAsset"), before + 1);
        ResetRegistry::ResetAll();
        EXPECT_FALSE(slot.IsLoaded());
    }
    EXPECT_EQ(Count("SlotTestAsset"), before);
    ResetRegistry::ResetAll();  // the gone slot is not touched
}

TEST(ResetRegistryTest, TheGamesOwnRunStateGoesBackAsAtProcessStart) {
    // Provides an empty database first, so that the dates found after the reset can only come from
    // the asset being read again.
    GlobalDatabase::Provide(GlobalDatabase{});
    ScreenTransfer::hasComeFromUI = true;
    ScreenTransfer::powerupTypesSelected = {PowerupType::ExtraBalls};
    BingoGameResultTally::numBingos = 3;
    BingoGameplaySettings::mode = GameplayMode::CandyQuest;
    GameVars::saveState.progress.numGamesPlayed = 12;
    ResetRegistry::ResetAll();
    EXPECT_FALSE(ScreenTransfer::hasComeFromUI);
    EXPECT_TRUE(ScreenTransfer::powerupTypesSelected.empty());
    EXPECT_EQ(BingoGameResultTally::numBingos, 0);
    EXPECT_EQ(BingoGameplaySettings::mode, GameplayMode::IslandQuest);
    EXPECT_EQ(GameVars::saveState.progress.numGamesPlayed, 0);
    // The shipped asset is read again on its next use, not the one provided.
    const GlobalDatabase* db = GlobalDatabase::Get();
    ASSERT_NE(db, nullptr);
    EXPECT_FALSE(db->specialDates.empty());
}
