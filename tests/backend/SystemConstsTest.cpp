#include <gtest/gtest.h>

#include "backend/AddCurrencyServerResult.h"
#include "backend/GrantItemsServerParams.h"
#include "backend/SystemConsts.h"
#include "platform/io/Json.h"

// Names the backend keys its data by: one changed letter loses the player's data.
TEST(SystemConsts, NamesKeepTheirExactText) {
    const std::pair<std::string, std::string> cases[] = {
        {SystemConsts::scene_island_quest, "scene_island_quest_3d"},
        {SystemConsts::scene_credits, "scene_credits_overlay"},
        {SystemConsts::scene_creaturefeeder_background_base, "scene_creatures_background"},
        {SystemConsts::scene_funfair_background_base, "scene_minigame_background"},
        {SystemConsts::scene_login, "UI_Login"},
        {SystemConsts::playfabcloudscript_SetABTestStatValueAndGet, "SetABTestStatValueWithReturn"},
        {SystemConsts::playfabstat_vouchers_num_sent, "VOUCHERS_num_sent"},
        {SystemConsts::playfabstat_vouchers_num_received, "VOUCHERS_num_received"},
        {SystemConsts::playfab_key_titledata_remotesettings, "RS1"},
        {SystemConsts::playfab_key_playerdata_savestate, "SaveState"},
        {SystemConsts::playfab_key_playerreadonlydata_referrals, "Referrals"},
        {SystemConsts::playfabsegment_can_show_ads_3, "INGAME_can_show_ads_3"},
        {SystemConsts::playfabstat_city_quest___times_won, "city_quest___times_won"},
        {SystemConsts::invitem_class_scratchcard_standard, "scratchcard"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(value, expected);
}

TEST(SystemConsts, ThrottleSpans) {
    using eng::TimeSpan;
    EXPECT_EQ(SystemConsts::PlayfabTimeSpan_StartDownloadCombinedInfo, TimeSpan(0, 10, 0));
    EXPECT_EQ(SystemConsts::PlayfabTimeSpan_DownloadCatalog, TimeSpan(0, 10, 0));
    EXPECT_EQ(SystemConsts::PlayfabTimeSpan_DownloadUserInventoryAndCache, TimeSpan(0, 30, 0));
    EXPECT_EQ(SystemConsts::PlayfabTimeSpan_GetActiveGameEvent, TimeSpan(0, 31, 0));
    EXPECT_EQ(SystemConsts::PlayfabTimeSpan_DownloadServerTime, TimeSpan(0, 32, 0));
    EXPECT_EQ(SystemConsts::PlayfabTimeSpan_DownloadPlayerSegments, TimeSpan(0, 34, 0));
}

TEST(SystemConsts, ServerFunctionRecords) {
    EXPECT_EQ(eng::json::ToJson(GrantItemsServerParams::Repeated("chest.gold", 3)),
              R"({"itemIDs":["chest.gold","chest.gold","chest.gold"]})");
    EXPECT_EQ(eng::json::ToJson(GrantItemsServerParams::Repeated("chest.gold", 0)), R"({"itemIDs":[]})");
    AddCurrencyServerResult result;
    ASSERT_TRUE(eng::json::FromJson(result, R"({"VirtualCurrency":"CO","Balance":7})"));
    EXPECT_EQ(result.error, "") << "a result without error is a success";
    EXPECT_EQ(result.Balance, 7);
    EXPECT_EQ(AddCurrencyServerResult("no funds").error, "no funds");
}
