/*
 * Checks one tuning record against the limits of a card and its ball bag, and returns one message
 * per broken rule, so an empty list means it passed. Nothing is clamped or changed here.
 * RemoteSettings refuses a downloaded container on the first message, but only logs the messages
 * of the built-in one.
 */
#include "foundation/state/RemoteSettingsData2.h"

#include <utility>

namespace {
constexpr int kTilesPerCard = 25;
constexpr int kNumberedBalls = 75;
// The pre-level screen draws at most three power-up balls per game.
constexpr int kMaxPowerups = 3;
}  // namespace

std::vector<std::string> RemoteSettingsData2::FindGameplayProblems() const {
    std::vector<std::string> problems;
    // Collects instead of stopping, so one run reports every broken rule, in the order of the
    // checks below.
    auto check = [&](bool ok, std::string what) {
        if (!ok) problems.push_back(std::move(what));
    };

    // The stamp award: one target per stamp rarity.
    check(stampCollectionDef.typeNums.size() == 3, "stampCollectionDef.typeNums has " +
                                                       std::to_string(stampCollectionDef.typeNums.size()) +
                                                       " targets, not one per stamp rarity");

    // Tickets, tokens and game-event tokens of each mode's cards (no event tokens in high-roller modes).
    const std::pair<const char*, int> pickups[] = {
        {"gp_ticketsPerCard + gp_tokensPerCard + gp_numGameEventTokensPerCard",
         gp_ticketsPerCard + gp_tokensPerCard + gp_numGameEventTokensPerCard},
        {"gp_ticketsPerCard_albumQuest + gp_tokensPerCard_albumQuest + gp_numGameEventTokensPerCard",
         gp_ticketsPerCard_albumQuest + gp_tokensPerCard_albumQuest + gp_numGameEventTokensPerCard},
        {"gp_ticketsPerCard_creatureFeeder + gp_tokensPerCard + gp_numGameEventTokensPerCard",
         gp_ticketsPerCard_creatureFeeder + gp_tokensPerCard + gp_numGameEventTokensPerCard},
        {"gp_ticketsPerCard_highRoller + gp_tokensPerCard_highRoller",
         gp_ticketsPerCard_highRoller + gp_tokensPerCard_highRoller},
    };
    // Each pick-up needs its own tile: 20 tickets and 5 tokens make 25 and just fit, one more is
    // reported.
    for (const auto& [name, count] : pickups)
        check(count <= kTilesPerCard, std::string(name) + " is " + std::to_string(count) + ", more pick-ups than the " +
                                          std::to_string(kTilesPerCard) + " tiles of a card");

    // A list shorter than three passes, and entries after the third are not looked at.
    for (size_t i = 0; i < powerupSpacing_Standard.size() && i < kMaxPowerups; ++i) {
        const int at = powerupSpacing_Standard[i];
        // The bag counts one more ball for each earlier entry: the first may be 0 to 75, the
        // second up to 76, the third up to 77. The upper end is included.
        const int bagSize = kNumberedBalls + static_cast<int>(i);
        check(at >= 0 && at <= bagSize, "powerupSpacing_Standard[" + std::to_string(i) + "] is " + std::to_string(at) +
                                            ", outside the bag of " + std::to_string(bagSize));
    }

    // Worst case, in which all three power-ups grant extra balls. With pw_numExtraBalls at 5 that
    // is 15, leaving a mode at most 60 balls of its own.
    const int extraBalls = kMaxPowerups * pw_numExtraBalls;
    const std::pair<const char*, int> balls[] = {
        {"gp_numballs_islandQuest", gp_numballs_islandQuest},
        {"gp_numballs_albumQuest", gp_numballs_albumQuest},
        {"gp_numballs_forestQuest", gp_numballs_forestQuest},
        {"gp_numballs_cityQuest", gp_numballs_cityQuest},
        {"gp_numballs_hrBingo", gp_numballs_hrBingo},
        {"gp_numballs_hrFullHouseBingo", gp_numballs_hrFullHouseBingo},
        {"gp_numballs_creatureFeeder", gp_numballs_creatureFeeder},
        {"gp_numballs_candyQuest", gp_numballs_candyQuest},
        {"gp_numballs_ingotQuest", gp_numballs_ingotQuest},
    };
    // Every mode is held to the same worst case, since a game can't call more numbers than the bag
    // has.
    for (const auto& [name, count] : balls)
        check(count >= 0 && count + extraBalls <= kNumberedBalls,
              std::string(name) + " is " + std::to_string(count) + "; with " + std::to_string(extraBalls) +
                  " extra balls (pw_numExtraBalls x " + std::to_string(kMaxPowerups) +
                  ") a game would call more than " + std::to_string(kNumberedBalls) + " numbers");
    return problems;
}
