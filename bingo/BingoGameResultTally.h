#pragma once
#include <string>

// What happens in the current game, process-wide. The card writes its wins at the moment they are
// won; the pre-level screens write the purchases and spends; the level over reads it all.
class BingoGameResultTally {
public:
    static int numBingos;
    static int numTickets;
    static int numTokens;
    static int numGameEventTokens;
    static int numfullHouses;
    static int numDiagonals;
    static int numInstantBingos;
    static int numFourCorners;
    static int numPatterns;
    static int num_standard_powerups;
    static int num_premium_powerups;
    static int amt_spent_bingotokens;
    static int amt_spent_highroller;
    static int numNumbersMissed;
    static float timeAtLevelStart;

    // The nine game counters and the missed numbers to 0 (a game is set up).
    static void InitFromInGame();
    // The entry spends to 0 (a pre-level screen starts).
    static void InitFromPreLevel();
    // The bought power-ups to 0 (the power-up popup opens).
    static void InitFromPowerups();

    static void AddBingos(int amt) { numBingos += amt; }
    static void AddTickets(int amt) { numTickets += amt; }
    static void AddTokens(int amt) { numTokens += amt; }
    static void AddGameEventTokens(int amt) { numGameEventTokens += amt; }
    static void AddFullHouse(int amt) { numfullHouses += amt; }
    static void AddDiagonal(int amt) { numDiagonals += amt; }
    static void AddInstantBingo(int amt) { numInstantBingos += amt; }
    static void AddFourCorners(int amt) { numFourCorners += amt; }
    static void AddPatterns(int amt) { numPatterns += amt; }

    // One line of the nine game counters.
    static std::string GetInfo();
};
