/*
 * Lists the seasons that have a decoration, plus None, and gives each a fixed name as text; a
 * value outside the list also reads as "None".
 */
#pragma once

enum class SeasonalUIOverlay { None = 0, Xmas = 1, Valentines = 2, Easter = 3, Halloween = 4 };

inline const char* ToString(SeasonalUIOverlay season) {
    switch (season) {
        case SeasonalUIOverlay::None: return "None";
        case SeasonalUIOverlay::Xmas: return "Xmas";
        case SeasonalUIOverlay::Valentines: return "Valentines";
        case SeasonalUIOverlay::Easter: return "Easter";
        case SeasonalUIOverlay::Halloween: return "Halloween";
    }
    return "None";
}
