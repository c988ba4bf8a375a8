/*
 * Answers lookups on the loaded asset and prepares its bingo lines after reading. Lookups change
 * nothing and have a fallback for a missing entry: null, a single card or an empty name.
 * Preparation first drops unplayable lines, then gives the remaining contiguous ones their
 * strokes.
 */
#include "foundation/core/GlobalDatabase.h"

#include <cstdlib>

#include "foundation/core/KXUtils.h"
#include "platform/engine/Log.h"

const std::string* GlobalDatabase::GameplayMode_StorylineNode_Dictionary::Find(GameplayMode mode) const {
    // Stops at the shorter list, so a key without a value counts as missing; the first of
    // duplicate keys wins.
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i)
        if (keys[i] == mode) return &values[i];
    return nullptr;
}

const CardsLayout& GlobalDatabase::GetCardsLayout(int index) const {
    if (index >= 0 && static_cast<size_t>(index) < cardLayouts.size()) return cardLayouts[static_cast<size_t>(index)];
    eng::Log::Error("GetCardsLayout: no card layout " + std::to_string(index) + " (there are " +
                    std::to_string(cardLayouts.size()) + "); using one card");
    // Static because the caller receives a reference that must outlive this call.
    static const CardsLayout kSingleCard;
    return kSingleCard;
}

std::string GlobalDatabase::GetAvatarFromId(const std::string& playerId) const {
    if (replacementAvatars.empty()) return "";
    // The magnitude of the hash, 2147483648 for the smallest value.
    const int64_t h = std::llabs(static_cast<int64_t>(KXUtils::GetStableHashCode(playerId)));
    // A hash of -7 with 5 avatars gives 7 % 5 = 2. The same id keeps its avatar only while the
    // list keeps its size and order.
    return replacementAvatars[static_cast<size_t>(h % static_cast<int64_t>(replacementAvatars.size()))];
}

void GlobalDatabase::RemoveUnplayableLines() {
    std::erase_if(bingoLines, [](const BingoLineDef& line) {
        std::string why;
        if (line.IsPlayableLine(&why)) return false;
        eng::Log::Error("GlobalDatabase: bingo line '" + line.id + "' refused: " + why);
        return true;
    });
}

void GlobalDatabase::SetDrawnLinesStandard() {
    for (auto& line : bingoLines) {
        // Lines that aren't contiguous keep their authored strokes; front() and back() need at
        // least one cell.
        if (!line.contiguous || line.cells.empty()) continue;
        BingoLineDefDrawnLine stroke;
        stroke.linePositions = {line.cells.front(), line.cells.back()};
        line.drawnLines = {stroke};
    }
}
