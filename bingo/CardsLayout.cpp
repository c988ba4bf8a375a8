/*
 * Formats a layout as one line of text, its size followed by its scale in brackets.
 */
#include "bingo/CardsLayout.h"

#include <charconv>

std::string CardsLayout::ToString() const {
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, scale).ptr;  // shortest form: 0.75, 1
    return std::to_string(width) + "x" + std::to_string(height) + "  [scale:" + std::string(buf, end) + "]";
}
