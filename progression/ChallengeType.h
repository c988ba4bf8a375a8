#pragma once

// What a timed challenge counts; saved as its integer value.
enum class ChallengeType {
    NumBingos = 0,
    NumDiagonals = 1,
    NumFourCorners = 2,
    CardsPlayed = 3,
    Tickets = 4,
    Tokens = 5,
    NumGames = 6,
};
