/*
 * Checks which settings object the game reads and when a downloaded container may take the place
 * of the built-in defaults. The tests edit the defaults or pass JSON text to
 * AcceptTitleDataContainer, then look at the outcome through Settings(). That call picks half A or
 * half B from the A/B value in the global save state as it stands at the moment of the call, so a
 * test can switch halves between two reads.
 */
#include <gtest/gtest.h>

#include "foundation/state/GameVars.h"
#include "foundation/state/RemoteSettings.h"
#include "foundation/state/RemoteSettingsDB.h"
#include "platform/io/Json.h"
#include "tests/foundation/state/StateTestWorld.h"

namespace {

class RemoteSettingsTest : public StateTestWorld {
protected:
    // A published container stamped `offset` ticks after the build, island balls A/B as given.
    static std::string Container(int64_t offset, int ballsA, int ballsB) {
        RemoteSettingsDataContainer c;
        // The stamp is relative to the build time because acceptance compares the two, which keeps
        // the tests independent of the actual build date.
        c.timeStamp = eng::DateTime(GameVars::GetBuildDateTime().Ticks() + offset, eng::DateTimeKind::Utc).ToBinary();
        c.remoteSettingsA.gp_numballs_islandQuest = ballsA;
        c.remoteSettingsB.gp_numballs_islandQuest = ballsB;
        return eng::json::ToJson(c);
    }
};

}  // namespace

TEST_F(RemoteSettingsTest, BuiltInValuesComeFromTheDefinitionAsset) {
    const auto& s = RemoteSettings::Settings();
    EXPECT_EQ(s.endLevelNumSecondsCountdown, 5);
    EXPECT_EQ(s.gp_numballs_islandQuest, 40);
    EXPECT_EQ(s.pw_chanceTable_Standard.powerups.size(), 5u);
    EXPECT_EQ(s.stampCollectionDef.typeNums.size(), 3u);
    EXPECT_GT(s.dollarAmountForVIPSkin, 0u);
    // A copy of the built-in container, made once.
    EXPECT_FALSE(RemoteSettings::firstTime);
    // The same address on a second call means a reference such as s stays usable across calls.
    EXPECT_EQ(&RemoteSettings::Settings(), &s);
}

TEST_F(RemoteSettingsTest, AbValueOneChoosesHalfAEveryOtherHalfB) {
    RemoteSettingsDB::Get()->defaults.remoteSettingsA.gp_numballs_islandQuest = 11;
    RemoteSettingsDB::Get()->defaults.remoteSettingsB.gp_numballs_islandQuest = 22;
    // Only exactly 1 selects half A; 0 and 2 fall to B just as the unassigned -1 does.
    for (auto [ab, balls] : {std::pair{-1, 22}, {1, 11}, {2, 22}, {0, 22}}) {
        GameVars::saveState.systemInfo.abTestValue = ab;
        EXPECT_EQ(RemoteSettings::Settings().gp_numballs_islandQuest, balls) << "abTestValue " << ab;
    }
}

TEST_F(RemoteSettingsTest, PublishedContainerOnlyWhenLaterThanTheBuild) {
    GameVars::saveState.systemInfo.abTestValue = 1;
    // An offset of 0 is refused, so a stamp equal to the build time does not count as later.
    EXPECT_FALSE(RemoteSettings::AcceptTitleDataContainer(Container(0, 7, 8)));
    EXPECT_EQ(RemoteSettings::Settings().gp_numballs_islandQuest, 40);
    EXPECT_FALSE(RemoteSettings::AcceptTitleDataContainer(Container(-eng::TimeSpan::TicksPerDay, 7, 8)));

    EXPECT_TRUE(RemoteSettings::AcceptTitleDataContainer(Container(eng::TimeSpan::TicksPerSecond, 7, 8)));
    EXPECT_EQ(RemoteSettings::Settings().gp_numballs_islandQuest, 7);
    // Changing the value after acceptance selects the other half of the same container, with no
    // second download.
    GameVars::saveState.systemInfo.abTestValue = -1;
    EXPECT_EQ(RemoteSettings::Settings().gp_numballs_islandQuest, 8);

    // A later download of an older container leaves the accepted one in force.
    EXPECT_FALSE(RemoteSettings::AcceptTitleDataContainer(Container(-1, 1, 2)));
    EXPECT_EQ(RemoteSettings::Settings().gp_numballs_islandQuest, 8);
}

TEST_F(RemoteSettingsTest, PublishedContainerIsCompleteOnItsOwn) {
    GameVars::saveState.systemInfo.abTestValue = 1;
    const int64_t later = eng::DateTime(GameVars::GetBuildDateTime().Ticks() + 1, eng::DateTimeKind::Utc).ToBinary();
    // The text is written by hand because Container() would serialize the unset fields too, and
    // this test needs gp_numballs_islandQuest to be absent.
    const std::string text = "{\"timeStamp\":" + std::to_string(later) +
                             ",\"remoteSettingsA\":{\"gp_numballs_forestQuest\":33},\"remoteSettingsB\":{}}";
    ASSERT_TRUE(RemoteSettings::AcceptTitleDataContainer(text));
    EXPECT_EQ(RemoteSettings::Settings().gp_numballs_forestQuest, 33);
    EXPECT_EQ(RemoteSettings::Settings().gp_numballs_islandQuest, 0);  // code default, not the built-in 40
}

TEST_F(RemoteSettingsTest, MalformedContainersAreRefused) {
    // In turn: no text, no JSON, a root that is not an object, a string where a number belongs,
    // and a number beyond the range of a double.
    for (const char* bad : {"", "not json", "[1,2,3]", R"({"timeStamp":"soon"})", "{\"timeStamp\":1e999}"}) {
        EXPECT_FALSE(RemoteSettings::AcceptTitleDataContainer(bad)) << bad;
    }
    // A refused text must not leave a partly filled container behind, since Settings() would then
    // read from it.
    EXPECT_EQ(RemoteSettings::titleDataRemoteSettings, nullptr);
    EXPECT_EQ(RemoteSettings::Settings().gp_numballs_islandQuest, 40);
}
