/*
 * Gathers the fixed texts and time spans as static members, so that a key is spelled once and used
 * by name elsewhere. The texts are compile-time pointers to literals, while the settings at the
 * top are ordinary mutable strings defined in the source file. Those start empty and have to be
 * filled before they are read. Since the texts are plain pointers, compare them through
 * std::string: == between two of them compares addresses, not characters.
 */
#pragma once
#include <string>

#include "platform/io/DateTime.h"

// Every name the game and its backend must agree on, character for character: title-data and
// player-data keys, segments, statistics, server-side functions, catalog ids, tags and classes,
// scenes, cache folders, and the throttle spans of the timed downloads.
class SystemConsts {
public:
    // All members are static, so an object would carry no state; members are reached through the
    // class name.
    SystemConsts() = delete;

    // ---- settings, filled by whoever runs the game (start-up reads them) ----
    // The backend title identifier: four hexadecimal characters.
    static std::string titleID;
    // Takes an https address only; a mailto: value from the environment is refused here.
    static std::string url_privacyPolicy;
    // The one address read with mail allowed, so code that opens it has to cope with both https
    // and mailto: forms.
    static std::string url_support;
    static std::string url_facebookPlayersGroup;
    // ReadSettingsFromEnvironment does not touch this address or the two store addresses below.
    // They stay empty until other code assigns them, so check for empty before opening one.
    static std::string url_facebookLike;
    static std::string url_storeAndroid;
    static std::string url_storeIos;
    // The privacy-policy, support and players-group addresses from TOLLYMERE_PRIVACY_URL,
    // TOLLYMERE_SUPPORT_URL and TOLLYMERE_PLAYERS_GROUP_URL: an https address (support also mailto:)
    // without spaces; anything else is refused with a log line.
    static void ReadSettingsFromEnvironment();
    static bool IsOpenableAddress(const std::string& address, bool allowMail);

    // ---- title data ----
    static constexpr const char* playfab_key_titledata_remotesettings = "RS1";
    static constexpr const char* playfab_key_titledata_lootboxes = "LootBoxes";
    static constexpr const char* playfab_key_titledata_leaderboardprizetableinfo = "LeaderboardPrizeTableInfo";
    // One version key for each store; code that picks between them must choose by platform, as the
    // values differ in their ending and not in a shared suffix rule with the build statistics
    // below.
    static constexpr const char* playfab_key_titledata_gameversion_googleplay = "GameVersion_GooglePlay";
    static constexpr const char* playfab_key_titledata_gameversion_ios = "GameVersion_Ios";
    static constexpr const char* playfab_key_titledata_dataversioning = "DataVersioning";
    // The underscore belongs to the prefix and keeps other keys out of a prefix search:
    // "GameEvent_X" begins with it, but "GameEventData" does not, because its tenth character is
    // D.
    static constexpr const char* playfab_key_titledata_gameevent_prefix = "GameEvent_";
    // Contains the whole text of the next key, so a substring search for "GameEventData" would
    // match both. Look these up by the full key.
    static constexpr const char* playfab_key_titledata_servergameeventdata = "ServerGameEventData";
    static constexpr const char* playfab_key_titledata_gameeventdata = "GameEventData";

    // ---- player data ----
    static constexpr const char* playfab_key_playerdata_savestate = "SaveState";
    // Player-data keys are case-sensitive text, so "remotedebug" would name a different entry.
    static constexpr const char* playfab_key_playerdata_remotedebug = "RemoteDebug";
    static constexpr const char* playfab_key_playerdata_debuglog = "DebugLog";
    // Unlike the keys above, this one is named for PlayFab's player read-only data, which a game
    // client can read but cannot write. Changes to it have to come from the server side.
    static constexpr const char* playfab_key_playerreadonlydata_referrals = "Referrals";

    // ---- player segments ----
    static constexpr const char* playfabsegment_can_show_ads_1 = "INGAME_can_show_ads_1";
    // The three segment names differ only in the last digit, and the upper-case INGAME_ is part of
    // the name. A segment renamed on the backend no longer matches here, and the compiler cannot
    // notice.
    static constexpr const char* playfabsegment_can_show_ads_2 = "INGAME_can_show_ads_2";
    static constexpr const char* playfabsegment_can_show_ads_3 = "INGAME_can_show_ads_3";

