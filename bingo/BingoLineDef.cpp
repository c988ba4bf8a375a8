/*
 * Reads and checks authored lines and patterns of the 5 x 5 card. Lines live in a list of cells,
 * patterns in a tick grid kept in two forms, an editing grid and a flat stored one; the two hooks
 * copy between them, and the tile queries read only the stored form.
 */
#include "bingo/BingoLineDef.h"

#include <algorithm>

int BingoLineDef::GetPatternTileCount() const {
    return static_cast<int>(std::count(tickArraySaved.begin(), tickArraySaved.end(), true));
}

bool BingoLineDef::GetPatternTile(int index) const {
    if (index < 0 || index >= 25) return false;
    return tickArraySaved[static_cast<size_t>(index)];
}

// Flips the rows, as storage starts at the top: (0, 4) is index 0 and (4, 0) is index 24. Only the
// combined index is range-checked.
bool BingoLineDef::GetPatternTile(int x, int y) const { return GetPatternTile(20 - 5 * y + x); }

// Column-first to row-first: tickArray[2][1] goes to stored cell 7. Edits to the grid are not seen
// by the tile queries until this has run.
void BingoLineDef::OnBeforeSerialize() {
    for (size_t r = 0; r < 5; ++r)
        for (size_t c = 0; c < 5; ++c) tickArraySaved[5 * r + c] = tickArray[c][r];
}

void BingoLineDef::OnAfterDeserialize() {
    for (size_t r = 0; r < 5; ++r)
        for (size_t c = 0; c < 5; ++c) tickArray[c][r] = tickArraySaved[5 * r + c];
}

std::string BingoLineDef::ToString() const {
    if (type == Type::Patterns)
        return displayName + " (" + std::to_string(GetPatternTileCount()) + ")  (id:" + id + ")";
    if (cells.empty()) return displayName;
    return displayName + " (" + std::to_string(cells.size()) + ")";
}

// Stops at the first failure; why may be null and is left unchanged when the line is playable.
bool BingoLineDef::IsPlayableLine(std::string* why) const {
    auto fail = [&](std::string text) {
        if (why) *why = std::move(text);
        return false;
    };
    if (cells.empty()) return fail("it has no cells");
    if (static_cast<int>(cells.size()) > kMaxCells)
        return fail("it has " + std::to_string(cells.size()) + " cells, more than " + std::to_string(kMaxCells));
    for (const auto& c : cells)
        if (c.x < 0 || c.x > 4 || c.y < 0 || c.y > 4)
            return fail("cell (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ") is off the card");
    return true;
}
