/*
 * Tests how creatures grow from food and become available one after another. Food first waits on a
 * creature as an amount to add and becomes progress when it is fed; progress then decides the
 * level, the bar and which creature is open. The fixture provides the level amounts and four
 * creatures, and the tests read the results through CreaturesSys, the database and the save state.
 */
#include <gtest/gtest.h>

#include "foundation/state/SaveState_GameVars.h"
#include "progression/CreaturesSys.h"
#include "tests/progression/ProgressionTestWorld.h"

namespace {

// Levels at 0, 10, 30 and 60 food; four creatures.
class CreaturesSysTest : public ProgressionTestWorld {
protected:
    void SetUp() override {
        ProgressionTestWorld::SetUp();
        CreaturesDB db;
        for (int amount : {0, 10, 30, 60}) {
            CreatureLevelDef level;
            level.levelAmount = amount;
            level.levelDescription = "level at " + std::to_string(amount);
            db.creatureDefLevels.push_back(level);
        }
        db.creatureItems.resize(4);
        // Two pairs of colours for four creatures, so creatures 2 and 3 have to reuse them.
        db.creatureTints = {{eng::Color::white(), eng::Color::black()}, {eng::Color::black(), eng::Color::white()}};
        CreaturesDB::Provide(db);
    }
};

}  // namespace

TEST_F(CreaturesSysTest, GrowthLevelsAndBars) {
    const CreaturesDB& db = *CreaturesDB::Get();
    EXPECT_EQ(db.GetTotalLevelAmounts(), 60);
    struct Case {
        int progress, level;
        float bar;
    };
    // The bar shows the share of the way to the next level. Progress 59 is on level 2, which runs
    // from 30 to 60, so it shows (59 - 30) / 30 = 29/30. At 10 a new level has just begun and the
    // bar is empty; on the last level it stays full, even at 95.
    for (const Case& c : {Case{0, 0, 0}, Case{10, 1, 0}, Case{59, 2, 29.0f / 30}, Case{60, 3, 1}, Case{95, 3, 1}}) {
        EXPECT_EQ(db.GetGrowLevelFromProgress(c.progress), c.level) << c.progress;
        EXPECT_FLOAT_EQ(CreaturesSys::Creature_GetCurrentBarLevel(c.progress, c.level), c.bar) << c.progress;
    }
    EXPECT_EQ(db.GetGrowLevelFromProgress(-5), 0);
    // Measured against the full 60, not the current level: 30 / 60 = 0.5 and 90 / 60 = 1.5.
    EXPECT_FLOAT_EQ(CreaturesSys::Creature_GetLevel(30), 0.5f);
    EXPECT_FLOAT_EQ(CreaturesSys::Creature_GetLevel(90), 1.5f);  // not clamped
    EXPECT_EQ(db.GetLevelDescription(2), "level at 30");
    // A level past the end of the list needs 0 instead of failing.
    EXPECT_EQ(db.GetLevelAmountNeeded(7), 0);
    // 3 % 2 = 1 selects the second pair, whose first colour is black.
    EXPECT_EQ(db.GetCreatureTintA(3), eng::Color::black());  // index modulo the list
}

TEST_F(CreaturesSysTest, FoodWaitsOnTheCreatureUntilFed) {
    CreaturesSys::AddCreatureProgress(2, 35);
    CreaturesSys::AddCreatureProgress(2, 5);
    // 35 + 5 = 40 wait, and progress stays at 0 because adding food doesn't feed the creature.
    EXPECT_EQ(CreaturesSys::GetCreatureAmountToAdd(2), 40);
    EXPECT_EQ(CreaturesSys::GetCreatureProgress(2), 0);
    EXPECT_EQ(GameVars::saveState.stats.creature_tokens, 40);
    EXPECT_EQ(GameVars::saveState.creatures.creatures.Count(), 3);  // records up to index 2

    CreaturesSys::Creature_UseUpOneAmountToAdd(2);
    EXPECT_EQ(CreaturesSys::GetCreatureProgress(2), 1);
    EXPECT_EQ(CreaturesSys::GetCreatureAmountToAdd(2), 39);
    CreaturesSys::SetCreatureProgress(2, 60);
    EXPECT_EQ(CreaturesSys::GetCreatureAmountToAdd(2), 0);  // what still waited is dropped
    EXPECT_TRUE(CreaturesSys::IsCreatureFullyGrown(2));
}

TEST_F(CreaturesSysTest, CreaturesOpenInOrder) {
    CreaturesSys::AddAllCreatures();
    EXPECT_EQ(GameVars::saveState.creatures.creatures.Count(), 4);
    EXPECT_EQ(CreaturesSys::GetHighestAvailableCreature(), 0);
    EXPECT_TRUE(CreaturesSys::IsCreatureAvailable(0));
    EXPECT_FALSE(CreaturesSys::IsCreatureAvailable(1));
    CreaturesSys::SetCreatureProgress(0, 60);
    // With creatures 0 and 1 fully grown, the first one still growing is 2, and it is the highest
    // available.
    CreaturesSys::SetCreatureProgress(1, 60);
    EXPECT_EQ(CreaturesSys::GetHighestAvailableCreature(), 2);
    EXPECT_TRUE(CreaturesSys::IsCreatureAvailable(2));
    EXPECT_FALSE(CreaturesSys::IsCreatureAvailable(3));
    CreaturesSys::SetCreatureProgress(2, 60);
    CreaturesSys::SetCreatureProgress(3, 60);
    // With all four grown, the answer stays at the last index, 3, and doesn't go past the end.
    EXPECT_EQ(CreaturesSys::GetHighestAvailableCreature(), 3);
    // Adds a fifth record although the database defines four creatures.
    CreaturesSys::AddNewCreature();
    EXPECT_EQ(GameVars::saveState.creatures.creatures.Count(), 5);
}
