/*
 * Checks timed boosters, the icon that reflects them and the weighted draw of powerups. A booster
 * is a save state entry with a start and an end time; the tests move the device clock by hand and
 * then ask whether it runs, and asking is what brings its active flag up to date. Powerups are
 * drawn from a bag that is built from the tuning's chance table and then cached, so tests that
 * change a table must clear the cache before the change shows.
 */
#include <gtest/gtest.h>

#include <map>

#include "economy/BoostersSys.h"
#include "economy/PowerupSys.h"
#include "economy/UI_UsesBoostsIcon.h"
#include "platform/engine/Random.h"
#include "tests/economy/EconomyTestWorld.h"

namespace {

class BoostersTest : public EconomyTestWorld {
protected:
    // Moves the clock without running frames, so an expiry seen afterwards comes from the query
    // itself and not from a per-frame update.
    static void Advance(double seconds) { eng::DeviceClock::Advance(eng::TimeSpan::FromSeconds(seconds)); }
};

// Entries start with no parent and a percent of 0. The draws need neither; the percent test fills
// them in through the table's own update calls.
PowerupChanceTable Table(std::initializer_list<std::pair<PowerupType, int>> weights) {
    PowerupChanceTable table;
    for (const auto& [type, chance] : weights) table.powerups.push_back({nullptr, type, chance, 0});
    return table;
}

}  // namespace

TEST_F(BoostersTest, ABoosterRunsForItsSecondsOnTheDeviceClock) {
    ASSERT_EQ(BoostersSys::GetBoosters().Count(), 4) << "a fresh save state holds the four boosters";
    EXPECT_FALSE(BoostersSys::IsAnyBoosterActive());

    BoostersSys::BuyBooster(BoosterType::TicketBonus, 600);
    Advance(599);
    EXPECT_TRUE(BoostersSys::IsBoosterTypeActive(BoosterType::TicketBonus));
    // The clock now stands at 601 seconds, one past the end. The stored flag is still true because
    // nothing has asked since second 599; the IsBoosterTypeActive call is what notices the expiry.
    Advance(2);
    EXPECT_TRUE(BoostersSys::GetBoosterByType(BoosterType::TicketBonus, false)->isActive) << "not refreshed yet";
    EXPECT_FALSE(BoostersSys::IsBoosterTypeActive(BoosterType::TicketBonus));
    EXPECT_EQ(BoostersSys::GetBoosterByType(BoosterType::TicketBonus, false)->GetTimeRemainingString(), "Inactive");

    // Setting the device clock forward ends a booster early.
    BoostersSys::BuyBooster(BoosterType::TokenBonus, 3600);
    Advance(3601);
    EXPECT_FALSE(BoostersSys::IsBoosterTypeActive(BoosterType::TokenBonus));
}

TEST_F(BoostersTest, BuyingARunningBoosterExtendsItAndAnExpiredOneStartsAgainFromNow) {
    BoostersSys::BuyBooster(BoosterType::BingoBonus, 600);
    // Read after the purchase and yet compared for equality below, which works because the clock
    // stands still between Advance calls.
    const eng::DateTime firstStart = eng::DateTime::Now();
    BoostersSys::BuyBooster(BoosterType::BingoBonus, 600);
    // This pointer is used again after the next purchase, so buying has to update the existing
    // entry in place rather than replace it.
    const SaveState_ActiveBooster* booster = BoostersSys::GetBoosterByType(BoosterType::BingoBonus, false);
    // The second 600 seconds are added to the old end, giving 600 + 600 = 1200 from an unchanged
    // start.
    EXPECT_EQ(booster->endTime.Get() - firstStart, eng::TimeSpan::FromSeconds(1200));
    EXPECT_EQ(booster->startTime.Get(), firstStart);

    // Ran out while nobody looked: bought again, it runs from now, not from its old end.
    Advance(5000);
    // The old end was at 1200 seconds and the clock is at 5000, with no query in between, so the
    // purchase must judge by the time and not by the stored flag.
    BoostersSys::BuyBooster(BoosterType::BingoBonus, 600);
    EXPECT_EQ(booster->startTime.Get(), eng::DateTime::Now());
    EXPECT_EQ(booster->endTime.Get() - eng::DateTime::Now(), eng::TimeSpan::FromSeconds(600));
    EXPECT_TRUE(BoostersSys::IsBoosterTypeActive(BoosterType::BingoBonus));
}

