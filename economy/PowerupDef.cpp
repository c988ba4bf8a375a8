/*
 * Prints a power-up as its type name, two spaces and its rank.
 */
#include "economy/PowerupDef.h"

std::string PowerupDef::ToString() const { return ::ToString(type) + "  " + std::to_string(qualityRank); }
