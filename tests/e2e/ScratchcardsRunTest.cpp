#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/io/Files.h"
#include "tests/e2e/DataFolderRun.h"
#include "tests/support/RunCommand.h"
#include "tests/support/RunData.h"

namespace {

// A new player logs in; with fun-fair tokens in hand they buy a standard pack on the scratch-card
// screen, deal a card, claim it and deal the next.
class ScratchcardsRun : public DataFolderRun {
protected:
    ScratchcardsRun() : DataFolderRun("tollymere-scratch-", "100x60") {}
    int Uses(const std::string& player, const std::string& itemId) {
        int uses = 0;
        for (const auto& i : OpenStore(data)->Inventory(player))
            if (i.ItemId == itemId) uses += i.RemainingUses.value_or(0);
        return uses;
    }
};

TEST_F(ScratchcardsRun, BuyAPackDealAndClaimACardWhosePrizesReachTheBackend) {
    const std::string login =
        Run("login.txt",
            "wait 3\nclick \"Log In\"\nwait 3\nclick \"Continue\"\nwait 3\nexpect-scene scene_mainhub_first_time\n");
    ASSERT_NE(login.find("steps passed"), std::string::npos) << login;
    const std::string player = Player();
    ASSERT_FALSE(player.empty());
    OpenStore(data)->SetBalance(player, "FF", 10);
    const int coins = OpenStore(data)->Balance(player, "CO");

    const std::string claim =
        Run("claim.txt",
            "wait 3\nexpect \"0 Scratchcards\"\n"
            "click Scratchcards/PanelHolder/ScratchcardPanel/Standard/BuyOverlay/Buy\nwait 3\n"
            "click \"Change\"\nwait 1\nclick \"FISHING\"\nwait 1\nexpect \"Scratcher Type: FISHING\"\n"
            "click \"Next\"\nwait 2\nexpect \"5 Scratchcards\"\nexpect \"Serial No.\"\n"
            // Six cells for at most five prizes: a miss shows once scratched.
            "expect-not \"miss\"\nclick \"Claim\"\nwait 10\nexpect \"4 Scratchcards\"\n"
            "expect \"miss\"\n"
            "expect \"Next\"\nclick \"Next\"\nwait 2\nexpect \"Claim\"\n",
            "scene_scratchcards");
    ASSERT_NE(claim.find("steps passed"), std::string::npos) << claim;
    EXPECT_EQ(Uses(player, "scratchcard.standard"), 4);
    // The pack cost all ten tokens: whatever the backend holds now, and every coin more, the card paid.
    SaveState_GameVars saved;
    ASSERT_TRUE(ReadSaveFile(data, saved));
    EXPECT_EQ(saved.stats.num_scratchers_used, 1);
    EXPECT_EQ(OpenStore(data)->Balance(player, "FF"), saved.stats.FF_from_prizes);
    EXPECT_EQ(OpenStore(data)->Balance(player, "CO") - coins, saved.stats.CO_from_prizes);
}

}  // namespace