TEST_F(BoostersTest, EntriesAppearOnlyWhenAskedFor) {
    BoostersSys::ClearBoosters();
    EXPECT_FALSE(BoostersSys::IsBoosterTypeActive(BoosterType::CentreDaub));
    EXPECT_EQ(BoostersSys::GetBoosters().Count(), 0) << "asking appends nothing";
    // With false as the second argument a missing entry is answered with null instead of being
    // created.
    EXPECT_EQ(BoostersSys::GetBoosterByType(BoosterType::CentreDaub, false), nullptr);

    BoostersSys::BuyBooster(BoosterType::CentreDaub, 60);
    EXPECT_EQ(BoostersSys::GetBoosters().Count(), 1);
    EXPECT_TRUE(BoostersSys::IsAnyBoosterActive()) << "CentreDaub alone is enough";

    // CentreDaub is already in the list. The result must still be four entries with BingoBonus
    // first and CentreDaub last, although CentreDaub was there before the others.
    BoostersSys::InitBoostersOnce();
    ASSERT_EQ(BoostersSys::GetBoosters().Count(), 4);
    EXPECT_EQ(BoostersSys::GetBoosters().list[0].type, BoosterType::BingoBonus);
    EXPECT_EQ(BoostersSys::GetBoosters().list[3].type, BoosterType::CentreDaub);
}

TEST_F(BoostersTest, TheBoostsIconShowsWhatRanWhenTheScreenWasBuilt) {
    for (bool running : {false, true}) {
        if (running) BoostersSys::BuyBooster(BoosterType::TokenBonus, 60);
        eng::GameObject* holder = eng::GameObject::Create("BoostsIcon");
        eng::GameObject* inner = eng::GameObject::Create("inner", holder->transform());
        holder->AddComponent<UI_UsesBoostsIcon>()->innerGO = inner;
        RunFrames(1);
        EXPECT_EQ(inner->activeSelf(), running);
        // The icon is built anew for each pass, because a booster bought later does not have to
        // reach an icon that already exists.
        eng::Destroy(holder);
        RunFrames(1);
    }
}

