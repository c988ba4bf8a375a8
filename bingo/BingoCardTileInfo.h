/*
 * Holds what lies on one card tile and what has happened to it, with the tests for whether it can
 * still be daubed by a power-up or given a pick-up.
 */
#pragma once
#include "bingo/BingoCardPickupType.h"

class BingoCard;

// The state of one tile of a card.
struct BingoCardTileInfo {
    BingoCard* ownerCard = nullptr;
    int index = 0;
    int x = 0;
    int y = 0;
    BingoCardPickupType pickupType = BingoCardPickupType::Ticket;
    int numberIndex = 0;
    bool isDaubed = false;
    bool hasPickup = false;  // stays set after the daub has collected it
    bool hasBingo = false;
    bool hasInstantBingo = false;
    bool isMarkedForBeingUsedByPowerup = false;

    // The column and row follow from the index: tile 13 is x 3, y 2.
    BingoCardTileInfo(BingoCard* owner, int tileIndex, int number)
        : ownerCard(owner),
          index(tileIndex),
          x(tileIndex % 5),
          y(tileIndex / 5),
          numberIndex(number) {}

    // Keeps owner, place and number. The pick-up type returns to Ticket rather than None, so
    // hasPickup must be tested before the type means anything.
    void DoReset() {
        pickupType = BingoCardPickupType::Ticket;
        isDaubed = hasPickup = hasBingo = hasInstantBingo = isMarkedForBeingUsedByPowerup = false;
    }
    bool CanBePowerupDaubed() const { return !isMarkedForBeingUsedByPowerup && !hasBingo && !isDaubed; }
    bool CanBeGivenNewPickup() const { return !hasBingo && !isDaubed && !hasPickup; }
};
