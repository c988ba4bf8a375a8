/*
 * Checks that a catalog item's custom JSON is read either as a sash and expiry record or as no
 * value, with the log telling absent data from unusable data.
 */
#include <gtest/gtest.h>

#include "economy/CatalogItemUserData.h"
#include "tests/economy/EconomyTestWorld.h"

namespace {
using CatalogItemUserDataTest = EconomyTestWorld;
}  // namespace

TEST_F(CatalogItemUserDataTest, CustomDataReadsAsSashAndExpiryOrNotAtAll) {
    auto offer = CatalogItemUserData::FromCustomData(R"({"sash_text":"Best Value","expires":"24h"})");
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->sash_text, "Best Value");
    EXPECT_EQ(offer->expires, "24h");
    auto partial = CatalogItemUserData::FromCustomData(R"({"sash_text":"New"})");
    ASSERT_TRUE(partial);
    EXPECT_TRUE(partial->expires.empty());

    EXPECT_FALSE(CatalogItemUserData::FromCustomData(""));
    EXPECT_FALSE(eng::Log::Contains("Catalog custom data")) << "no custom data is not an error";
    // Broken JSON, an array, a number in place of text and a bare string are all refused in the
    // same way.
    for (const char* bad : {"{broken", "[\"sash\"]", R"({"sash_text": 5})", "\"text\""}) {
        // Cleared each time, so a message from the previous text cannot satisfy the check.
        eng::Log::ClearRecent();
        EXPECT_FALSE(CatalogItemUserData::FromCustomData(bad)) << bad;
        EXPECT_TRUE(eng::Log::Contains("Catalog custom data is not a sash and expiry record")) << bad;
    }
}
