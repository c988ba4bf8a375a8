/*
 * Opens the statistics overlay over the social hub and compares its rows with the counter table
 * and with a few values set beforehand. The rows are read into label and value pairs, then split
 * into labels and the positions of blank rows, so that order and spacing can be checked apart. The
 * saved values must be set before the overlay opens, as the rows are built from them. A separate
 * test covers how floats are written.
 */
#include "menus/UI_Stats.h"

#include <gtest/gtest.h>

#include "economy/AppsFlyerData.h"
#include "foundation/state/SaveState_GameVars.h"
#include "menus/UI_StatsItem.h"
#include "tests/menus/MenusTestWorld.h"

namespace {

class StatsOverlayTest : public MenusTestWorld {
protected:
    // The rows in order: a label, or "" for a blank row.
    std::vector<std::pair<std::string, std::string>> Rows() {
        std::vector<std::pair<std::string, std::string>> rows;
        auto* stats = eng::FindObjectOfType<UI_Stats>();
        if (!stats || !stats->itemsParent) return rows;
        for (eng::Transform* child : stats->itemsParent->children()) {
            auto* item = child->gameObject()->GetComponent<UI_StatsItem>();
            // A child without a UI_StatsItem is a spacer and becomes a pair of empty strings. It
            // keeps its place, so row positions count the blanks too.
            rows.emplace_back(item ? item->nameText->text : "", item ? item->valueText->text : "");
        }
        return rows;
    }
};

TEST_F(StatsOverlayTest, ListsEveryCounterInOrderWithItsBlanksThenDatesVersionsAndAttribution) {
    GameVars::saveState.stats.games = 7;
    GameVars::saveState.stats.minutes_spent_in_game = 12.5f;
    GameVars::saveState.stats.versionNumber = 3;
    GameVars::appsFlyerData.conversionData.is_first_launch = true;
    Open(SystemConsts::scene_social_hub);
    eng::FindObjectOfType<UI_Screen_Base>()->StartOverlay(SystemConsts::scene_stats);
    ASSERT_TRUE(RunUntil([] { return eng::FindObjectOfType<UI_Stats>() != nullptr; }));
    RunFrames(2);
    const auto rows = Rows();
    // 95 counters, 8 blanks, 4 date and version rows and 9 attribution rows make 116. Adding a
    // counter or a blank means changing these numbers and the label indexes below.
    ASSERT_EQ(rows.size(), 95u + 8u + 4u + 9u);

    std::vector<std::string> labels;
    std::vector<std::string> blankBefore;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].first.empty()) {
            // A blank is identified by the label after it, so a blank in the last row would read
            // past the end.
            ASSERT_LT(i + 1, rows.size());
            blankBefore.push_back(rows[i + 1].first);
        } else {
            labels.push_back(rows[i].first);
        }
    }
    EXPECT_EQ(blankBefore,
              (std::vector<std::string>{"Island Quest Games", "Candy Quest Games", "Daily Meta Quest Games",
                                        "Standard Powerups", "Games With Boost BingoBonus", "Num Different Days Played",
                                        "Coins From Prizes", "Currency CO"}));
    const auto& counters = SaveState_Stats::Counters();
    ASSERT_EQ(counters.size(), 95u);
    // The blanks were left out of labels, so index i matches the counter table directly and the
    // date rows start at 95.
    for (size_t i = 0; i < counters.size(); ++i) EXPECT_EQ(labels[i], counters[i].label) << i;
    EXPECT_EQ(rows[0], (std::pair<std::string, std::string>{"Games Played", "7"}));
    for (const auto& [label, value] : rows) {
        if (label == "Minutes Spent In game") { EXPECT_EQ(value, "12.5"); }
    }
    EXPECT_EQ(labels[95], "First Play Time ");
    EXPECT_EQ(labels[96], "Stats Version ");
    EXPECT_EQ(labels[97], "Build Version ");
    EXPECT_EQ(labels[98], "Last Reset ");
    // Counted from the end: skipping the 9 attribution rows leaves the four date and version rows,
    // and the third from their end is the stats version. With 116 rows that is index 104.
    EXPECT_EQ(rows[rows.size() - 9 - 3].second, "3") << "the stats version";
    EXPECT_EQ(rows[rows.size() - 2].second, "True") << "the first-launch flag";
}

TEST(StatsFloatText, FloatsShowInTheirShortestForm) {
    EXPECT_EQ(UI_Stats::FloatText(0), "0");
    EXPECT_EQ(UI_Stats::FloatText(12.5f), "12.5");
    // 0.1f is really about 0.10000000149, so printing it with a double's precision would show the
    // stray digits.
    EXPECT_EQ(UI_Stats::FloatText(0.1f), "0.1");
}

}  // namespace
