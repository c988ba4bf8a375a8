/*
 * Pins values that must agree with something outside the client: names and JSON shapes shared with
 * the backend, the spans that throttle downloads, and the addresses read from the environment.
 * Most checks compare constants directly. The address test works on process-wide environment
 * variables and static settings, so it clears them around its cases.
 */
#include <gtest/gtest.h>

#include "backend/AddCurrencyServerResult.h"
#include "backend/GrantItemsServerParams.h"
#include "backend/SystemConsts.h"
#include "platform/io/Json.h"

// Names the backend keys its data by: one changed letter loses the player's data.
TEST(SystemConsts, NamesKeepTheirExactText) {
    // Held as strings so that texts are compared, not pointers. Several texts cannot be derived
    // from the constant's name: scene_funfair_background_base holds "scene_minigame_background",
    // for example.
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
    // The last four spans differ, with 30, 31, 32 and 34 in the middle place, so mixing up two of
    // them fails here; the first two are equal.
    EXPECT_EQ(SystemConsts::PlayfabTimeSpan_StartDownloadCombinedInfo, TimeSpan(0, 10, 0));
    EXPECT_EQ(SystemConsts::PlayfabTimeSpan_DownloadCatalog, TimeSpan(0, 10, 0));
    EXPECT_EQ(SystemConsts::PlayfabTimeSpan_DownloadUserInventoryAndCache, TimeSpan(0, 30, 0));
    EXPECT_EQ(SystemConsts::PlayfabTimeSpan_GetActiveGameEvent, TimeSpan(0, 31, 0));
    EXPECT_EQ(SystemConsts::PlayfabTimeSpan_DownloadServerTime, TimeSpan(0, 32, 0));
    EXPECT_EQ(SystemConsts::PlayfabTimeSpan_DownloadPlayerSegments, TimeSpan(0, 34, 0));
}

TEST(SystemConsts, ServerFunctionRecords) {
    // The amount is sent as repetition and not as a number: 3 gives the id three times, and 0
    // gives an empty list, not a missing field.
    EXPECT_EQ(eng::json::ToJson(GrantItemsServerParams::Repeated("chest.gold", 3)),
              R"({"itemIDs":["chest.gold","chest.gold","chest.gold"]})");
    EXPECT_EQ(eng::json::ToJson(GrantItemsServerParams::Repeated("chest.gold", 0)), R"({"itemIDs":[]})");
    AddCurrencyServerResult result;
    // The JSON has no error field, so the member keeps its empty default.
    ASSERT_TRUE(eng::json::FromJson(result, R"({"VirtualCurrency":"CO","Balance":7})"));
    EXPECT_EQ(result.error, "") << "a result without error is a success";
    EXPECT_EQ(result.Balance, 7);
    EXPECT_EQ(AddCurrencyServerResult("no funds").error, "no funds");
}

// The privacy and support addresses are settings, never built in; an address the device should not
// open (another scheme, spaces) is refused and the setting stays empty.
TEST(SystemConsts, PrivacyAndSupportAddressesComeFromTheirSettings) {
    struct Case {
        const char* privacy;
        const char* support;
        const char* privacyKept;
        const char* supportKept;
    };
    const Case cases[] = {
        {"https://example.org/privacy", "mailto:help@example.org", "https://example.org/privacy",
         "mailto:help@example.org"},
        {"http://example.org/privacy", "https://example.org/support", "", "https://example.org/support"},
        {"mailto:help@example.org", "javascript:alert(1)", "", ""},
        {"https://example.org/a b", "https://", "", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        // The settings are static, so an address kept from one row would still be there when the
        // next row expects a refusal.
        SystemConsts::url_privacyPolicy.clear();
        SystemConsts::url_support.clear();
        // The last argument allows overwriting; with 0 every row would read the addresses of the
        // first.
        setenv("TOLLYMERE_PRIVACY_URL", c.privacy, 1);
        setenv("TOLLYMERE_SUPPORT_URL", c.support, 1);
        SystemConsts::ReadSettingsFromEnvironment();
        EXPECT_EQ(SystemConsts::url_privacyPolicy, c.privacyKept) << c.privacy;
        EXPECT_EQ(SystemConsts::url_support, c.supportKept) << c.support;
    }
    // The environment belongs to the whole process, and later tests must not read the last row's
    // values.
    unsetenv("TOLLYMERE_PRIVACY_URL");
    unsetenv("TOLLYMERE_SUPPORT_URL");
}
