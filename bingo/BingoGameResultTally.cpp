/*
 * Holds the running totals of one game in static storage, so they outlive any screen object. The
 * totals are cleared in three separate groups, because they are filled at different moments:
 * spends and purchases before the game, wins and misses during it. Each reset must therefore leave
 * the other groups alone.
 */
#include "bingo/BingoGameResultTally.h"

#include "foundation/core/ResetRegistry.h"

int BingoGameResultTally::numBingos = 0;
int BingoGameResultTally::numTickets = 0;
int BingoGameResultTally::numTokens = 0;
int BingoGameResultTally::numGameEventTokens = 0;
int BingoGameResultTally::numfullHouses = 0;
int BingoGameResultTally::numDiagonals = 0;
int BingoGameResultTally::numInstantBingos = 0;
int BingoGameResultTally::numFourCorners = 0;
int BingoGameResultTally::numPatterns = 0;
int BingoGameResultTally::num_standard_powerups = 0;
int BingoGameResultTally::num_premium_powerups = 0;
int BingoGameResultTally::amt_spent_bingotokens = 0;
int BingoGameResultTally::amt_spent_highroller = 0;
int BingoGameResultTally::numNumbersMissed = 0;
float BingoGameResultTally::timeAtLevelStart = 0;

namespace {
// Registers the counters with the reset registry under one name. A counter added to the class has
// to be listed here too, or the registry does not know of it.
const ResetRegistry::Keep kept{"BingoGameResultTally",
                               BingoGameResultTally::numBingos,
                               BingoGameResultTally::numTickets,
                               BingoGameResultTally::numTokens,
                               BingoGameResultTally::numGameEventTokens,
                               BingoGameResultTally::numfullHouses,
                               BingoGameResultTally::numDiagonals,
                               BingoGameResultTally::numInstantBingos,
                               BingoGameResultTally::numFourCorners,
                               BingoGameResultTally::numPatterns,
                               BingoGameResultTally::num_standard_powerups,
                               BingoGameResultTally::num_premium_powerups,
                               BingoGameResultTally::amt_spent_bingotokens,
                               BingoGameResultTally::amt_spent_highroller,
                               BingoGameResultTally::numNumbersMissed,
                               BingoGameResultTally::timeAtLevelStart};
}  // namespace

// Clears what play itself produces. The power-up purchases and entry spends are left standing,
// since they were recorded before the game was set up and clearing them here would lose them for
// the level over. The level start time is not touched by any of the three resets.
void BingoGameResultTally::InitFromInGame() {
    numBingos = numTickets = numTokens = numGameEventTokens = numfullHouses = 0;
    numDiagonals = numInstantBingos = numFourCorners = numPatterns = 0;
    numNumbersMissed = 0;
}

// Separate from the power-up reset, so opening the power-up popup does not wipe an entry spend
// already recorded.
void BingoGameResultTally::InitFromPreLevel() { amt_spent_bingotokens = amt_spent_highroller = 0; }

void BingoGameResultTally::InitFromPowerups() { num_standard_powerups = num_premium_powerups = 0; }

std::string BingoGameResultTally::GetInfo() {
    // Each label after the first brings its own three leading spaces, so the parts join without a
    // separator: "numBingos: 2   numTickets: 5". Missed numbers, purchases and spends are not part
    // of the line.
    auto field = [](const char* name, int value) { return std::string(name) + std::to_string(value); };
    return field("numBingos: ", numBingos) + field("   numTickets: ", numTickets) + field("   numTokens: ", numTokens) +
           field("   numGameEventTokens: ", numGameEventTokens) + field("   numfullHouses: ", numfullHouses) +
           field("   numDiagonals: ", numDiagonals) + field("   numInstantBingos: ", numInstantBingos) +
           field("   numFourCorners: ", numFourCorners) + field("   numPatterns: ", numPatterns);
}
