#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/state/SaveData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "progression/StorylineNode.h"
#include "progression/UI_StorylinePopup_RateBox.h"
#include "tests/progression/ProgressionTestWorld.h"

namespace {
class StorylinePopupTest : public ProgressionTestWorld {};
}  // namespace

TEST(StorylineNodeTest, ClonesCarryTheirOwnBody) {
    StorylineNode authored;
    authored.titleText = "Dauber Unlocked";
    authored.text = {"first", "Second Line"};
    StorylineNode copy = authored.Clone();
    copy.ResetBodyText();
    copy.AddBodyTextLine("only this");
    copy.SetTitleText("Star Unlocked");
    EXPECT_EQ(copy.BodyText(), "only this\n");
    EXPECT_EQ(copy.GetTitleText(), "Star Unlocked");
    EXPECT_EQ(authored.GetText(), (std::vector<std::string>{"first", "Second Line"}));
    EXPECT_EQ(StorylineNode{}.BodyText(), "");

    EXPECT_TRUE(authored.TitleOrBodyContains("second", true));
    EXPECT_FALSE(authored.TitleOrBodyContains("second", false));
    EXPECT_TRUE(authored.TitleOrBodyContains("Dauber", false));
    authored.shouldShowOnlyOnce = true;
    EXPECT_FALSE(authored.IsValidForShowOnlyOnce());
    authored.uniqueID = "dauber_unlock";
    EXPECT_TRUE(authored.IsValidForShowOnlyOnce());
}

TEST_F(StorylinePopupTest, RatingMarksTheAppRatedAndSaves) {
    UI_StorylinePopup_RateBox::DoRateMePressed("Inventory");
    EXPECT_TRUE(GameVars::saveState.rateApp.beenRated);
    EXPECT_EQ(eng::Application::OpenedURL(), "market://details?id=" + eng::Application::identifier);
    EXPECT_TRUE(std::filesystem::exists(SaveData::GetSaveFullName(GameVars::chunkName, GameVars::saveFileVersion)));
}
