/*
 * Gives a power-up type's listed name, or its number when none matches.
 */
#include "economy/PowerupType.h"

std::string ToString(PowerupType type) {
    for (const auto& entry : KXEnumNames(type))
        if (entry.value == type) return entry.name;
    return std::to_string(static_cast<int>(type));
}
