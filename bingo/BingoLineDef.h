#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/io/MathRecords.h"

// One stroke drawn over a card when its line is won, from the first point to the second.
struct BingoLineDefDrawnLine {
    std::vector<eng::Vector2Int> linePositions;
    RECORD(BingoLineDefDrawnLine, linePositions)
};

// An authored line or hidden pattern of the 5 x 5 card. Cell (x, y) is card tile x + 5 y.
struct BingoLineDef {
    enum class Type { Lines = 0, Patterns = 1 };
    enum class LineType { HorizOrVertical = 0, Diagonal = 1, FourCorners = 2 };

    Type type = Type::Lines;
    LineType lineType = LineType::HorizOrVertical;
    std::string id;
    std::string displayName;
    std::vector<eng::Vector2Int> cells;
    std::vector<BingoLineDefDrawnLine> drawnLines;
    // A contiguous line is drawn as one stroke from its first to its last cell.
    bool contiguous = true;
    // The pattern grid as stored: cell 5 r + c is tickArray[c][r].
    std::array<bool, 25> tickArraySaved{};
    // The pattern grid for editing, first index the column; rebuilt from the stored form on reading.
    std::array<std::array<bool, 5>, 5> tickArray{};

    RECORD(BingoLineDef, type, lineType, id, displayName, cells, drawnLines, contiguous, tickArraySaved)

    int GetPatternTileCount() const;
    bool GetPatternTile(int index) const;
    // The first stored row is the card's top row (y = 4).
    bool GetPatternTile(int x, int y) const;

    void OnBeforeSerialize();
    void OnAfterDeserialize();
    // Hooks of the JSON reader and writer.
    void OnBeforeWrite() { OnBeforeSerialize(); }
    void OnAfterRead() { OnAfterDeserialize(); }

    std::string ToString() const;
    // A line the cards can test: 1 to kMaxCells cells, each on the 5 x 5 card. Answers why not.
    static constexpr int kMaxCells = 10;
    bool IsPlayableLine(std::string* why) const;
    bool IsTypeLines() const { return type == Type::Lines; }
    bool IsTypePatterns() const { return type == Type::Patterns; }
};
