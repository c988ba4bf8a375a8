/*
 * Numbers the rarities; StampsDB::GetStampList takes these values as indices.
 */
#pragma once

enum class StampRarity {
    Common = 0,
    Unusual = 1,
    Rare = 2,
};