    // ---- statistics ----
    static constexpr const char* playfabstat_build_version_android = "build_version_android";
    // Android and iOS builds have separate statistics, so a build number written under one name
    // does not show under the other.
    static constexpr const char* playfabstat_build_version_ios = "build_version_ios";
    static constexpr const char* playfabstat_total_bingos = "total_bingos";
    // Extends the name of the previous statistic, so a search by prefix for "total_bingos" finds
    // both. Match statistic names as a whole.
    static constexpr const char* playfabstat_total_bingos_highroller = "total_bingos_highroller";
    static constexpr const char* playfabstat_total_games_played = "total_games_played";
    static constexpr const char* playfabstat_stamp_collection_value = "stamp_collection_value";
    static constexpr const char* playfabstat_total_value_to_date = "total_value_to_date";
    // This text also begins "daily_bingos_highroller" and "daily_bingos__times_won", which are
    // statistics of their own.
    static constexpr const char* playfabstat_daily_bingos = "daily_bingos";
    static constexpr const char* playfabstat_weekly_bingos = "weekly_bingos";
    static constexpr const char* playfabstat_daily_bingos_highroller = "daily_bingos_highroller";
    static constexpr const char* playfabstat_daily_games_played = "daily_games_played";
    // The daily and total city quest figures are separate statistics; there is no plain
    // "city_quest" name among these constants.
    static constexpr const char* playfabstat_city_quest_daily = "city_quest_daily";
    static constexpr const char* playfabstat_city_quest_total = "city_quest_total";
    static constexpr const char* playfabstat_pattern_quest_daily = "pattern_quest_daily";
    static constexpr const char* playfabstat_num_purchases_made = "num_purchases_made";
    static constexpr const char* playfabstat_total_purchase_value = "total_purchase_value";
    // The two _popup statistics stand beside the general purchase count and value and do not
    // replace them. Each has its own name, so an update to one leaves the other unchanged.
    static constexpr const char* playfabstat_num_purchases_made_popup = "num_purchases_made_popup";
    static constexpr const char* playfabstat_total_purchase_value_popup = "total_purchase_value_popup";
    static constexpr const char* playfabstat_num_watched_videos = "num_watched_videos";
    static constexpr const char* playfabstat_num_scratchcards_bought = "num_scratchcards_bought";
    static constexpr const char* playfabstat_num_premium_scratchcards_bought = "num_premium_scratchcards_bought";
    static constexpr const char* playfabstat_abtest_value = "abtest_value";
    static constexpr const char* playfabstat_daily_gifts_sent = "daily_gifts_sent";
    // The upper-case VOUCHERS_ is part of the stored name, although the constant itself is spelled
    // in lower case.
    static constexpr const char* playfabstat_vouchers_num_sent = "VOUCHERS_num_sent";
    static constexpr const char* playfabstat_vouchers_num_received = "VOUCHERS_num_received";
    // Three underscores precede times_won here, but two in the names below. Building the name by
    // adding "__times_won" to a statistic works for "weekly_bingos", giving
    // "weekly_bingos__times_won", but adding it to "city_quest" would give a name that does not
    // match this one.
    static constexpr const char* playfabstat_city_quest___times_won = "city_quest___times_won";
    static constexpr const char* playfabstat_daily_bingos_highroller__times_won = "daily_bingos_highroller__times_won";
    static constexpr const char* playfabstat_weekly_bingos__times_won = "weekly_bingos__times_won";
    static constexpr const char* playfabstat_daily_bingos__times_won = "daily_bingos__times_won";

