#pragma once
#include <string>

#include "platform/io/Json.h"

// How the cards of a game are laid out: width x height cards, each at a uniform scale.
struct CardsLayout {
    int width = 1;
    int height = 1;
    float scale = 1.0f;
    RECORD(CardsLayout, width, height, scale)

    int GetTotalCards() const { return width * height; }
    // "{0}x{1}  [scale:{2}]"
    std::string ToString() const;
};
