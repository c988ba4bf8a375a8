#pragma once

// What lies on a card tile; InstantBingo also names the bingo collectible's kind.
enum class BingoCardPickupType { None = -1, Ticket = 0, Token = 1, GameEventToken = 2, InstantBingo = 3 };