    // ---- server-side functions ----
    static constexpr const char* playfabcloudscript_Client_InitializeStats = "Client_InitializeStats";
    // The answer is read into TestGameEventResponse, whose field names must match what the
    // function returns.
    static constexpr const char* playfabcloudscript_Client_TestGameEvent = "Client_TestGameEvent";
    // The constant ends in AndGet but the function's name ends in WithReturn; the text is what the
    // backend sees. It is a different function from "SetABTestStatValue" further down.
    static constexpr const char* playfabcloudscript_SetABTestStatValueAndGet = "SetABTestStatValueWithReturn";
    // Not every function carries the Client_ prefix: this one, DeleteItem and the two SetABTest
    // functions go without it, so the prefix cannot be added by rule.
    static constexpr const char* playfabcloudscript_GrantItems = "GrantItems";
    static constexpr const char* playfabcloudscript_AddCurrency = "Client_AddCurrency";
    // Called with SubCurrencyServerParams and answered with SubCurrencyServerResult. The other
    // currency functions are separate scripts, so their parameters cannot be assumed to have the
    // same fields.
    static constexpr const char* playfabcloudscript_SubCurrency = "Client_SubCurrency";
    static constexpr const char* playfabcloudscript_TrySpendCurrency = "Client_TrySpendCurrency";
    static constexpr const char* playfabcloudscript_TrySpendTwoCurrencies = "Client_TrySpendTwoCurrencies";
    // UI_FriendBuyPresentItem calls this with the friend's player id and tells success from
    // failure by the error text in the answer.
    static constexpr const char* playfabcloudscript_SendGift = "Client_SendGift";
    static constexpr const char* playfabcloudscript_SendFriendNotification = "Client_SendFriendNotification";
    static constexpr const char* playfabcloudscript_CanSendGift = "Client_CanSendGift";
    static constexpr const char* playfabcloudscript_Client_GetNotificationOptions = "Client_GetNotificationOptions";
    static constexpr const char* playfabcloudscript_RedeemReferral = "Client_RedeemReferral";
    static constexpr const char* playfabcloudscript_EncodeVoucherString = "Client_EncodeVoucherString";
    // Counterpart of the encode function above; both names have to exist in the same deployed
    // script for a voucher to make the round trip.
    static constexpr const char* playfabcloudscript_DecodeVoucherString = "Client_DecodeVoucherString";
    static constexpr const char* playfabcloudscript_SetABTestStatValue = "SetABTestStatValue";
    static constexpr const char* playfabcloudscript_DeleteItem = "DeleteItem";

    // ---- catalog items, tags and classes ----
    static constexpr const char* invitem_id_multioffer_1 = "currency.multioffer.1";
    // An item id, not a tag: the related tag is the bare word "firsttimeoffer". The same split
    // holds for "currency.multioffer.1" and "multioffer", so the two kinds cannot be exchanged in
    // a lookup.
    static constexpr const char* invitem_id_firsttimeoffer_1 = "currency.firsttimeoffer.1";
    static constexpr const char* invitem_tag_bingotokens = "bingotokens";
    static constexpr const char* invitem_tag_coins = "coins";
    static constexpr const char* invitem_tag_highrollertokens = "highrollertokens";
    static constexpr const char* invitem_tag_poweruptokens = "poweruptokens";
    static constexpr const char* invitem_tag_firsttimeoffer = "firsttimeoffer";
    static constexpr const char* invitem_tag_multioffer = "multioffer";
    static constexpr const char* invitem_tag_chest = "chest";
    static constexpr const char* invitem_tag_spinner = "spinner";
    // Named as a PlayFab tag and not with the invitem_tag_ prefix, so a search for item tags in
    // the code has to cover both spellings.
    static constexpr const char* playfabtag_overwrite_display = "overwrite_display";
    static constexpr const char* invitem_class_consumable = "consumable";
    // The standard class is plain "scratchcard" without a suffix, and it also begins
    // "scratchcard_premium". Test classes for equality, or premium cards count as standard ones.
    static constexpr const char* invitem_class_scratchcard_standard = "scratchcard";
    static constexpr const char* invitem_class_scratchcard_premium = "scratchcard_premium";
    // The class text is also the first part of ids such as "currency.multioffer.1", but an item's
    // class and its id are separate values.
    static constexpr const char* invitem_class_currency = "currency";
    // The shop ids use dots where the class names use underscores, and "standardscratchcards" is
    // written as one word, so an id cannot be derived from a class.
    static constexpr const char* shopitem_standard_scratchcards_pack_1 = "shopitem.standardscratchcards.pack.1";
    static constexpr const char* shopitem_premium_scratchcards_pack_1 = "shopitem.premiumscratchcards.pack.1";
    // Has no "shopitem." at its start, unlike the two packs above, so that prefix does not pick
    // out all shop items.
    static constexpr const char* shopitem_upgrade_superspinner = "upgrade.superspinner";
    static constexpr const char* lootboxid_jackpot = "jackpot";
    static constexpr const char* shopitem_scratchcardA = "scratchcardA";
    static constexpr const char* social_referral_badge_item = "INTERNAL_ReferralBadge";