TEST_F(BoostersTest, PowerupsAreDrawnByWeightFromTheCachedBag) {
    Tuning().pw_chanceTable_Standard = Table({{PowerupType::SingleDaub, 50},
                                              {PowerupType::DoubleDaub, 30},
                                              {PowerupType::ExtraBalls, 0},
                                              {PowerupType::InstantBingo, 20}});
    Tuning().pw_chanceTable_Premium = Table({{PowerupType::DoubleInstantBingo, 5}});
    std::map<PowerupType, int> counts;
    for (int i = 0; i < 2000; ++i) ++counts[PowerupSys::GetRandomPowerup(0)];
    // The bag holds one entry per unit of weight: 50 + 30 + 0 + 20 = 100.
    EXPECT_EQ(PowerupSys::randPowerupCache_Standard->size(), 100u);
    EXPECT_EQ(counts[PowerupType::ExtraBalls], 0) << "a weight of 0 is never drawn";
    // Of 2000 draws, weights of 50, 30 and 20 in 100 should give about 1000, 600 and 400. The
    // margins are roughly five standard deviations (about 22 draws for the first), so chance alone
    // will hardly fail the test.
    EXPECT_NEAR(counts[PowerupType::SingleDaub], 1000, 120);
    EXPECT_NEAR(counts[PowerupType::DoubleDaub], 600, 100);
    EXPECT_NEAR(counts[PowerupType::InstantBingo], 400, 90);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(PowerupSys::GetRandomPowerup(1), PowerupType::DoubleInstantBingo);

    // The draw lands on the bag entry of the scripted value: the last of 100 is InstantBingo.
    eng::Random::Script({0.0f, 1.0f});
    // A value of 0.0 picks the first entry. A value of 1.0 must land on index 99, the last one,
    // and not one past the end.
    EXPECT_EQ(PowerupSys::GetRandomPowerup(0), PowerupType::SingleDaub);
    EXPECT_EQ(PowerupSys::GetRandomPowerup(0), PowerupType::InstantBingo);

    // An argument of 7 is answered with SingleDaub, the same answer a table without positive
    // weights gets.
    EXPECT_EQ(PowerupSys::GetRandomPowerup(7), PowerupType::SingleDaub);

    // A new table reaches the draws only after the bags are dropped.
    Tuning().pw_chanceTable_Standard = Table({{PowerupType::ExtraTickets, 1}});
    // The cached bag was built from a table without ExtraTickets, so this cannot fail by chance.
    EXPECT_NE(PowerupSys::GetRandomPowerup(0), PowerupType::ExtraTickets);
    PowerupSys::ClearRandPowerupCache();
    EXPECT_EQ(PowerupSys::GetRandomPowerup(0), PowerupType::ExtraTickets);
}

TEST_F(BoostersTest, AnEmptyOrBrokenChanceTableLogsAndStillAnswers) {
    Tuning().pw_chanceTable_Standard = Table({{PowerupType::DoubleDaub, 0}, {PowerupType::ExtraBalls, -3}});
    // At one bag entry per unit, a weight of 2000000000 would need two billion entries. It is
    // skipped, which leaves DoubleDaub as the whole bag.
    Tuning().pw_chanceTable_Premium = Table({{PowerupType::ExtraBalls, 2000000000}, {PowerupType::DoubleDaub, 1}});
    EXPECT_EQ(PowerupSys::GetRandomPowerup(0), PowerupType::SingleDaub);
    EXPECT_TRUE(eng::Log::Contains("the standard chance table has no positive weight"));
    EXPECT_TRUE(eng::Log::Contains("ExtraBalls has the weight -3"));
    EXPECT_EQ(PowerupSys::GetRandomPowerup(1), PowerupType::DoubleDaub) << "the out-of-range weight is left out";
    EXPECT_TRUE(eng::Log::Contains("ExtraBalls has the weight 2000000000"));
}

TEST_F(BoostersTest, DisplayPercentsAreTheWholePartOfEachShare) {
    PowerupChanceTable table =
        Table({{PowerupType::SingleDaub, 1}, {PowerupType::DoubleDaub, 1}, {PowerupType::ExtraBalls, 1}});
    // Three equal weights give 33.3 percent each, cut to 33, so the shown percents may add up to
    // less than 100. The call also stores the table's address in each entry, a link that holds
    // only while the table stays where it is.
    table.UpdateLinksForPercentEditing();
    for (const auto& entry : table.powerups) {
        EXPECT_EQ(entry.pc, 33);
        EXPECT_EQ(entry.parent, &table);
    }
    table.powerups[0].chance = 2;
    // Called on one entry, yet its siblings change too, because the entry reaches the table
    // through parent. The weights are now 2, 1 and 1, so the shares are 2/4 = 50 and 1/4 = 25.
    table.powerups[0].PowerupChanged();
    EXPECT_EQ(table.powerups[0].pc, 50);
    EXPECT_EQ(table.powerups[1].pc, 25);
    // The total weight is 0 here, so the share has to come out as 0 without a division by that
    // total.
    PowerupChanceTable empty = Table({{PowerupType::SingleDaub, 0}});
    empty.UpdatePercents();
    EXPECT_EQ(empty.powerups[0].pc, 0);
}
