/*
 * Holds the tuning values as plain data and hands them to the JSON layer through one RECORD list
 * at the end. RemoteSettingsDataContainer keeps two of these records, and its GetABData picks one
 * of them for the player. Reading copies values in as they stand, so a range or a sum that doesn't
 * make sense is not corrected here. FindGameplayProblems is const and only reports, so a caller
 * has to check its result before using a record for play. A record built by code is not playable
 * until real values have been read over it.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "economy/ActiveCatalogDef.h"
#include "economy/PowerupChanceTable.h"
#include "platform/io/Json.h"
#include "progression/StampAwardCollectionDef.h"

// Every value the designers tune after release, in one flat record. Built by code every field is
// 0, false or empty; the built-in asset and published containers hold the real values.
struct RemoteSettingsData2 {
    // Vibrate
    int vibrateAmplitudeMin = 0;
    // The two ends of each range are separate fields, and nothing in this record keeps the minimum
    // at or below the maximum.
    int vibrateAmplitudeMax = 0;
    float vibrateTimeMin = 0;
    float vibrateTimeMax = 0;
    // InGame
    float callSpeed_MoveSpeedMin = 0;
    float callSpeed_MoveSpeedMax = 0;
    float callSpeed_PauseTimeMin = 0;
    float callSpeed_PauseTimeMax = 0;
    int endLevelNumSecondsCountdown = 0;
    // Boosts
    int boosts_timeMinutesStandard = 0;
    int boosts_timeMinutesPremium = 0;
    int boosts_costStandard = 0;
    int boosts_costPremium = 0;
    // Multipliers are floats, so a factor such as 1.5 fits. The neutral factor is 1, not the
    // default 0: multiplying by an unread field gives 0.
    float boosts_bingoTokenMultiplier = 0;
    float boosts_ticketMultiplier = 0;
    float boosts_tokenMultiplier = 0;
    // CostsWins
    int costswins_temp = 0;
    // Most modes below repeat this trio of win, cost and power-up multiplier. The multiplier is an
    // int here, unlike the boost multipliers, so only whole factors fit and the next step up from
    // 1 is 2.
    int costs_creature_winPerBingo = 0;
    int costs_creature_costPerBetLevelPerCard = 0;
    int costs_creature_powerupCostMultiplier = 0;
    int costs_albumQuest_winPerBingo = 0;
    int costs_albumQuest_costPerBetLevelPerCard = 0;
    int costs_albumQuest_powerupCostMultiplier = 0;
    int costs_highRoller_highRollerTokensPerPlay = 0;
    int costs_highRoller_costPerBetLevelPerCard = 0;
    // The capital W differs from winPerBingo in the other modes. The RECORD list has to use the
    // same spelling.
    int costs_highRoller_WinPerBingo = 0;
    int costs_highRoller_powerupCostMultiplier = 0;
    int costs_highRollerFullHouse_costPerBetLevelPerCard = 0;
    // Counted per full house, where the other modes count their win per bingo.
    int costs_highRollerFullHouse_WinPerFullHouse = 0;
    int costs_highRollerFullHouse_powerupCostMultiplier = 0;
    int costs_island_winPerBingo = 0;
    int costs_island_costPerBetLevelPerCard = 0;
    int costs_island_powerupCostMultiplier = 0;
    int costs_forest_winPerBingo = 0;
    int costs_forest_costPerBetLevelPerCard = 0;
    int costs_forest_powerupCostMultiplier = 0;
    // This and the next two have a single cost each, with no win or power-up multiplier beside it.
    int costs_megaroller = 0;
    int costs_balloon_cannon = 0;
    int costs_superdrop = 0;
    int costs_city_winPerBingo = 0;
    int costs_city_costPerBetLevelPerCard = 0;
    int costs_city_powerupCostMultiplier = 0;
    int costs_candy_winPerBingo = 0;
    int costs_candy_costPerBetLevelPerCard = 0;
    int costs_candy_powerupCostMultiplier = 0;
    int costs_ingot_winPerBingo = 0;
    int costs_ingot_costPerBetLevelPerCard = 0;
    int costs_ingot_powerupCostMultiplier = 0;
    // Consumables
    float consumable_levelMultiplier = 0;
    // GamePlay
    int gp_numballs_islandQuest = 0;
    int gp_numballs_albumQuest = 0;
    int gp_numballs_forestQuest = 0;
    int gp_numballs_cityQuest = 0;
    int gp_numballs_hrBingo = 0;
    int gp_numballs_hrFullHouseBingo = 0;
    int gp_numballs_creatureFeeder = 0;
    int gp_numballs_candyQuest = 0;
    int gp_numballs_ingotQuest = 0;
    int gp_ticketsPerCard = 0;
    // Only some modes have a ticket or token count of their own. cityQuest, for one, has none in
    // this record, so a change to the general counts can't be balanced by a field for that mode
    // here.
    int gp_ticketsPerCard_creatureFeeder = 0;
    int gp_ticketsPerCard_albumQuest = 0;
    int gp_ticketsPerCard_highRoller = 0;
    int gp_tokensPerCard = 0;
    int gp_tokensPerCard_albumQuest = 0;
    int gp_tokensPerCard_highRoller = 0;
    int gp_highroller_numTicketsPerPrize = 0;
    int gp_numGameEventTokensPerCard = 0;
    // Powerups
    int pw_costStandard = 0;
    int pw_costPremium = 0;
    int pw_numExtraTokensPerCard = 0;
    int pw_numExtraTicketsPerCard = 0;
    // Shares the limit of 75 numbers with the gp_numballs fields. A mode with 45 balls leaves room
    // for 30 extra ones; 31 would make 76. Raising either side means checking the sum for the mode
    // with the most balls.
    int pw_numExtraBalls = 0;
    PowerupChanceTable pw_chanceTable_Standard;
    PowerupChanceTable pw_chanceTable_Premium;
    // Starts empty and has no fixed length, so code that indexes it has to check the size first.
    // Unlike the costs and chance tables, it has no Premium counterpart.
    std::vector<int> powerupSpacing_Standard;
    // LevelOver (carried only)
    int lo_CreatureFeeder_ticketX = 0;
    int lo_CreatureFeeder_tokenX = 0;
    int lo_IslandQuest_ticketX = 0;
    int lo_IslandQuest_tokenX = 0;
    int lo_albumQuest_ticketX = 0;
    int lo_albumQuest_tokenX = 0;
    int lo_forestQuest_ticketX = 0;
    int lo_forestQuest_tokenX = 0;
    int lo_CityQuest_ticketX = 0;
    int lo_CityQuest_tokenX = 0;
    int lo_HR_ticketX = 0;
    int lo_HR_tokenX = 0;
    int lo_candyQuest_ticketX = 0;
    int lo_candyQuest_tokenX = 0;
    int lo_ingotQuest_ticketX = 0;
    int lo_ingotQuest_tokenX = 0;
    // Offers
    int firsttimeoffer_hours = 0;
    int specialoffer_hours = 0;
    // Purchasing
    int spinner_upgrade_percent_chance = 0;
    // VIP
    uint32_t dollarAmountForVIPSkin = 0;
    // Warnings
    int numGamesPerFacebookLinkageWarning = 0;
    // Stamps
    StampAwardCollectionDef stampCollectionDef;
    // ABTEST
    bool ABTest_hideLockedItemsInMainhub = false;
    // Ads: 1 is the lowest frequency, 3 the highest, as the segments 1 to 3
    int levelover_ad_frequency_1 = 0;
    int levelover_ad_frequency_2 = 0;
    int levelover_ad_frequency_3 = 0;
    // One value for all segments, unlike the three ad frequencies above it.
    int num_games_before_ratebox = 0;
    // Catalog
    ActiveCatalogDef activeCatalog;

    // What a game of bingo can't be played with: more pick-ups per card than a card has tiles, a
    // power-up bag position outside the bag, balls plus extra balls beyond the 75 numbers. One
    // text per problem; none for values a game can use.
    std::vector<std::string> FindGameplayProblems() const;

    // A new field has to be added both above and to this list. One that is only declared still
    // compiles, but is neither read nor written and stays at its default, which is how the
    // container keeps debugOutput out of its JSON. A listed field whose key is missing from a text
    // keeps the value it had: 0 in a record built by code, or the earlier value when the text is
    // read over a filled record.
    RECORD(RemoteSettingsData2, vibrateAmplitudeMin, vibrateAmplitudeMax, vibrateTimeMin, vibrateTimeMax,
           callSpeed_MoveSpeedMin, callSpeed_MoveSpeedMax, callSpeed_PauseTimeMin, callSpeed_PauseTimeMax,
           endLevelNumSecondsCountdown, boosts_timeMinutesStandard, boosts_timeMinutesPremium, boosts_costStandard,
           boosts_costPremium, boosts_bingoTokenMultiplier, boosts_ticketMultiplier, boosts_tokenMultiplier,
           costswins_temp, costs_creature_winPerBingo, costs_creature_costPerBetLevelPerCard,
           costs_creature_powerupCostMultiplier, costs_albumQuest_winPerBingo, costs_albumQuest_costPerBetLevelPerCard,
           costs_albumQuest_powerupCostMultiplier, costs_highRoller_highRollerTokensPerPlay,
           costs_highRoller_costPerBetLevelPerCard, costs_highRoller_WinPerBingo,
           costs_highRoller_powerupCostMultiplier, costs_highRollerFullHouse_costPerBetLevelPerCard,
           costs_highRollerFullHouse_WinPerFullHouse, costs_highRollerFullHouse_powerupCostMultiplier,
           costs_island_winPerBingo, costs_island_costPerBetLevelPerCard, costs_island_powerupCostMultiplier,
           costs_forest_winPerBingo, costs_forest_costPerBetLevelPerCard, costs_forest_powerupCostMultiplier,
           costs_megaroller, costs_balloon_cannon, costs_superdrop, costs_city_winPerBingo,
           costs_city_costPerBetLevelPerCard, costs_city_powerupCostMultiplier, costs_candy_winPerBingo,
           costs_candy_costPerBetLevelPerCard, costs_candy_powerupCostMultiplier, costs_ingot_winPerBingo,
           costs_ingot_costPerBetLevelPerCard, costs_ingot_powerupCostMultiplier, consumable_levelMultiplier,
           gp_numballs_islandQuest, gp_numballs_albumQuest, gp_numballs_forestQuest, gp_numballs_cityQuest,
           gp_numballs_hrBingo, gp_numballs_hrFullHouseBingo, gp_numballs_creatureFeeder, gp_numballs_candyQuest,
           gp_numballs_ingotQuest, gp_ticketsPerCard, gp_ticketsPerCard_creatureFeeder, gp_ticketsPerCard_albumQuest,
           gp_ticketsPerCard_highRoller, gp_tokensPerCard, gp_tokensPerCard_albumQuest, gp_tokensPerCard_highRoller,
           gp_highroller_numTicketsPerPrize, gp_numGameEventTokensPerCard, pw_costStandard, pw_costPremium,
           pw_numExtraTokensPerCard, pw_numExtraTicketsPerCard, pw_numExtraBalls, pw_chanceTable_Standard,
           pw_chanceTable_Premium, powerupSpacing_Standard, lo_CreatureFeeder_ticketX, lo_CreatureFeeder_tokenX,
           lo_IslandQuest_ticketX, lo_IslandQuest_tokenX, lo_albumQuest_ticketX, lo_albumQuest_tokenX,
           lo_forestQuest_ticketX, lo_forestQuest_tokenX, lo_CityQuest_ticketX, lo_CityQuest_tokenX, lo_HR_ticketX,
           lo_HR_tokenX, lo_candyQuest_ticketX, lo_candyQuest_tokenX, lo_ingotQuest_ticketX, lo_ingotQuest_tokenX,
           firsttimeoffer_hours, specialoffer_hours, spinner_upgrade_percent_chance, dollarAmountForVIPSkin,
           numGamesPerFacebookLinkageWarning, stampCollectionDef, ABTest_hideLockedItemsInMainhub,
           levelover_ad_frequency_1, levelover_ad_frequency_2, levelover_ad_frequency_3, num_games_before_ratebox,
           activeCatalog)
};
