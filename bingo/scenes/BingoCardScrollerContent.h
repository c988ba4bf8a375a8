#pragma once
#include <vector>

#include "platform/engine/GameObject.h"

class BingoCardScroller;

namespace BingoGameplayContent {

// The horizontal row of the two- and four-card layouts: the scroller, its moving row with the card
// places of each layout (in card order, one card width apart), and a button per card below it.
struct CardScrollerObjects {
    BingoCardScroller* scroller = nullptr;
    std::vector<eng::Transform*> places2;
    std::vector<eng::Transform*> places4;
    float cardScale = 1;
};

// Builds it under parent, switched off until a game lays its cards out in a row.
CardScrollerObjects BuildCardScroller(eng::Transform* parent);

}  // namespace BingoGameplayContent
