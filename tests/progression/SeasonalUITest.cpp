/*
 * Checks how a day of the year maps to a season, and how a screen's decorations follow that
 * season. The first test calls the static lookup directly with a table of days. The second pins
 * the server clock, builds a small screen by hand and runs a frame, so that the component itself
 * picks the season and switches the objects.
 */
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/ui/Graphic.h"
#include "progression/SeasonalUI.h"
#include "tests/progression/ProgressionTestWorld.h"

namespace {
class SeasonalUITest : public ProgressionTestWorld {};
}  // namespace

TEST(SeasonalUIDaysTest, SeasonByDayOfYear) {
    using S = SeasonalUIOverlay;
    struct Case {
        int day;
        S season;
    };
    // The days sit on both sides of the season edges: 314 is still Halloween and 315 is already
    // Xmas, while 53 ends Valentines and 54 has no season. Day 366 covers the last day of a leap
    // year.
    for (const Case& c : {Case{300, S::Halloween}, Case{310, S::Halloween}, Case{314, S::Halloween}, Case{315, S::Xmas},
                          Case{366, S::Xmas}, Case{1, S::None}, Case{38, S::Valentines}, Case{53, S::Valentines},
                          Case{54, S::None}, Case{92, S::Easter}, Case{122, S::Easter}, Case{123, S::None},
                          Case{305, S::Halloween}, Case{298, S::None}, Case{306 - 1, S::Halloween}})
        EXPECT_EQ(SeasonalUI::GetSeasonForDayOfYear(c.day), c.season) << c.day;
}

TEST_F(SeasonalUITest, ShowsTheSeasonsDecorationWithoutCatchingTouches) {
    // January to September of a common year hold 273 days, so 30 October is 273 + 30 = 303.
    SetServerNow(eng::DateTime(2026, 10, 30, 9, 0, 0, eng::DateTimeKind::Utc));  // day 303 of a common year
    auto* root = eng::GameObject::Create("Screen");
    auto* seasonal = root->AddComponent<SeasonalUI>();
    auto* xmas = eng::GameObject::Create("Xmas", root->transform());
    auto* halloween = eng::GameObject::Create("Halloween", root->transform());
    auto* pumpkin = eng::GameObject::Create("Pumpkin", halloween->transform());
    auto* image = pumpkin->AddComponent<eng::Image>();
    pumpkin->SetActive(false);
    seasonal->overlay_xmas = xmas;
    seasonal->overlay_halloween = halloween;
    // Xmas starts active and Halloween inactive, so both have to flip before the checks below can
    // pass.
    halloween->SetActive(false);
    RunFrames(1);
    EXPECT_EQ(SeasonalUI::activeSeason, SeasonalUIOverlay::Halloween);
    EXPECT_FALSE(xmas->activeSelf());
    EXPECT_TRUE(halloween->activeSelf());
    EXPECT_FALSE(image->raycastTarget);  // inactive ones included
    EXPECT_TRUE(eng::Log::Contains("Day of year 303"));
    EXPECT_TRUE(eng::Log::Contains("Current season Halloween"));
}
