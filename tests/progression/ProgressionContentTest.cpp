/*
 * Checks the shipped creature, album, ingot quest and challenge content for gaps that would leave
 * a screen or a draw with nothing to work on. It expects no exact amounts, so content can be
 * retuned freely as long as thresholds rise, lists are filled and pages have pieces. The pointer
 * checks are fatal because the lines after them dereference the result.
 */
#include <gtest/gtest.h>

#include "progression/ChallengesDB.h"
#include "progression/ChallengesSys.h"
#include "progression/CreaturesDB.h"
#include "progression/IngotQuestDB.h"
#include "progression/PictureAlbumDB.h"
#include "tests/progression/ProgressionTestWorld.h"

namespace {
class ProgressionContentTest : public ProgressionTestWorld {};
}  // namespace

TEST_F(ProgressionContentTest, ShippedCollectionsAreWhole) {
    const CreaturesDB* creatures = CreaturesDB::Get();
    ASSERT_NE(creatures, nullptr);
    // Two levels are the least that give the loop below a pair to compare; level 0 must cost
    // nothing and each later one strictly more.
    ASSERT_GE(creatures->GetNumUpgradeLevels(), 2);
    EXPECT_EQ(creatures->GetLevelAmountNeeded(0), 0);
    for (int i = 1; i < creatures->GetNumUpgradeLevels(); ++i)
        EXPECT_GT(creatures->GetLevelAmountNeeded(i), creatures->GetLevelAmountNeeded(i - 1)) << i;
    EXPECT_GE(creatures->GetNumTotalCreatures(), 1);
    EXPECT_FALSE(creatures->creatureTints.empty());
    EXPECT_GE(creatures->crysalisTints.size(), 2u);
    EXPECT_FALSE(creatures->creaturePatterns.empty());

    const PictureAlbumDB* albums = PictureAlbumDB::Get();
    ASSERT_NE(albums, nullptr);
    ASSERT_GE(albums->GetNumAlbums(), 1);
    for (const auto& album : albums->albums) {
        EXPECT_GT(album.GetTotalReveals(), 0) << album.uniqueID;
        for (int k = 0; k < album.GetNumPages(); ++k) {
            EXPECT_GT(album.GetPage(k).GetAmountOfReveals(), 0) << album.uniqueID << " page " << k;
            // rfind with position 0 can match only at the very start, so this is a prefix test.
            EXPECT_EQ(album.GetPage(k).GetLoadableFileName().rfind("GameAssets/", 0), 0u) << k;
        }
    }

    const IngotQuestDB* ingots = IngotQuestDB::Get();
    ASSERT_NE(ingots, nullptr);
    EXPECT_GT(ingots->amtForPrize, 0);
    EXPECT_FALSE(ingots->ingotQuestSceneDefs.empty());
    for (const auto& location : ingots->ingotQuestSceneDefs) EXPECT_NE(location.GetName(), "undefined");

    const ChallengesDB* challenges = ChallengesDB::Get();
    ASSERT_NE(challenges, nullptr);
    // The draw is random, so one call per slot shows that the slot has something to draw, not that
    // every definition in it is sound.
    for (int slot = 0; slot < 3; ++slot) EXPECT_NE(ChallengesSys::GetRandomDef(slot), nullptr) << slot;
}