    // ---- scenes ----
    static constexpr const char* scene_title = "scene_titleScreen";
    // Also the beginning of "scene_mainhub_first_time", so a prefix test on the active scene would
    // take the first-time hub for this one.
    static constexpr const char* scene_mainhub = "scene_mainhub";
    static constexpr const char* scene_mainhub_first_time = "scene_mainhub_first_time";
    static constexpr const char* scene_prelevel_and_powerups = "scene_prelevel_and_powerups";
    static constexpr const char* scene_prelevel_highrollers = "scene_prelevel_highrollers";
    static constexpr const char* scene_highroller_hub = "scene_highroller_hub";
    static constexpr const char* scene_social_hub = "scene_social_hub";
    static constexpr const char* scene_social_friends = "scene_social_friends";
    static constexpr const char* scene_bingo_gameplay = "scene_bingo_gameplay";
    static constexpr const char* scene_purchasing_overlay = "scene_purchasing_overlay";
    // The scene's name ends in _3d, which the constant's name does not show. The forest and candy
    // quests have no such ending.
    static constexpr const char* scene_island_quest = "scene_island_quest_3d";
    static constexpr const char* scene_forest_quest = "scene_forest_quest";
    static constexpr const char* scene_candy_quest = "scene_candy_quest";
    static constexpr const char* scene_city_quest = "scene_city_quest";
    static constexpr const char* scene_creature_quest = "scene_creature_quest";
    static constexpr const char* scene_ingot_quest = "scene_ingot_quest";
    static constexpr const char* scene_album_quest = "scene_album_quest";
    static constexpr const char* scene_picture_album = "scene_picture_album";
    static constexpr const char* scene_settings_overlay = "scene_settings_overlay";
    static constexpr const char* scene_funfair_hub = "scene_funfair_hub";
    static constexpr const char* scene_minigame_superdrop = "scene_minigame_superdrop";
    static constexpr const char* scene_minigame_mega_roller = "scene_minigame_mega_roller";
    static constexpr const char* scene_minigame_balloon_cannon = "scene_minigame_balloon_cannon";
    static constexpr const char* scene_wheel_of_fortune = "scene_wheel_of_fortune";
    static constexpr const char* scene_stats = "scene_stats";
    static constexpr const char* scene_shop = "scene_shop";
    static constexpr const char* scene_help_overlay = "scene_help_overlay";
    static constexpr const char* scene_view_profile = "scene_view_profile";
    static constexpr const char* scene_roadmap_overlay = "scene_roadmap_overlay";
    static constexpr const char* scene_releases_overlay = "scene_releases_overlay";
    static constexpr const char* scene_log_viewer = "scene_log_viewer";
    static constexpr const char* scene_view_gameevent = "scene_view_gameevent";
    static constexpr const char* scene_view_stamps = "scene_view_stamps";
    static constexpr const char* scene_view_badges = "scene_view_badges";
    static constexpr const char* scene_scratchcards = "scene_scratchcards";
    // The value ends in _overlay although the constant does not; use the constant and not a name
    // rebuilt from it.
    static constexpr const char* scene_credits = "scene_credits_overlay";
    static constexpr const char* scene_vip_board = "scene_vip_board";
    static constexpr const char* scene_leaderboards = "scene_leaderboards";
    static constexpr const char* scene_view_photos = "scene_view_photos";
    // Does not extend the island quest's scene name: that one ends in _3d, this one in _map. It
    // cannot be made by adding "_map" to scene_island_quest.
    static constexpr const char* scene_island_quest_map_base = "scene_island_quest_map";
    static constexpr const char* scene_forest_quest_map_base = "scene_forest_quest_map";
    static constexpr const char* scene_candy_quest_map_base = "scene_candy_quest_map";
    static constexpr const char* scene_highroller_background_base = "scene_highroller_background";
    static constexpr const char* scene_albumquest_background_base = "scene_albumquest_background";
    // The text says "creatures", while the constant says creaturefeeder and the quest scene says
    // "creature"; the three spellings are not interchangeable.
    static constexpr const char* scene_creaturefeeder_background_base = "scene_creatures_background";
    static constexpr const char* scene_cityquest_background_base = "scene_cityquest_background";
    // The funfair background uses the word "minigame" in its scene name, so a search for "funfair"
    // finds the hub but not this scene.
    static constexpr const char* scene_funfair_background_base = "scene_minigame_background";
    // Here the standard variant has the suffix _standard, whereas the standard scratchcard class
    // has none. Map one to the other explicitly.
    static constexpr const char* scene_scratcher_background_standard = "scene_scratcher_background_standard";
    static constexpr const char* scene_scratcher_background_premium = "scene_scratcher_background_premium";
    static constexpr const char* scene_powerups = "scene_powerups";
    static constexpr const char* scene_open_consumable = "scene_open_consumable";
    static constexpr const char* scene_bingo_box = "scene_bingo_box";
    // The only scene name in this group without the scene_ prefix, so a filter on that prefix
    // would miss it.
    static constexpr const char* scene_login = "UI_Login";

