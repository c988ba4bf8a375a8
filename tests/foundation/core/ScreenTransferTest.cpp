/*
 * Checks the static fields through which one screen hands values to the next, above all the text
 * parameter and its integer view. The fields outlive a test, so each test that writes them puts
 * them back.
 */
#include "foundation/core/ScreenTransfer.h"

#include <gtest/gtest.h>

#include "platform/engine/Log.h"

TEST(ScreenTransferTest, IntParameterAndClear) {
    ScreenTransfer::Clear();
    EXPECT_EQ(ScreenTransfer::GetParamInt(), 0);
    ScreenTransfer::SetParamInt(44);
    // The integer is stored as text, so SetParam and SetParamInt share one field.
    EXPECT_EQ(ScreenTransfer::screenSwitchParameter0, "44");
    EXPECT_EQ(ScreenTransfer::GetParamInt(), 44);
    ScreenTransfer::SetParamInt(-3);
    EXPECT_EQ(ScreenTransfer::GetParamInt(), -3);

    ScreenTransfer::amtQuestCurrencyWon = 12;
    ScreenTransfer::viewProfilePlayerID = "ABC";
    ScreenTransfer::Clear();
    EXPECT_EQ(ScreenTransfer::screenSwitchParameter0, "");
    EXPECT_EQ(ScreenTransfer::GetParamInt(), 0);
    EXPECT_EQ(ScreenTransfer::amtQuestCurrencyWon, 0);
    // Only the parameter and the quest currency won are cleared.
    EXPECT_EQ(ScreenTransfer::viewProfilePlayerID, "ABC");
    // Clear leaves this field alone, so it is emptied by hand for later tests.
    ScreenTransfer::viewProfilePlayerID.clear();
}

TEST(ScreenTransferTest, TextParameterThatIsNoNumberReadsAsZero) {
    eng::Log::ClearRecent();
    ScreenTransfer::SetParam("tab");
    EXPECT_EQ(ScreenTransfer::GetParamInt(), 0);
    EXPECT_EQ(eng::Log::Count("not a number"), 1);
    // All digits, but beyond the range of an int, so it reads as zero too.
    ScreenTransfer::SetParam("99999999999");
    EXPECT_EQ(ScreenTransfer::GetParamInt(), 0);
    ScreenTransfer::Clear();
}

TEST(ScreenTransferTest, StartValues) {
    // Relies on earlier tests in the process having restored what they changed.
    EXPECT_FALSE(ScreenTransfer::hasComeFromUI);
    EXPECT_TRUE(ScreenTransfer::powerupTypesSelected.empty());
    EXPECT_EQ(ScreenTransfer::helpPage, HelpPageType::None);
    EXPECT_EQ(ScreenTransfer::creatureItemIndex, 0);
    EXPECT_EQ(ScreenTransfer::pictureIndex, 0);
    EXPECT_FALSE(ScreenTransfer::premium_scratchcards);
    // The numeric values are pinned, so renumbering the enums fails here.
    EXPECT_EQ(static_cast<int>(HelpPageType::IngotQuest), 21000);
    EXPECT_EQ(static_cast<int>(PowerupType::QuestionMark), 10000);
}
