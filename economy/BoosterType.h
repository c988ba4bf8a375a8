#pragma once

// The timed boosters; saved as their integer values.
enum class BoosterType {
    None = -1,
    TicketBonus = 0,
    TokenBonus = 1,
    BingoBonus = 2,
    CentreDaub = 3,
};