    // ---- files, folders and other names ----
    static constexpr const char* cachepath_avatars = "Avatars";
    // Folder names are bare, without a slash at either end; the code that joins them to a path has
    // to supply the separator. After a rename, files stored under the old folder are no longer
    // found.
    static constexpr const char* cachepath_gameevents = "GameEvents";
    static constexpr const char* folder_selfies = "Selfies";
    static constexpr const char* cachepath_cachedDownloads = "CachedDownloads";
    static constexpr const char* gameevent_won = "gameevent_won";
    static constexpr const char* gameevent_lost = "gameevent_lost";
    static constexpr const char* gameevent_icon = "gameevent_icon";
    static constexpr const char* gameevent_intro = "gameevent_intro";
    // The dot is part of the value, so it is appended directly: "Avatar_" + "7" + ".png" gives
    // "Avatar_7.png". Adding another dot would name a different file.
    static constexpr const char* txt_dotpng = ".png";
    static constexpr const char* txt_dotjpg = ".jpg";
    static constexpr const char* prefix_avatar_ = "Avatar_";
    static constexpr const char* Volume_SFX = "Volume_SFX";
    static constexpr const char* Volume_Music = "Volume_Music";
    static constexpr const char* Volume_VO = "Volume_VO";
    // The leading underscore is part of the name and must stay.
    static constexpr const char* tex_maintex = "_MainTex";

    // ---- throttle spans of the timed downloads ----
    static inline const eng::TimeSpan PlayfabTimeSpan_DownloadUserInventoryAndCache{0, 30, 0};
    // The first five spans step by one in their middle component, from 30 to 34, so timers of
    // these downloads that start together do not all run out together. They are inline, which
    // gives the program one shared object for each without a definition in the source file.
    static inline const eng::TimeSpan PlayfabTimeSpan_GetActiveGameEvent{0, 31, 0};
    static inline const eng::TimeSpan PlayfabTimeSpan_DownloadServerTime{0, 32, 0};
    static inline const eng::TimeSpan PlayfabTimeSpan_DownloadTitleNews{0, 33, 0};
    static inline const eng::TimeSpan PlayfabTimeSpan_DownloadPlayerSegments{0, 34, 0};
    // This span and the catalog's are equal and shorter than the five above, so both may come due
    // at the same moment.
    static inline const eng::TimeSpan PlayfabTimeSpan_StartDownloadCombinedInfo{0, 10, 0};
    static inline const eng::TimeSpan PlayfabTimeSpan_DownloadCatalog{0, 10, 0};
};
