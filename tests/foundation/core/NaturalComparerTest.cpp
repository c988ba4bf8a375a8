/*
 * Checks a comparer that splits texts into runs of digits and other characters, compares them run
 * by run and caches the split per text in its table.
 */
#include "foundation/core/NaturalComparer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(NaturalComparerTest, NumbersInTextsCompareAsNumbers) {
    NaturalComparer c;
    // Spaces do not count, so "item 2" equals "item2". "level3b" has three runs against two and
    // comes first.
    struct Case {
        const char* x;
        const char* y;
        int result;
    } cases[] = {
        {"item2", "item10", -1},  {"item10", "item2", 1},  {"item 2", "item2", 0},
        {"a", "b", -1},           {"apple", "Banana", -1}, {"level3b", "level3", -1},  // more runs sorts first
        {"level3", "level3b", 1}, {"same", "same", 0},
    };
    for (const Case& k : cases) EXPECT_EQ(c.Compare(k.x, k.y), k.result) << k.x << " vs " << k.y;
}

TEST(NaturalComparerTest, AMissingTextGivesMinusOneEitherWay) {
    NaturalComparer c;
    const std::string text = "x";
    EXPECT_EQ(c.Compare(nullptr, &text), -1);
    EXPECT_EQ(c.Compare(&text, nullptr), -1);
    // Two nulls are equal; that has to be settled before the rule for a single null applies.
    EXPECT_EQ(c.Compare(nullptr, nullptr), 0);
}

TEST(NaturalComparerTest, SortsAListAndCachesEachTextOnce) {
    NaturalComparer c;
    std::vector<std::string> names{"scene12", "scene1", "scene3", "scene20"};
    std::sort(names.begin(), names.end(),
              [&c](const std::string& a, const std::string& b) { return c.Compare(a, b) < 0; });
    EXPECT_EQ(names, (std::vector<std::string>{"scene1", "scene3", "scene12", "scene20"}));
    // The sort compares names repeatedly, yet the table holds one entry for each of the four.
    EXPECT_EQ(c.table.size(), 4u);
    EXPECT_EQ(c.table["scene12"], (std::vector<std::string>{"scene", "12"}));
    c.Dispose();
    EXPECT_TRUE(c.table.empty());
}

}  // namespace
